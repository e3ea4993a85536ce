#pragma once

/// The state of a match, kept by `GameManager`.
/// The event hub declares it ahead with its underlying type; keep the two in step.
enum class MatchState : int { Wait, Playing, Pause, Shoping, Finish };
