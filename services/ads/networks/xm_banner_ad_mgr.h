#pragma once

#include "services/ads/networks/xiaomi_ad_manager.h"

/// The Xiaomi network's banner, shown as soon as it has loaded.
class XMBannerADMgr final : public XiaomiADManager<XMBannerADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();

    /// Binds, then says that the banner has no setting up of its own.
    void InitSDK() override;
};
