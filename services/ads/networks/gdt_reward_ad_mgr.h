#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The GDT network's rewarded video, whose load passes the user id on.
class GDTRewardADMgr final : public BridgedADManager<GDTRewardADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
