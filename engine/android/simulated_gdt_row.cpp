#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Gdt() {
    return {.javaClass = "com.vemp.gdtsdkbridge.GDTADBridge", .bind = "bind", .debug = "enableDebug", .formats = {}};
}

}  // namespace engine::android
