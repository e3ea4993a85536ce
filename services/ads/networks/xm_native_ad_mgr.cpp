#include "services/ads/networks/xm_native_ad_mgr.h"

#include "services/ads/networks/reported_callback.h"
#include "services/ads/networks/xiaomi_network.h"

const BridgedManagerDescriptor& XMNativeADMgr::Descriptor() {
    using Network = XiaomiNetwork;
    static const BridgedManagerDescriptor descriptor{
        .network = Network::Bridge(),
        .type = ADSDKType::XMNative,
        .style = ADStyle::Native,
        // `HasCached` has nothing to ask and answers false without a line.
        .calls = {.load = BridgeCall{"LoadNativeAd", {{BridgeArg::Kind::PosId}, BridgeArg::Flag(false)}},
                  .cacheQuery = PlacementCalls::CacheQuery::HasCached,
                  .loadNeedsPosId = true},
        .callbacks = {
            Network::LoadOk("LoadOk", true),
            Network::LoadError("LoadError", engine::LogLevel::INFO),
            ReportedCallback("AdShow", &ADMgr::TriggerADShow),
            ReportedCallback("AdClick", &ADMgr::TriggerADClicked),
            // No reload: a native ad that loads shows again unasked.
            Network::ShowFail("ADError", "-XM Reward Show Fail", CallbackRow::Follow::EndRequest),
        }};
    return descriptor;
}
