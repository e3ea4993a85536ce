/*
 * Fills the Oppo interstitial's descriptor from the shared Oppo pieces. Unlike the MetaAd
 * managers, it names a default for the placement id as well as for the application key; both are
 * pointers, so neither value is read here.
 */
#include "services/ads/networks/oppo_interstitial_ad_mgr.h"

#include "services/ads/networks/oppo_network.h"

namespace {

// Spelled unlike the class, with `ADUnion` inside; the binding and the calls share this constant
// so that their texts agree.
constexpr std::string_view FAILURE_PREFIX = "OppoADUnionInterstitialADMgr";

}  // namespace

const BridgedManagerDescriptor& OppoInterstitialADMgr::Descriptor() {
    // The callback names follow no single pattern: "ADInterstitial_LoadOk" has an underscore,
    // "ADInterstitialLoadFail" has none.
    static const BridgedManagerDescriptor descriptor{
        .network = OppoNetwork::Bridge(FAILURE_PREFIX),
        .type = ADSDKType::OppoAdInter,
        .style = ADStyle::Interstitial,
        .defaultAppKey = &AdNetworkSettings::OppoAppKey,
        .defaultPosId = &AdNetworkSettings::OppoPosId,
        .calls = OppoNetwork::Calls(
            {.load = "LoadInterstitial", .show = "ShowInterstitial", .has = "hasInterstitialCache"}, FAILURE_PREFIX),
        .callbacks = OppoNetwork::Callbacks({.loadOk = "ADInterstitial_LoadOk",
                                             .loadFail = "ADInterstitialLoadFail",
                                             .show = "ADInterstitial_SHOW",
                                             .click = "ADInterstitial_Click",
                                             .close = "ADInterstitial_Close",
                                             .loadFailLine = "AD Interstitial LoadFail:"}),
    };
    return descriptor;
}
