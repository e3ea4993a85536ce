#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Pv() {
    return {.javaClass = "com.zembrolt.pvsdkbridge.PVSdkBridge", .bind = "bind", .debug = "enableDebug", .formats = {}};
}

}  // namespace engine::android
