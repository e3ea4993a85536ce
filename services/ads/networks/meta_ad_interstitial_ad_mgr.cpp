/*
 * Fills the MetaAd interstitial's descriptor. `TEXT_OWNER` goes to both the binding and the calls,
 * so their failure texts begin alike; the " loadAd" and " showAd" logs are built without it and
 * follow the manager's own name.
 */
#include "services/ads/networks/meta_ad_interstitial_ad_mgr.h"

#include "services/ads/networks/meta_ad_network.h"

namespace {

// The manager's fixed texts carry this shorter name, as the game writes them.
constexpr std::string_view TEXT_OWNER = "MetaAdInterADMgr";

}  // namespace

const BridgedManagerDescriptor& MetaAdInterstitialADMgr::Descriptor() {
    using Network = KeyedBridgeNetwork;
    // The rows cover the show, the click, the failed show and the close. None stands for a loaded
    // ad, a failed load or a completion, so no row here sets the mark that `Closed` hands over.
    static const BridgedManagerDescriptor descriptor{
        .network = MetaAdNetwork::Bridge(TEXT_OWNER),
        .type = ADSDKType::MetaAdInter,
        .style = ADStyle::Interstitial,
        .defaultAppKey = &AdNetworkSettings::MetaAdAppKey,
        .calls =
            MetaAdNetwork::Calls({.load = "adLoadInterAd", .has = "hasInterAdCachedFinished", .show = "adShowInterAd"},
                                 " showAd", TEXT_OWNER),
        .callbacks =
            {
                Network::Shown("MetaAdInterAdShow", "from android/ios, MetaAd inter VideoShow"),
                Network::Clicked("MetaAdInterAdClick", "from android/ios, MetaAd Inter Clicked"),
                Network::ShowFailed("MetaAdInterAdShowFail"),
                Network::Closed("MetaAdInterAdClosed", "from android/ios, MetaAd InterAdClosed"),
            },
    };
    return descriptor;
}
