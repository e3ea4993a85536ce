#pragma once

#include <string_view>

#include "services/ads/networks/google_banner_ad_mgr.h"
#include "services/ads/networks/google_inter_ad_mgr.h"
#include "services/ads/networks/google_reward_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace test::google {

constexpr std::string_view JAVA_CLASS = "com.qxv.googlead.GoogleADBridge";

inline const NetworkManager REWARD = Manager<GoogleRewardADMgr>("GoogleRewardADMgr", 101);
inline const NetworkManager INTER = Manager<GoogleInterADMgr>("GoogleInterADMgr", 102);
inline const NetworkManager BANNER = Manager<GoogleBannerADMgr>("GoogleBannerADMgr", 103);
inline const NetworkManager ALL[] = {REWARD, INTER, BANNER};

/// A fresh engine with the scripted Google bridge behind its Android side.
class GoogleTest : public NetworkTest {
protected:
    /// Without `withBridge` no class stands behind the Google class name.
    explicit GoogleTest(bool withBridge = true) : NetworkTest(JAVA_CLASS, withBridge) {}
};

/// The Google bridge with a started facade and reward listener in the scene.
class GoogleSceneTest : public NetworkSceneTest {
protected:
    GoogleSceneTest() : NetworkSceneTest(JAVA_CLASS) {}
};

}  // namespace test::google
