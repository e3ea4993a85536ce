#include "engine/android/simulated_channel_sdks.h"

#include <memory>

#include "engine/android/android_side.h"
#include "engine/android/simulated_channel_bridge.h"
#include "engine/android/simulated_hykb_login_sdk.h"
#include "engine/core/engine.h"

namespace engine::android {
namespace {

ChannelBridgeRow OppoAccountRow() {
    // Argument types are compared as text with what `JavaTypeName` gives, and an empty list
    // accepts only a call without arguments.
    return {.javaClass = std::string(SimulatedChannelSdks::OPPO_ACCOUNT),
            .methods = {{"Initialize", {"Object", "String"}, "the Oppo account SDK is ready for the app"},
                        {"QuitGame", {}, "the Oppo exit dialog takes over leaving the game"},
                        {"EnterLeisureSubject", {}, "the Oppo page of further games opens"}}};
}

ChannelBridgeRow XiaomiRow() {
    return {.javaClass = std::string(SimulatedChannelSdks::XIAOMI),
            .methods = {{"Init", {"Object"}, "the Xiaomi channel SDK is ready for the app"},
                        {"setExitClickListener", {}, "the Xiaomi exit dialog takes over leaving the game"}}};
}

}  // namespace

void SimulatedChannelSdks::Install(Engine& engine) {
    auto& side = engine.GetOrAddSystem<AndroidSide>();
    for (ChannelBridgeRow row : {OppoAccountRow(), XiaomiRow()}) {
        // Copied out first because the row is moved in the next statement, where the order of
        // evaluating the arguments is not fixed.
        std::string javaClass = row.javaClass;
        side.Register(std::move(javaClass), std::make_shared<SimulatedChannelBridge>(std::move(row)));
    }
    // A login SDK that is already present is kept, so a repeated install adds no second one.
    if (!engine.FindSystem<HykbLoginSdk>()) engine.AddSystem(std::make_unique<SimulatedHykbLoginSdk>());
}

SimulatedChannelBridge* SimulatedChannelSdks::Bridge(Engine& engine, std::string_view javaClass) {
    auto* side = engine.FindSystem<AndroidSide>();
    return side ? dynamic_cast<SimulatedChannelBridge*>(side->Find(javaClass)) : nullptr;
}

SimulatedHykbLoginSdk* SimulatedChannelSdks::Hykb(Engine& engine) {
    return engine.FindSystem<SimulatedHykbLoginSdk>();
}

}  // namespace engine::android
