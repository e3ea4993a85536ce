#pragma once

#include "engine/android/ad_network_row.h"

namespace engine::android {

/// The descriptor row of each simulated ad network's bridge class, one file per network.
class SimulatedAdRows final {
public:
    static AdNetworkRow Csj();
    static AdNetworkRow Google();
    static AdNetworkRow Gdt();
    static AdNetworkRow Ks();
    static AdNetworkRow MetaAd();
    static AdNetworkRow AdUnion();
    static AdNetworkRow Oppo();
    static AdNetworkRow Xiaomi();
    static AdNetworkRow Pv();
};

}  // namespace engine::android
