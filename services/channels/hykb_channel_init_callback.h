#pragma once

#include <string>

#include "engine/android/hykb_login_sdk.h"

/// The Hykb SDK's initialisation listener: tells how the initialisation went.
class HykbChannelInitCallback final : public engine::android::HykbInitListener {
public:
    void OnInitSucceed() override;
    void OnInitFailed(int code, const std::string& message) override;
};
