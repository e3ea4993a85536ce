#pragma once

#include "services/ads/networks/placeholder_ad_manager.h"

/// The DY network's rewarded video. It cannot show, so it never reports an ad ready: a rewarded request that reaches it
/// asks for a load and ends without an ad instead of stopping at a show that does nothing; no outside SDK is behind it.
class DYReward final : public PlaceholderADManager<DYReward> {
public:
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::DYReward,
                                            .style = ::ADStyle::RewardVideo,
                                            .loadSetsLoaded = true,
                                            .answersCached = false,
                                            .closeTellsCompleted = true};
};
