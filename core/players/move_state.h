#pragma once

/// Whether a player walks or stands this frame.
enum class MoveState : int { Idle = 0, Move = 1 };
