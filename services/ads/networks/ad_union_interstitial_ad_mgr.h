/*
 * Declares the interstitial manager, which adds only its descriptor to the base.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The ADUnion network's interstitial.
class ADUnionInterstitialADMgr final : public BridgedADManager<ADUnionInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
