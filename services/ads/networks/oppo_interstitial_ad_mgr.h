/*
 * Adds only a descriptor to the bridged base, keyed by the class itself.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The Oppo network's interstitial.
class OppoInterstitialADMgr final : public BridgedADManager<OppoInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
