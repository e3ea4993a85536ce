/*
 * Fills the descriptor of MetaAd's rewarded video. No text owner is passed, so its failure texts
 * ask for the manager's own name. The reward takes two callbacks: "MetaAdVideoAdComplete" marks
 * the ad watched, and "MetaAdVideoAdClosed" hands the reward over; the skip's row sets no mark.
 */
#include "services/ads/networks/meta_ad_video_ad_mgr.h"

#include "services/ads/networks/meta_ad_network.h"

const BridgedManagerDescriptor& MetaAdVideoADMgr::Descriptor() {
    // The skip's name and message are spelled unlike the full-screen video's:
    // "MetaAdVideoAdSkiped" with "ADVideoSkip" here, "MetaAdFullAdSkip" with "ADVIDEO_SKIP" there.
    // Rows are known by name, so the spelling must stay as the bridge sends it.
    static const BridgedManagerDescriptor descriptor{
        .network = MetaAdNetwork::Bridge(),
        .type = ADSDKType::MetaAdVideo,
        .style = ADStyle::RewardVideo,
        .defaultAppKey = &AdNetworkSettings::MetaAdAppKey,
        .calls = MetaAdNetwork::Calls(
            {.load = "adLoadVideoAd", .has = "hasVideoAdCachedFinished", .show = "adShowVideoAd"}, " showAd"),
        .callbacks = MetaAdNetwork::VideoCallbacks({.show = "MetaAdVideoAdShow",
                                                    .click = "MetaAdVideoAdClick",
                                                    .loaded = "MetaAdVideoAdLoaded",
                                                    .failed = "MetaAdVideoAdFailed",
                                                    .skip = "MetaAdVideoAdSkiped",
                                                    .skipMessage = "ADVideoSkip",
                                                    .closed = "MetaAdVideoAdClosed",
                                                    .closedText = "from android/ios, MetaAd ADVideoClose",
                                                    .initResult = "MetaAdInitResult"}),
    };
    return descriptor;
}
