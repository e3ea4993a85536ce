#pragma once

#include <string>

/// The application ids, keys and placement ids some networks' managers hold before the ad network table sets
/// their own: build-time settings that belong to the maker. They are never logged.
class AdNetworkSettings final {
public:
    static AdNetworkSettings& Instance();
    /// The built-in values, as at launch.
    static void Reset();

    std::string MetaAdAppKey = "7384";
    std::string ADUnionAppKey = "7384";
    std::string ADUnionBannerPosId = "7391";
    std::string ADUnionInterstitialPosId = "6172";
    std::string ADUnionVideoPosId = "9153";
    std::string OppoAppKey = "7384";
    std::string OppoPosId = "9153";
    /// The PV network's application key, the same for both of its managers.
    std::string PVAppKey =
        "iYoF5YUenGFDPweFuXyiPUkd+ENNBNNfbL+5oQqVbGQZHruOkGEanPAILV9y6XYYDug3TO64C7BZjZWLVIkt+17sAGEJI6nl6+dr0RuIQg103"
        "eoHZ38K71SfonwBise3QTuJ9kwYfTk=";
    std::string PVFullscreenPosId = "417203856";
    std::string PVRewardPosId = "520419738";
};
