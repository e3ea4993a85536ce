/*
 * Binds the Xiaomi Java bridge on waking and passes back-key presses to it. InitBridge fills this
 * host's own handle, and SetExitClickListener checks that handle before each call. When binding
 * fails, the host stays alive and back-key presses do nothing.
 */
#include "services/channels/xiaomi_login.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "services/channels/channel_call.h"

void XiaomiLogin::Awake() {
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
    GetSceneObject().SetName(std::string(NAME));
    InitBridge();
}

void XiaomiLogin::Update() {
    // Once per press: the SDK opens its exit dialog on each call, so a held key must not stack them.
    if (engine::Input::GetBackKeyDown()) SetExitClickListener();
}

void XiaomiLogin::InitBridge() {
    ChannelCall::Guarded(LOG_NAME, "Init", [this] {
        std::optional<engine::android::AndroidJavaObject> activity = engine::android::CurrentActivity();
        // Init takes the activity as its argument, so without one the handle is left as it was;
        // InitBridge is public and can be called again later.
        if (!activity) {
            engine::Log::Warning("{}: no current activity; the Xiaomi channel SDK stays unbound", LOG_NAME);
            return;
        }
        bridge = engine::android::AndroidJavaClass(std::string(JAVA_CLASS));
        bridge->CallStatic("Init", *activity);
    });
}

void XiaomiLogin::SetExitClickListener() {
    // Tested before the guarded call, since the lambda dereferences the handle unchecked.
    if (!bridge) return;
    ChannelCall::Guarded(LOG_NAME, "setExitClickListener", [this] { bridge->CallStatic("setExitClickListener"); });
}
