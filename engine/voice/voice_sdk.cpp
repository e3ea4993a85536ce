/*
 * Looks the voice SDK up by its interface, whatever class the platform installed.
 */
#include "engine/voice/voice_sdk.h"

#include "engine/core/engine.h"

namespace engine {

VoiceSdk* VoiceSdk::Current() {
    return Engine::FindCurrentSystem<VoiceSdk>();
}

}  // namespace engine
