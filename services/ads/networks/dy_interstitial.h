#pragma once

#include "services/ads/networks/placeholder_ad_manager.h"

/// The DY network's interstitial, which never reports an ad ready; no outside SDK is behind it.
class DYInterstitial final : public PlaceholderADManager<DYInterstitial> {
public:
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::DYInterstitial,
                                            .style = ::ADStyle::FullScreenVideo,
                                            .shows = true,
                                            .showReported = true,
                                            .showAnswered = true,
                                            .loadOkReported = true,
                                            .answersCached = false,
                                            .destroyLogged = true};
};
