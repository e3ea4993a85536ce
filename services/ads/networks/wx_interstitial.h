#pragma once

#include <string_view>

#include "services/ads/networks/placeholder_ad_manager.h"

/// The WX network's interstitial; no outside SDK is behind it.
class WXInterstitial final : public PlaceholderADManager<WXInterstitial> {
public:
    /// The built-in placement id, until the ad network table sets one.
    static constexpr std::string_view WX_INTERSTITIAL_POS_ID = "adunit-c07d15e92b48a6d3";
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::WXInterstitial,
                                            .style = ::ADStyle::FullScreenVideo,
                                            .defaultPosId = WX_INTERSTITIAL_POS_ID,
                                            .shows = true,
                                            .showReported = true,
                                            .showAnswered = true,
                                            .loadOkReported = true,
                                            .destroyLogged = true};
};
