/*
 * Declares a manager whose one difference from its base is its descriptor.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The MetaAd network's interstitial.
class MetaAdInterstitialADMgr final : public BridgedADManager<MetaAdInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
