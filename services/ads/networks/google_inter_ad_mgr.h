/*
 * Declares a manager that adds nothing to its base but a descriptor.
 */
#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The Google network's interstitial.
class GoogleInterADMgr final : public BridgedADManager<GoogleInterADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
