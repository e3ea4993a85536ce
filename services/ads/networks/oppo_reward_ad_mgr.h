#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The Oppo network's rewarded video.
class OppoRewardADMgr final : public BridgedADManager<OppoRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
