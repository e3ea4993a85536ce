#pragma once

#include <string_view>

/// The autoplay bot's finger: a tap lands where a person would put it, on the middle of a control on the screen,
/// through the same input path as the mouse, so whatever covers the control takes the tap instead.
class AutoplayTap final {
public:
    /// Taps the middle of the active object named `name` at the start of the next frame; false, logged, when
    /// there is no such object on the screen.
    static bool Tap(std::string_view name);
};
