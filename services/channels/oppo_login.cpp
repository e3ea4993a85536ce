/*
 * Binds the Oppo Java bridge and routes the back key and the games page to it. Awake stores the
 * secret that Start then passes to the SDK, so Awake has to come first. The bridge is static:
 * Update and EnterLeisureSubject do nothing until some host's Start has set it.
 */
#include "services/channels/oppo_login.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "services/channels/channel_call.h"
#include "services/channels/channel_settings.h"

void OppoLogin::Awake() {
    appSecret = ChannelSettings::Instance().OppoAppSecret;
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
}

void OppoLogin::Start() {
    ChannelCall::Guarded(
        LOG_NAME, "Initialize",
        [this] {
            std::optional<engine::android::AndroidJavaObject> activity = engine::android::CurrentActivity();
            if (!activity) {
                engine::Log::Warning("{}: no current activity; the Oppo account SDK stays unbound", LOG_NAME);
                return;
            }
            // Assigned whole, so a class that cannot be found leaves the earlier handle in place.
            bridge = engine::android::AndroidJavaClass(std::string(JAVA_CLASS));
            // The handle is stored before this call, so a set bridge means that the class was
            // found, not that Initialize went through.
            bridge->CallStatic("Initialize", *activity, appSecret);
        },
        appSecret);
}

void OppoLogin::Update() {
    if (!engine::Input::GetBackKeyDown() || !bridge) return;
    // The lambda captures nothing because the bridge is a static member.
    ChannelCall::Guarded(LOG_NAME, "QuitGame", [] { bridge->CallStatic("QuitGame"); });
}

void OppoLogin::EnterLeisureSubject() {
    if (!bridge) return;
    ChannelCall::Guarded(LOG_NAME, "EnterLeisureSubject", [] { bridge->CallStatic("EnterLeisureSubject"); });
}
