#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The PV network's rewarded video.
class PVRewardADMgr final : public BridgedADManager<PVRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
