#pragma once

#include <string_view>

#include "services/ads/networks/placeholder_ad_manager.h"

/// The WX network's rewarded video, which cannot show; no outside SDK is behind it.
class WXReward final : public PlaceholderADManager<WXReward> {
public:
    /// The built-in placement id, until the ad network table sets one.
    static constexpr std::string_view WX_REWARD_POS_ID = "adunit-f6b28c0d49e3a175";
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::WXReward,
                                            .style = ::ADStyle::RewardVideo,
                                            .defaultPosId = WX_REWARD_POS_ID,
                                            .answersCached = false};
};
