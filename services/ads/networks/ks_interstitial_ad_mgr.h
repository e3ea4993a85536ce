#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The KS network's interstitial, loaded and shown by one call.
class KSInterstitialADMgr final : public BridgedADManager<KSInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
