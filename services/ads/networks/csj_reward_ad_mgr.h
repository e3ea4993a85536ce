#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The CSJ network's rewarded video.
class CSJRewardADMgr final : public BridgedADManager<CSJRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
