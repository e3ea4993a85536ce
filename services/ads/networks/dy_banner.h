/*
 * Configures the placeholder base as a banner through constants alone, with no code of its own.
 */
#pragma once

#include "services/ads/networks/placeholder_ad_manager.h"

/// The DY network's banner; no outside SDK is behind it.
class DYBanner final : public PlaceholderADManager<DYBanner> {
public:
    // A flag left out here keeps the default that `PlaceholderFlags` gives it.
    static constexpr PlaceholderFlags FLAGS{.type = ADSDKType::DYBanner,
                                            .style = ::ADStyle::Banner,
                                            .shows = true,
                                            .showReported = true,
                                            .loadOkSetsLoaded = true,
                                            .loadOkReported = true};
};
