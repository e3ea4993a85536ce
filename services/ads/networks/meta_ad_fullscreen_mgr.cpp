/*
 * Fills the descriptor of MetaAd's full-screen video, with its own bridge methods and callback
 * names. `VIDEO_MANAGER` goes to both the binding and the calls, so a failed init reads
 * "MetaAdVideoADMgr init error: " and a failed cache query "MetaAdVideoADMgr HasCached Error:",
 * each followed by the failure's message. The completion has no entry among the names, because
 * `VideoCallbacks` adds the one shared with the rewarded video.
 */
#include "services/ads/networks/meta_ad_fullscreen_mgr.h"

#include <string>

#include "services/ads/networks/meta_ad_network.h"

const BridgedManagerDescriptor& MetaAdFullscreenMgr::Descriptor() {
    // `defaultAppKey` is a pointer, so no key is read while the descriptor is built.
    static const BridgedManagerDescriptor descriptor{
        .network = MetaAdNetwork::Bridge(MetaAdNetwork::VIDEO_MANAGER),
        .type = ADSDKType::MetaAdFull,
        .style = ADStyle::FullScreenVideo,
        .defaultAppKey = &AdNetworkSettings::MetaAdAppKey,
        .initLog = LogLine{std::string(MetaAdNetwork::VIDEO_MANAGER) + " Init", engine::LogLevel::INFO, false},
        // Its show log reads " loadAd", as the game writes it.
        .calls =
            MetaAdNetwork::Calls({.load = "adLoadFullAd", .has = "hasFullAdCachedFinished", .show = "adShowFullAd"},
                                 " loadAd", MetaAdNetwork::VIDEO_MANAGER),
        .callbacks = MetaAdNetwork::VideoCallbacks({.show = "MetaAdFullAdShow",
                                                    .click = "MetaAdFullAdClick",
                                                    .loaded = "MetaAdFullAdLoaded",
                                                    .failed = "MetaAdFullAdFailed",
                                                    .skip = "MetaAdFullAdSkip",
                                                    .skipMessage = "ADVIDEO_SKIP",
                                                    .closed = "MetaAdFullAdClosed",
                                                    .closedText = "from android/ios, MetaAd FullAdClosed",
                                                    .initResult = "MetaFullAdInitResult"}),
    };
    return descriptor;
}
