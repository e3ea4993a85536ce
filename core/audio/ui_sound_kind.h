#pragma once

/// Which of the interface's two sounds a button makes.
enum class UISoundKind : int { Click = 0, Close = 1 };
