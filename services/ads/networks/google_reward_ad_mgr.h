#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The Google network's rewarded video; the SDK's reward event is its completion.
class GoogleRewardADMgr final : public BridgedADManager<GoogleRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
