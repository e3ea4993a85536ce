#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Ks() {
    return {.javaClass = "com.qxv.kssdk.KSADBridge", .bind = "bind", .debug = "enableDebug", .formats = {}};
}

}  // namespace engine::android
