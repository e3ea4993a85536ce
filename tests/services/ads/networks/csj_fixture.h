#pragma once

#include <string_view>

#include "services/ads/networks/csj_banner_ad_mgr.h"
#include "services/ads/networks/csj_fullscreen_ad_mgr.h"
#include "services/ads/networks/csj_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_new_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_reward_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace test {

constexpr std::string_view CSJ_CLASS = "com.qxv.csjsdk.CSJAdBridge";

using CSJManager = NetworkManager;

inline const CSJManager REWARD = Manager<CSJRewardADMgr>("CSJRewardADMgr", 401);
inline const CSJManager FULLSCREEN = Manager<CSJFullscreenADMgr>("CSJFullscreenADMgr", 402);
inline const CSJManager BANNER = Manager<CSJBannerADMgr>("CSJBannerADMgr", 403);
inline const CSJManager INTERSTITIAL = Manager<CSJInterstitialADMgr>("CSJInterstitialADMgr", 404);
inline const CSJManager NEW_INTERSTITIAL = Manager<CSJNewInterstitialADMgr>("CSJNewInterstitialADMgr", 405);
inline const CSJManager ALL_CSJ[] = {REWARD, FULLSCREEN, BANNER, INTERSTITIAL, NEW_INTERSTITIAL};

/// A fresh engine with the scripted CSJ bridge behind its Android side.
class CSJTest : public NetworkTest {
protected:
    /// Without `withBridge` no class stands behind the CSJ class name.
    explicit CSJTest(bool withBridge = true) : NetworkTest(CSJ_CLASS, withBridge) {}
};

/// The CSJ bridge with a started facade and reward listener in the scene.
class CSJSceneTest : public NetworkSceneTest {
protected:
    CSJSceneTest() : NetworkSceneTest(CSJ_CLASS) {}
};

}  // namespace test
