#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::Google() {
    return {.javaClass = "com.qxv.googlead.GoogleADBridge", .bind = "init", .formats = {}};
}

}  // namespace engine::android
