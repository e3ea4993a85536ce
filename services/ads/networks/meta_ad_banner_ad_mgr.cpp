/*
 * Supplies the MetaAd banner's descriptor and stops its shows once too many closes have come in.
 * Closes arrive through `ReceiveMessage`, which raises `closeCount`; `ADShow` reads that count
 * before the base sees the request.
 */
#include "services/ads/networks/meta_ad_banner_ad_mgr.h"

#include "services/ads/networks/meta_ad_network.h"

const BridgedManagerDescriptor& MetaAdBannerADMgr::Descriptor() {
    using Network = KeyedBridgeNetwork;
    static const BridgedManagerDescriptor descriptor{
        .network = MetaAdNetwork::Bridge(),
        .type = ADSDKType::MetaAdBanner,
        .style = ADStyle::Banner,
        .defaultAppKey = &AdNetworkSettings::MetaAdAppKey,
        .calls =
            [] {
                // Built in a lambda because the shared calls need one more load log before they go
                // into the const descriptor.
                PlacementCalls calls = MetaAdNetwork::Calls(
                    {.load = "adLoadBannerAd", .has = "hasBannerAdCachedFinished", .show = "adShowBannerAd"},
                    " Meta BannerAd show");
                // The game logs the banner's load once more when a try is left.
                calls.loadLogs.push_back({{" loadAd"}, PlacementCalls::LoadLogAt::WithTries});
                return calls;
            }(),
        .callbacks =
            {
                Network::Shown("MetaAdBannerAdShow", "from android/ios, MetaAd Banner VideoShow"),
                Network::Clicked("MetaAdBannerAdClick", "from android/ios, MetaAd Banner Clicked"),
                Network::ShowFailed("MetaAdBannerAdShowFail"),
                Network::Closed(CLOSED, "from android/ios, MetaAd BannerAdClosed"),
            },
    };
    return descriptor;
}

bool MetaAdBannerADMgr::ADShow() {
    // After four closes 4 > 4 is false and the banner still shows; the fifth makes it 5 > 4, and
    // every later show ends here.
    if (closeCount > SHOWING_CLOSES) return false;
    return BridgedADManager::ADShow();
}

bool MetaAdBannerADMgr::ReceiveMessage(std::string_view method, const std::string& text) {
    const bool known = BridgedADManager::ReceiveMessage(method, text);
    // Counted after the base has handled the close, and whatever the base answered: a show made
    // from inside that handling of the fifth close would still see a count of 4.
    if (method == CLOSED) ++closeCount;
    return known;
}
