/*
 * Looks up the login SDK among the current engine's systems.
 */
#include "engine/android/hykb_login_sdk.h"

#include "engine/core/engine.h"

namespace engine::android {

HykbLoginSdk* HykbLoginSdk::Current() {
    return Engine::FindCurrentSystem<HykbLoginSdk>();
}

}  // namespace engine::android
