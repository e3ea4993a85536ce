#pragma once

#include <string>

/// The identity of one ad placement: the network's number × 100 plus a running number within the network.
/// Networks 3 and 6 have no manager.
enum class ADSDKType : int {
    None = -1,
    GADReward = 101,
    GADInterstitial = 102,
    GADBanner = 103,
    PVReward = 201,
    PVFullscreen = 202,
    FBReward = 301,
    FBInterstitial = 302,
    FBBanner = 303,
    CSJReward = 401,
    CSJFullscreen = 402,
    CSJBanner = 403,
    CSJInterstitial = 404,
    CSJNewInterstitial = 405,
    ADUnionInter = 501,
    ADUnionVideo = 502,
    ADUnionBanner = 503,
    IronSourceInterstitial = 601,
    IronSourceVideo = 602,
    GDTReward = 701,
    GDTInter = 702,
    GDTBanner = 703,
    GDTFullScreen = 704,
    MetaAdInter = 801,
    MetaAdVideo = 802,
    MetaAdBanner = 803,
    MetaAdFull = 804,
    WXBanner = 901,
    WXInterstitial = 902,
    WXReward = 903,
    KSReward = 1001,
    KSInterstitial = 1002,
    KSFullScreen = 1003,
    DYBanner = 1101,
    DYInterstitial = 1102,
    DYReward = 1103,
    OppoAdInter = 1201,
    OppoAdVideo = 1202,
    XMBanner = 1301,
    XMReward = 1302,
    XMNative = 1303,
};

/// The member's name ("GDTReward"), or the number for a value without a member: how log lines and analytics
/// events write a type.
std::string ADSDKTypeName(ADSDKType type);
