/*
 * Declares the interstitial's manager, whose behaviour comes from its descriptor and
 * `BridgedADManager`.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The CSJ network's interstitial.
class CSJInterstitialADMgr final : public BridgedADManager<CSJInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
