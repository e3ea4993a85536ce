#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The CSJ network's second interstitial placement, played through its full-screen video calls.
class CSJNewInterstitialADMgr final : public BridgedADManager<CSJNewInterstitialADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
