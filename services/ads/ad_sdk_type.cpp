/*
 * Turns an ad type into text in two steps: a switch gives the spelled-out member name, and a value
 * the switch does not know falls back to its decimal number. Nothing is stored between calls.
 */
#include "services/ads/ad_sdk_type.h"

#include <string_view>

namespace {

// The switch has no default, so a compiler that checks enum switches can point at a new member
// without a case. The view returned points at a string literal and stays valid for the whole run.
std::string_view MemberName(ADSDKType type) {
    switch (type) {
        // None is a member like the others, so -1 is written as "None" and not as a number.
        case ADSDKType::None:
            return "None";
        case ADSDKType::GADReward:
            return "GADReward";
        case ADSDKType::GADInterstitial:
            return "GADInterstitial";
        case ADSDKType::GADBanner:
            return "GADBanner";
        case ADSDKType::PVReward:
            return "PVReward";
        case ADSDKType::PVFullscreen:
            return "PVFullscreen";
        case ADSDKType::FBReward:
            return "FBReward";
        case ADSDKType::FBInterstitial:
            return "FBInterstitial";
        case ADSDKType::FBBanner:
            return "FBBanner";
        case ADSDKType::CSJReward:
            return "CSJReward";
        case ADSDKType::CSJFullscreen:
            return "CSJFullscreen";
        case ADSDKType::CSJBanner:
            return "CSJBanner";
        case ADSDKType::CSJInterstitial:
            return "CSJInterstitial";
        case ADSDKType::CSJNewInterstitial:
            return "CSJNewInterstitial";
        case ADSDKType::ADUnionInter:
            return "ADUnionInter";
        case ADSDKType::ADUnionVideo:
            return "ADUnionVideo";
        case ADSDKType::ADUnionBanner:
            return "ADUnionBanner";
        case ADSDKType::IronSourceInterstitial:
            return "IronSourceInterstitial";
        case ADSDKType::IronSourceVideo:
            return "IronSourceVideo";
        case ADSDKType::GDTReward:
            return "GDTReward";
        case ADSDKType::GDTInter:
            return "GDTInter";
        case ADSDKType::GDTBanner:
            return "GDTBanner";
        case ADSDKType::GDTFullScreen:
            return "GDTFullScreen";
        case ADSDKType::MetaAdInter:
            return "MetaAdInter";
        case ADSDKType::MetaAdVideo:
            return "MetaAdVideo";
        case ADSDKType::MetaAdBanner:
            return "MetaAdBanner";
        case ADSDKType::MetaAdFull:
            return "MetaAdFull";
        case ADSDKType::WXBanner:
            return "WXBanner";
        case ADSDKType::WXInterstitial:
            return "WXInterstitial";
        case ADSDKType::WXReward:
            return "WXReward";
        case ADSDKType::KSReward:
            return "KSReward";
        case ADSDKType::KSInterstitial:
            return "KSInterstitial";
        case ADSDKType::KSFullScreen:
            return "KSFullScreen";
        case ADSDKType::DYBanner:
            return "DYBanner";
        case ADSDKType::DYInterstitial:
            return "DYInterstitial";
        case ADSDKType::DYReward:
            return "DYReward";
        case ADSDKType::OppoAdInter:
            return "OppoAdInter";
        case ADSDKType::OppoAdVideo:
            return "OppoAdVideo";
        case ADSDKType::XMBanner:
            return "XMBanner";
        case ADSDKType::XMReward:
            return "XMReward";
        case ADSDKType::XMNative:
            return "XMNative";
    }
    // Reached by an integer cast to the enum without a matching member, which the fixed int
    // underlying type allows. The empty view tells the caller that there is no name.
    return {};
}

}  // namespace

// AdEventName builds these names into analytics event names, so respelling one also renames its
// events: GDTReward appears in "ev_ADReward_GDTReward_Show".
std::string ADSDKTypeName(ADSDKType type) {
    std::string_view name = MemberName(type);
    // The empty test is unambiguous because no case returns an empty name: 701 gives "GDTReward",
    // while 705 has no member and gives "705".
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}
