#include "services/ads/ad_manager_registry.h"
#include "services/ads/networks/csj_banner_ad_mgr.h"
#include "services/ads/networks/csj_fullscreen_ad_mgr.h"
#include "services/ads/networks/csj_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_new_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_reward_ad_mgr.h"
#include "services/ads/networks/dy_banner.h"
#include "services/ads/networks/dy_interstitial.h"
#include "services/ads/networks/dy_reward.h"
#include "services/ads/networks/ks_full_screen_ad_mgr.h"
#include "services/ads/networks/ks_interstitial_ad_mgr.h"
#include "services/ads/networks/ks_reward_ad_mgr.h"
#include "services/ads/networks/wx_banner.h"
#include "services/ads/networks/wx_interstitial.h"
#include "services/ads/networks/wx_reward.h"
#include "services/ads/networks/xm_banner_ad_mgr.h"
#include "services/ads/networks/xm_native_ad_mgr.h"
#include "services/ads/networks/xm_video_ad_mgr.h"

void ADManagers::RegisterAll(ADManagerRegistry& registry) {
    CSJRewardADMgr::RegisterManager(registry);
    CSJFullscreenADMgr::RegisterManager(registry);
    CSJBannerADMgr::RegisterManager(registry);
    CSJInterstitialADMgr::RegisterManager(registry);
    CSJNewInterstitialADMgr::RegisterManager(registry);
    KSRewardADMgr::RegisterManager(registry);
    KSInterstitialADMgr::RegisterManager(registry);
    KSFullScreenADMgr::RegisterManager(registry);
    XMBannerADMgr::RegisterManager(registry);
    XMVideoADMgr::RegisterManager(registry);
    XMNativeADMgr::RegisterManager(registry);
    DYBanner::RegisterManager(registry);
    DYInterstitial::RegisterManager(registry);
    DYReward::RegisterManager(registry);
    WXBanner::RegisterManager(registry);
    WXInterstitial::RegisterManager(registry);
    WXReward::RegisterManager(registry);
}
