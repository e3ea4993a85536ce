#pragma once

/// The state of a match, kept by `GameManager`.
enum class MatchState : int { Wait, Playing, Pause, Shoping, Finish };
