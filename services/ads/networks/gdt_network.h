#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "services/ads/networks/bridged_manager_descriptor.h"

/// What the four GDT managers share: the bridge class and its binding, the interstitial calls that two of them
/// play through, and their callbacks.
class GDTNetwork final {
public:
    static constexpr std::string_view JAVA_CLASS = "com.vemp.gdtsdkbridge.GDTADBridge";

    static BridgedNetwork Bridge();
    /// `loadInter`, `showInter` and `hasInterCachedFinished`, for the interstitial and the full-screen video.
    static PlacementCalls InterCalls();
    /// Of every GDT format: a show goes out only with an ad loaded.
    static PlacementCalls Calls(BridgeCall load, BridgeCall show, BridgeCall has,
                                std::optional<BridgeCall> close = std::nullopt);
    /// The callbacks of the interstitial, the banner and the full-screen video.
    static std::vector<CallbackRow> Callbacks();
    /// `Callbacks()` and the skip, which is reported and grants nothing.
    static std::vector<CallbackRow> RewardCallbacks();
};
