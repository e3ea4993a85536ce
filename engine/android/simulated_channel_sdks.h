#pragma once

#include <string_view>

namespace engine {
class Engine;
}  // namespace engine

namespace engine::android {

class SimulatedChannelBridge;
class SimulatedHykbLoginSdk;

/// The channel login SDKs the desktop simulates: the Oppo and Xiaomi account bridges behind the Android side and
/// the Hykb login SDK's client layer.
class SimulatedChannelSdks final {
public:
    static constexpr std::string_view OPPO_ACCOUNT = "com.qxv.oppoaccount.OppoAccountBridge";
    static constexpr std::string_view XIAOMI = "com.qxv.xiaomi.XiaoMiBridge";

    /// Registers both bridges with the engine's Android side (replacing earlier ones) and adds the Hykb SDK when
    /// the engine has none yet.
    static void Install(Engine& engine);
    /// The simulated bridge behind `javaClass` on the engine's Android side, or null.
    static SimulatedChannelBridge* Bridge(Engine& engine, std::string_view javaClass);
    /// The engine's simulated Hykb SDK, or null.
    static SimulatedHykbLoginSdk* Hykb(Engine& engine);
};

}  // namespace engine::android
