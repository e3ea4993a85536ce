/*
 * Describes MetaAd's bridge class with its bind and debug methods and no formats.
 */
#include "engine/android/simulated_ad_rows.h"

namespace engine::android {

AdNetworkRow SimulatedAdRows::MetaAd() {
    return {.javaClass = "com.qxv.metaad.MetaAdBridge", .bind = "bind", .debug = "enableDebug", .formats = {}};
}

}  // namespace engine::android
