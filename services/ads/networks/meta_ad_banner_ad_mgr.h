#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/ads/networks/bridged_ad_manager.h"

/// The MetaAd network's banner. It counts its closes and, from the fifth on, shows no banner for the rest of
/// the process.
class MetaAdBannerADMgr final : public BridgedADManager<MetaAdBannerADMgr> {
public:
    /// The close callback, each arrival of which is counted.
    static constexpr std::string_view CLOSED = "MetaAdBannerAdClosed";
    /// The closes after which the banner still shows.
    static constexpr int32_t SHOWING_CLOSES = 4;

    static const BridgedManagerDescriptor& Descriptor();

    /// Past `SHOWING_CLOSES` closes: false at once, with no log, no bridge call and no load.
    bool ADShow() override;
    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    /// Banner closes received; it never falls.
    int32_t closeCount = 0;
};
