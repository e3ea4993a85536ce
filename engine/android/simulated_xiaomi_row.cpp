#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Xiaomi() {
    return {.javaClass = "com.qxv.xiaomiad.XiaoMiADBridge", .bind = "Init", .formats = {}};
}

}  // namespace engine::android
