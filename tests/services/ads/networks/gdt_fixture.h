#pragma once

#include <string_view>

#include "services/ads/networks/gdt_banner_ad_mgr.h"
#include "services/ads/networks/gdt_full_screen_ad_mgr.h"
#include "services/ads/networks/gdt_inter_ad_mgr.h"
#include "services/ads/networks/gdt_reward_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace test::gdt {

constexpr std::string_view JAVA_CLASS = "com.vemp.gdtsdkbridge.GDTADBridge";

inline const NetworkManager REWARD = Manager<GDTRewardADMgr>("GDTRewardADMgr", 701);
inline const NetworkManager INTER = Manager<GDTInterADMgr>("GDTInterADMgr", 702);
inline const NetworkManager BANNER = Manager<GDTBannerADMgr>("GDTBannerADMgr", 703);
inline const NetworkManager FULL_SCREEN = Manager<GDTFullScreenADMgr>("GDTFullScreenADMgr", 704);
inline const NetworkManager ALL[] = {REWARD, INTER, BANNER, FULL_SCREEN};

/// A fresh engine with the scripted GDT bridge behind its Android side.
class GDTTest : public NetworkTest {
protected:
    /// Without `withBridge` no class stands behind the GDT class name.
    explicit GDTTest(bool withBridge = true) : NetworkTest(JAVA_CLASS, withBridge) {}
};

/// The GDT bridge with a started facade and reward listener in the scene.
class GDTSceneTest : public NetworkSceneTest {
protected:
    GDTSceneTest() : NetworkSceneTest(JAVA_CLASS) {}
};

}  // namespace test::gdt
