#pragma once

#include <string_view>

#include "engine/core/component.h"

/// The Hykb channel's login host, for a scene of the game box's build: initialises the Hykb login SDK when it
/// starts, once per process however often its scene loads, and offers the scene's buttons the SDK's login,
/// logout and account switch. Every SDK call is guarded; a failure is logged and the host stays usable.
class HYKBChannel final : public engine::Component {
public:
    /// The game's id at the Hykb SDK.
    static constexpr std::string_view GAME_ID = "61743";
    static constexpr std::string_view LOG_NAME = "Hykb Login";

    void Start() override;

    /// Hands the SDK the game id, the landscape orientation and the listeners, and sets up the quit prompt the
    /// anti-addiction check answers to; once per process (again only after an initialisation that threw).
    void InitSDK();
    /// Starts the SDK's login unless a user is logged in.
    void DoLogin();
    void Logout();
    void DoSwitchAccount();
    /// Asks the SDK for its current user and drops the answer.
    void GetUser();

    /// The SDK not initialised, as at launch.
    static void Reset() { s_initialized = false; }

private:
    static inline bool s_initialized = false;
};
