#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The ADUnion network's rewarded video.
class ADUnionVideoADMgr final : public BridgedADManager<ADUnionVideoADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
