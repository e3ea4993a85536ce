/*
 * Describes the banner to the bridged base and adds a notice to its initialisation. The descriptor
 * mixes the shared Xiaomi rows for load and failure with plain report rows for the rest.
 */
#include "services/ads/networks/xm_banner_ad_mgr.h"

#include "services/ads/networks/reported_callback.h"
#include "services/ads/networks/xiaomi_network.h"

const BridgedManagerDescriptor& XMBannerADMgr::Descriptor() {
    using Network = XiaomiNetwork;
    // Built on the first call and reused afterwards. No `has` method is given, as a loaded banner
    // goes straight on screen.
    static const BridgedManagerDescriptor descriptor{
        .network = Network::Bridge(),
        .type = ADSDKType::XMBanner,
        .style = ADStyle::Banner,
        .calls = {.load = BridgeCall{"LoadBannerAd", {{BridgeArg::Kind::PosId}}},
                  .show = BridgeCall{"ShowBannerAd", {}},
                  .loadNeedsPosId = true},
        .callbacks = {
            Network::LoadOk("BannerLoadOk", false),
            Network::LoadError("BannerLoadError", engine::LogLevel::ERROR),
            ReportedCallback("BannerShow", &ADMgr::TriggerADShow),
            // No reload: a banner that loads shows again unasked.
            Network::ShowFail("BannerShowFail", "-XM Banner Show Fail", CallbackRow::Follow::EndRequest),
            ReportedCallback("BannerClick", &ADMgr::TriggerADClicked),
            ReportedCallback("BannerClose", &ADMgr::TriggerADClose, "ADVIDEO_CLOSE"),
            ReportedCallback("OnADSkip", &ADMgr::TriggerADSkiped),
            ReportedCallback("OnADComplete", &ADMgr::TriggerADComplete),
        }};
    return descriptor;
}

void XMBannerADMgr::InitSDK() {
    // The qualified name calls the inherited version directly; an unqualified call would come back
    // to this override without end. Leaving it out would skip the binding.
    XiaomiADManager::InitSDK();
    engine::Log::Info("{}InitSDK Not Support!", Name());
}
