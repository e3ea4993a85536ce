/*
 * Describes the banner as data for the shared bridge code: method names, log texts and a table of
 * callbacks. BannerCalls starts from the network's common calls and changes what differs for a
 * banner. The callback rows are written out here instead of coming from
 * ADUnionNetwork::VideoCallbacks.
 */
#include "services/ads/networks/ad_union_banner_ad_mgr.h"

#include "services/ads/networks/ad_union_network.h"

namespace {

using DebugLine = CallbackRow::DebugLine;

// The banner shows only what is loaded and asks for no load of its own; its texts run the name into them.
PlacementCalls BannerCalls() {
    PlacementCalls calls =
        ADUnionNetwork::Calls({.load = "adLoadBanner", .has = "hasBannerCachedFinished", .show = "adShowBanner"},
                              {"Adunion adShowBanner", engine::LogLevel::INFO, false});
    // With Refuse, a show that finds nothing cached returns false and starts no load, so the user
    // id for such a load is cleared as well.
    calls.nothingCached = PlacementCalls::WhenNothingCached::Refuse;
    calls.nothingCachedUserId.clear();
    calls.cacheQuery = PlacementCalls::CacheQuery::HasCachedAll;
    calls.loadFailure = KeyedBridgeNetwork::Failure({}, "ADLoad Error: ", engine::LogLevel::INFO);
    calls.hasFailure = KeyedBridgeNetwork::Failure({}, "[HasCachedAll] error: ", engine::LogLevel::ERROR);
    return calls;
}

}  // namespace

const BridgedManagerDescriptor& ADUnionBannerADMgr::Descriptor() {
    // Built once and kept, as views hold references to it. OnADClicked has no trigger, so it is
    // accepted without a report. OnADLoadFail reports the fixed text and leaves the bridge's own
    // text to the debug line; with `reportLoadFail` off, only that line is left. OnADComplete sets
    // the completion flag and no row here clears it; the base's ADShow does.
    static const BridgedManagerDescriptor descriptor{
        .network = ADUnionNetwork::Bridge(),
        .type = ADSDKType::ADUnionBanner,
        .style = ADStyle::Banner,
        .defaultAppKey = &AdNetworkSettings::ADUnionAppKey,
        .defaultPosId = &AdNetworkSettings::ADUnionBannerPosId,
        .calls = BannerCalls(),
        .callbacks =
            {
                {.name = "OnADLoadOk",
                 .trigger = &ADMgr::TriggerADLoadOk,
                 .message = "ADVIDEO_LOAD_SUCCESS",
                 .debugLineAfterReport = true},
                {.name = "OnADShow", .trigger = &ADMgr::TriggerADShow, .message = "ADVIDEO_SHOW"},
                {.name = "OnADClicked"},
                {.name = "OnADComplete",
                 .trigger = &ADMgr::TriggerADComplete,
                 .message = "ADVideoComplete",
                 .completion = CallbackRow::Completion::Set},
                // Reported, so that the caller's request ends; a banner hands no reward over.
                {.name = "OnADClose", .trigger = &ADMgr::TriggerADClose, .message = "ADVIDEO_CLOSE"},
                {.name = "OnADLoadFail",
                 .trigger = &ADMgr::TriggerADLoadFail,
                 .message = std::string(ADUnionNetwork::LOAD_FAILED),
                 .debugLine = DebugLine::Message,
                 .debugLineAfterReport = true,
                 .gatedByReportLoadFail = true},
            },
    };
    return descriptor;
}
