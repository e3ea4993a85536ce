#pragma once

#include "services/ads/networks/bridged_ad_manager.h"

/// The KS network's full-screen video, loaded and shown by one call.
class KSFullScreenADMgr final : public BridgedADManager<KSFullScreenADMgr> {
public:
    static const BridgedManagerDescriptor& Descriptor();
};
