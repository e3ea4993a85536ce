#pragma once

#include <array>
#include <string_view>

#include "services/ads/ad_sdk_type.h"

/// How a network's manager is driven once its code is chosen.
enum class AdCodeMark {
    CACHE_TEST,    // shown when cached, else a load through the facade with a random user id
    EMPTY_USER,    // as CACHE_TEST, the load with an empty user id
    SHOW_AT_ONCE,  // asked to show with no cache test and no load
    LOAD_IS_SHOW,  // its load is its show, counted as shown
};

/// One network code an ad kind knows: the manager class it chooses and how to drive it. An internal record of
/// the show dispatcher, whose walks compare the codes of an order list with their kind's column below.
struct AdNetworkCode {
    std::string_view code;
    std::string_view managerClass;
    ADSDKType type;
    AdCodeMark mark = AdCodeMark::CACHE_TEST;
};

inline constexpr std::array BANNER_NETWORKS = {
    AdNetworkCode{"Google", "GoogleBannerADMgr", ADSDKType::GADBanner},
    AdNetworkCode{"CSJ", "CSJBannerADMgr", ADSDKType::CSJBanner},
    AdNetworkCode{"GDT", "GDTBannerADMgr", ADSDKType::GDTBanner},
    AdNetworkCode{"M233", "MetaAdBannerADMgr", ADSDKType::MetaAdBanner},
    AdNetworkCode{"M4399", "ADUnionBannerADMgr", ADSDKType::ADUnionBanner},
    AdNetworkCode{"XMI", "XMBannerADMgr", ADSDKType::XMBanner, AdCodeMark::LOAD_IS_SHOW},
    AdNetworkCode{"DY", "DYBanner", ADSDKType::DYBanner},
    AdNetworkCode{"WX", "WXBanner", ADSDKType::WXBanner},
};
inline constexpr std::array FULL_SCREEN_NETWORKS = {
    AdNetworkCode{"CSJ", "CSJFullscreenADMgr", ADSDKType::CSJFullscreen},
    AdNetworkCode{"GDT", "GDTInterADMgr", ADSDKType::GDTInter},
    AdNetworkCode{"KS", "KSFullScreenADMgr", ADSDKType::KSFullScreen, AdCodeMark::SHOW_AT_ONCE},
    AdNetworkCode{"M233", "MetaAdFullscreenMgr", ADSDKType::MetaAdFull},
};
inline constexpr std::array REWARD_NETWORKS = {
    AdNetworkCode{"Google", "GoogleRewardADMgr", ADSDKType::GADReward, AdCodeMark::EMPTY_USER},
    AdNetworkCode{"CSJ", "CSJRewardADMgr", ADSDKType::CSJReward},
    AdNetworkCode{"GDT", "GDTRewardADMgr", ADSDKType::GDTReward},
    AdNetworkCode{"KS", "KSRewardADMgr", ADSDKType::KSReward, AdCodeMark::SHOW_AT_ONCE},
    AdNetworkCode{"M233", "MetaAdVideoADMgr", ADSDKType::MetaAdVideo},
    AdNetworkCode{"M4399", "ADUnionVideoADMgr", ADSDKType::ADUnionVideo},
    AdNetworkCode{"XMI", "XMVideoADMgr", ADSDKType::XMReward, AdCodeMark::EMPTY_USER},
    AdNetworkCode{"OPPO", "OppoRewardADMgr", ADSDKType::OppoAdVideo, AdCodeMark::EMPTY_USER},
    AdNetworkCode{"DY", "DYReward", ADSDKType::DYReward},
    AdNetworkCode{"WX", "WXReward", ADSDKType::WXReward},
};
inline constexpr std::array INTERSTITIAL_NETWORKS = {
    AdNetworkCode{"Google", "GoogleInterADMgr", ADSDKType::GADInterstitial},
    AdNetworkCode{"CSJ", "CSJInterstitialADMgr", ADSDKType::CSJInterstitial},
    AdNetworkCode{"GDT", "GDTInterADMgr", ADSDKType::GDTInter},
    AdNetworkCode{"KS", "KSInterstitialADMgr", ADSDKType::KSInterstitial, AdCodeMark::SHOW_AT_ONCE},
    AdNetworkCode{"M233", "MetaAdInterstitialADMgr", ADSDKType::MetaAdInter},
    AdNetworkCode{"M4399", "ADUnionInterstitialADMgr", ADSDKType::ADUnionInter},
    AdNetworkCode{"OPPO", "OppoInterstitialADMgr", ADSDKType::OppoAdInter, AdCodeMark::EMPTY_USER},
    AdNetworkCode{"DY", "DYInterstitial", ADSDKType::DYInterstitial},
    AdNetworkCode{"WX", "WXInterstitial", ADSDKType::WXInterstitial},
};
inline constexpr std::array NATIVE_NETWORKS = {
    AdNetworkCode{"XMI", "XMNativeADMgr", ADSDKType::XMNative, AdCodeMark::LOAD_IS_SHOW},
};
