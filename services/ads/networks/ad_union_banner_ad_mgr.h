/*
 * Declares the banner manager, which adds only its descriptor to the base.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The ADUnion network's banner.
class ADUnionBannerADMgr final : public BridgedADManager<ADUnionBannerADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
