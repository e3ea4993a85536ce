#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The MetaAd network's rewarded video.
class MetaAdVideoADMgr final : public BridgedADManager<MetaAdVideoADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
