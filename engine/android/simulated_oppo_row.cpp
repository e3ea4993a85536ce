#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Oppo() {
    return {.javaClass = "com.qxv.oppoad.OppoUnionADBridge", .bind = "bind", .formats = {}};
}

}  // namespace engine::android
