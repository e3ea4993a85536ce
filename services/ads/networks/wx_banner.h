#pragma once

#include <string_view>

#include "services/ads/networks/placeholder_ad_manager.h"

/// The WX network's banner; no outside SDK is behind it.
class WXBanner final : public PlaceholderADManager<WXBanner> {
public:
    /// The built-in placement id, until the ad network table sets one.
    static constexpr std::string_view WX_BANNER_POS_ID = "adunit-a51c94d20e7b36f8";
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::WXBanner,
                                            .style = ::ADStyle::Banner,
                                            .defaultPosId = WX_BANNER_POS_ID,
                                            .shows = true,
                                            .loadOkSetsLoaded = true,
                                            .loadOkReported = true,
                                            .loadFailIsError = true};
};
