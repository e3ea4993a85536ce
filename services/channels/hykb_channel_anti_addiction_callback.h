#pragma once

#include <optional>
#include <string>

#include "engine/android/hykb_login_sdk.h"

/// The Hykb SDK's anti-addiction listener. The SDK may call it from a thread of its own, so it only queues what
/// it hears under a lock; the quit prompt takes the queue on the main thread each frame.
class HykbChannelAntiAddictionCallback final : public engine::android::HykbAntiAddictionListener {
public:
    /// The codes with which the check ends the game.
    static constexpr int QUIT_CODE = 2003;
    static constexpr int OTHER_QUIT_CODE = 2005;

    void OnSucceed(const engine::android::HykbUser& user) override { (void)user; }
    /// Any thread: queues the failure.
    void OnFailed(int code, const std::string& message) override;

    /// Main thread: logs each queued failure that lets play go on, once, and answers the SDK's message of the
    /// first that ends the game; none when none did.
    static std::optional<std::string> TakeQuit();

    /// Nothing queued, as at launch.
    static void Reset();
};
