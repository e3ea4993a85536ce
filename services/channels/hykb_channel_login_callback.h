#pragma once

#include <string>

#include "engine/android/hykb_login_sdk.h"

/// The Hykb SDK's login listener: a login or switch that went through needs nothing of the game; a failure is
/// logged.
class HykbChannelLoginCallback final : public engine::android::HykbLoginListener {
public:
    void OnLoginSucceed(const engine::android::HykbUser& user) override { (void)user; }
    void OnSwitchUser(const engine::android::HykbUser& user) override { (void)user; }
    void OnLoginFailed(int code, const std::string& message) override;
};
