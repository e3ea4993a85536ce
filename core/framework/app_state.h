#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/game_utils.h"

/// The play mode of the coming or current run.
enum class PlayMode : int32_t { Single = 0, Cooperation = 1, Live = 2 };

template <>
struct EnumNames<PlayMode> {
    static constexpr std::array<std::pair<std::string_view, PlayMode>, 3> members{{
        {"Single", PlayMode::Single},
        {"Cooperation", PlayMode::Cooperation},
        {"Live", PlayMode::Live},
    }};
};

/// The process-wide values of the running app. Its mode and flags keep their last values across scenes and runs.
class AppState final {
public:
    static AppState& Instance();
    /// Back to the values of a fresh launch.
    static void Reset();
    /// What the menu's mode buttons set: the mode and, for Live, the aim joystick and attacks that hit players.
    void ChooseMode(PlayMode mode);

    PlayMode Mode = PlayMode::Single;
    /// A Live run: many bots and a shrinking safe circle.
    bool IsLive() const { return Mode == PlayMode::Live; }
    /// The second on-screen joystick aims the weapons (Live runs).
    bool UseAimJoystick = false;
    /// Players' and bots' attacks also hit other players (Live runs).
    bool PvpEnabled = false;
    /// The screen is taller than wide; set by whoever owns the window when its size is known.
    bool IsPortrait = false;
    /// The aim joystick is in use and pushed: the weapons then turn and fire where it points.
    bool IsAimJoystickActive() const;
};
