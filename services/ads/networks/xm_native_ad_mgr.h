#pragma once

#include "services/ads/networks/xiaomi_ad_manager.h"

/// The Xiaomi network's native ad, shown as soon as it has loaded: there is never one waiting to be shown.
class XMNativeADMgr final : public XiaomiADManager<XMNativeADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();

    /// Nothing to show: the load put the ad on screen.
    bool ADShow() override { return false; }
};
