#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The KS network's rewarded video, loaded and shown by one call.
class KSRewardADMgr final : public BridgedADManager<KSRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
