#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/android/ad_network_row.h"
#include "engine/android/ad_script.h"

namespace engine::android {

class AndroidSide;
class SimulatedAdNetwork;

/// The ad networks the desktop simulates: one descriptor row per bridge class, installed behind an Android side.
class SimulatedAdNetworks final {
public:
    struct Options {
        /// The default script of every slot of every network.
        AdOutcome outcome = AdOutcome::COMPLETE;
        /// Shows open the simulated ad panel (a window without the autoplay bot) instead of playing their script.
        bool showPanel = false;
    };

    static constexpr std::string_view CSJ = "com.qxv.csjsdk.CSJAdBridge";

    /// Every row of the table.
    static const std::vector<AdNetworkRow>& Rows();
    /// The row of `javaClass`, or null.
    static const AdNetworkRow* FindRow(std::string_view javaClass);
    /// Registers a simulation for every row with `side` (replacing earlier ones); tests reach them through
    /// `Of`.
    static void Install(AndroidSide& side, const Options& options);
    /// The simulated network installed behind `javaClass` on `side`, or null.
    static SimulatedAdNetwork* Of(AndroidSide& side, std::string_view javaClass);
};

}  // namespace engine::android
