#pragma once

#include "services/ads/networks/xiaomi_ad_manager.h"

/// The Xiaomi network's rewarded video: loaded first, shown when the network has one ready.
class XMVideoADMgr final : public XiaomiADManager<XMVideoADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
