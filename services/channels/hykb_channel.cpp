#include "services/channels/hykb_channel.h"

#include <memory>
#include <optional>

#include "engine/android/hykb_login_sdk.h"
#include "engine/core/log.h"
#include "services/channels/channel_call.h"
#include "services/channels/hykb_channel_anti_addiction_callback.h"
#include "services/channels/hykb_channel_init_callback.h"
#include "services/channels/hykb_channel_login_callback.h"
#include "services/channels/hykb_quit_prompt.h"

namespace {

using engine::android::HykbLoginSdk;

/// The SDK, or null with an error naming the call that cannot be made.
HykbLoginSdk* Sdk(std::string_view call) {
    HykbLoginSdk* sdk = HykbLoginSdk::Current();
    if (!sdk) engine::Log::Error("{} {} Failed:the build has no Hykb login SDK", HYKBChannel::LOG_NAME, call);
    return sdk;
}

/// Runs `body` with the SDK, guarded; nothing without one.
template <class F>
void WithSdk(std::string_view call, F&& body) {
    if (HykbLoginSdk* sdk = Sdk(call)) ChannelCall::Guarded(HYKBChannel::LOG_NAME, call, [&] { body(*sdk); });
}

}  // namespace

void HYKBChannel::Start() {
    InitSDK();
}

void HYKBChannel::InitSDK() {
    // The SDK keeps its listeners for the process; a second initialisation at the next menu would replace them.
    if (s_initialized) return;
    HykbQuitPrompt::Ensure();
    WithSdk("Init", [](HykbLoginSdk& sdk) {
        sdk.Init(GAME_ID, HykbLoginSdk::ORIENTATION_LANDSCAPE,
                 {std::make_unique<HykbChannelAntiAddictionCallback>(), std::make_unique<HykbChannelInitCallback>(),
                  std::make_unique<HykbChannelLoginCallback>()});
        s_initialized = true;
    });
}

void HYKBChannel::DoLogin() {
    WithSdk("Login", [](HykbLoginSdk& sdk) {
        if (!sdk.GetUser()) sdk.Login();
    });
}

void HYKBChannel::Logout() {
    WithSdk("Logout", [](HykbLoginSdk& sdk) { sdk.Logout(); });
}

void HYKBChannel::DoSwitchAccount() {
    WithSdk("SwitchAccount", [](HykbLoginSdk& sdk) { sdk.SwitchAccount(); });
}

void HYKBChannel::GetUser() {
    WithSdk("GetUser", [](HykbLoginSdk& sdk) { (void)sdk.GetUser(); });
}
