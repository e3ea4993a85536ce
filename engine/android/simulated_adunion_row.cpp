/*
 * Builds a row with a class name, bind and debug methods and no formats.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::AdUnion() {
    return {.javaClass = "com.qxv.adunion.AdUnionBridge", .bind = "bind", .debug = "enableDebug", .formats = {}};
}

}  // namespace engine::android
