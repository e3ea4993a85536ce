#pragma once

#include <string>
#include <utility>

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

    /// A target called back by the names most networks share ("OnADLoadOk", "OnADShow", …, "OnADClose"), with
    /// the network's own skip callback (none when empty).
    static AdTarget OnAdTarget(std::string object, std::string skip = {}, std::string placementTag = {}) {
        return {.object = std::move(object),
                .placementTag = std::move(placementTag),
                .loadOk = "OnADLoadOk",
                .loadFail = "OnADLoadFail",
                .show = "OnADShow",
                .click = "OnADClicked",
                .complete = "OnADComplete",
                .skip = std::move(skip),
                .close = "OnADClose"};
    }
};

}  // namespace engine::android
