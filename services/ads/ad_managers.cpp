/*
 * Fills a registry with the thirty-five ad manager classes by calling the static RegisterManager
 * of each one. ADManagerRegistry::Game() runs this while it initialises its table, so the calls
 * must not ask for Game() themselves. Because the calls are direct, a class whose definition is
 * not linked stops the build instead of silently dropping out of the table.
 */
#include "services/ads/ad_manager_registry.h"
#include "services/ads/networks/ad_union_banner_ad_mgr.h"
#include "services/ads/networks/ad_union_interstitial_ad_mgr.h"
#include "services/ads/networks/ad_union_video_ad_mgr.h"
#include "services/ads/networks/csj_banner_ad_mgr.h"
#include "services/ads/networks/csj_fullscreen_ad_mgr.h"
#include "services/ads/networks/csj_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_new_interstitial_ad_mgr.h"
#include "services/ads/networks/csj_reward_ad_mgr.h"
#include "services/ads/networks/dy_banner.h"
#include "services/ads/networks/dy_interstitial.h"
#include "services/ads/networks/dy_reward.h"
#include "services/ads/networks/gdt_banner_ad_mgr.h"
#include "services/ads/networks/gdt_full_screen_ad_mgr.h"
#include "services/ads/networks/gdt_inter_ad_mgr.h"
#include "services/ads/networks/gdt_reward_ad_mgr.h"
#include "services/ads/networks/google_banner_ad_mgr.h"
#include "services/ads/networks/google_inter_ad_mgr.h"
#include "services/ads/networks/google_reward_ad_mgr.h"
#include "services/ads/networks/ks_full_screen_ad_mgr.h"
#include "services/ads/networks/ks_interstitial_ad_mgr.h"
#include "services/ads/networks/ks_reward_ad_mgr.h"
#include "services/ads/networks/meta_ad_banner_ad_mgr.h"
#include "services/ads/networks/meta_ad_fullscreen_mgr.h"
#include "services/ads/networks/meta_ad_interstitial_ad_mgr.h"
#include "services/ads/networks/meta_ad_video_ad_mgr.h"
#include "services/ads/networks/oppo_interstitial_ad_mgr.h"
#include "services/ads/networks/oppo_reward_ad_mgr.h"
#include "services/ads/networks/pv_fullscreen_ad_mgr.h"
#include "services/ads/networks/pv_reward_ad_mgr.h"
#include "services/ads/networks/wx_banner.h"
#include "services/ads/networks/wx_interstitial.h"
#include "services/ads/networks/wx_reward.h"
#include "services/ads/networks/xm_banner_ad_mgr.h"
#include "services/ads/networks/xm_native_ad_mgr.h"
#include "services/ads/networks/xm_video_ad_mgr.h"

// The order of the calls does not affect lookups, as long as names and types are unique; on a
// clash the earlier call keeps its place. A new class needs its header above, a call here and its
// name at the sorted position in MANAGER_CLASSES. If a call is taken out while the name stays
// listed, a configuration naming that class gets a "not built into this game" warning and the
// entry is skipped.
void ADManagers::RegisterAll(ADManagerRegistry& registry) {
    CSJRewardADMgr::RegisterManager(registry);
    CSJFullscreenADMgr::RegisterManager(registry);
    CSJBannerADMgr::RegisterManager(registry);
    CSJInterstitialADMgr::RegisterManager(registry);
    CSJNewInterstitialADMgr::RegisterManager(registry);
    GoogleRewardADMgr::RegisterManager(registry);
    GoogleInterADMgr::RegisterManager(registry);
    GoogleBannerADMgr::RegisterManager(registry);
    GDTRewardADMgr::RegisterManager(registry);
    GDTInterADMgr::RegisterManager(registry);
    GDTBannerADMgr::RegisterManager(registry);
    // Names are matched exactly, case included: this one is listed with a capital S in "Screen",
    // while CSJFullscreenADMgr has a small one.
    GDTFullScreenADMgr::RegisterManager(registry);
    MetaAdBannerADMgr::RegisterManager(registry);
    // The listed name ends in "FullscreenMgr", without the "AD" its three siblings have; a
    // configuration key spelled "MetaAdFullscreenADMgr" is not recognised as a manager class.
    MetaAdFullscreenMgr::RegisterManager(registry);
    MetaAdInterstitialADMgr::RegisterManager(registry);
    MetaAdVideoADMgr::RegisterManager(registry);
    ADUnionBannerADMgr::RegisterManager(registry);
    ADUnionInterstitialADMgr::RegisterManager(registry);
    ADUnionVideoADMgr::RegisterManager(registry);
    KSRewardADMgr::RegisterManager(registry);
    KSInterstitialADMgr::RegisterManager(registry);
    KSFullScreenADMgr::RegisterManager(registry);
    XMBannerADMgr::RegisterManager(registry);
    XMVideoADMgr::RegisterManager(registry);
    XMNativeADMgr::RegisterManager(registry);
    // The DY and WX classes are listed without an "ADMgr" ending, so their configuration keys have
    // none either.
    DYBanner::RegisterManager(registry);
    DYInterstitial::RegisterManager(registry);
    DYReward::RegisterManager(registry);
    OppoInterstitialADMgr::RegisterManager(registry);
    OppoRewardADMgr::RegisterManager(registry);
    PVRewardADMgr::RegisterManager(registry);
    PVFullscreenADMgr::RegisterManager(registry);
    WXBanner::RegisterManager(registry);
    WXInterstitial::RegisterManager(registry);
    WXReward::RegisterManager(registry);
}
