/*
 * Keeps the table that turns a class name or an SDK type into the functions that create or fetch
 * an ad manager. Game() builds the full table on first use, InUse() returns that or the
 * replacement kept in one function-local static, and Find scans the chosen registry.
 * IsManagerClassName works apart from any registry, on a fixed list of names, so a caller can tell
 * a known class that is not registered from a key that names no ad manager at all.
 */
#include "services/ads/ad_manager_registry.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "engine/core/log.h"

namespace {

// Every ad manager class an ad network table may name, sorted for the lookup, whether this game builds it or not.
constexpr std::array<std::string_view, 35> MANAGER_CLASSES = {
    "ADUnionBannerADMgr",
    "ADUnionInterstitialADMgr",
    "ADUnionVideoADMgr",
    "CSJBannerADMgr",
    "CSJFullscreenADMgr",
    "CSJInterstitialADMgr",
    "CSJNewInterstitialADMgr",
    "CSJRewardADMgr",
    "DYBanner",
    "DYInterstitial",
    "DYReward",
    "GDTBannerADMgr",
    "GDTFullScreenADMgr",
    "GDTInterADMgr",
    "GDTRewardADMgr",
    "GoogleBannerADMgr",
    "GoogleInterADMgr",
    "GoogleRewardADMgr",
    "KSFullScreenADMgr",
    "KSInterstitialADMgr",
    "KSRewardADMgr",
    "MetaAdBannerADMgr",
    "MetaAdFullscreenMgr",
    "MetaAdInterstitialADMgr",
    "MetaAdVideoADMgr",
    "OppoInterstitialADMgr",
    "OppoRewardADMgr",
    "PVFullscreenADMgr",
    "PVRewardADMgr",
    "WXBanner",
    "WXInterstitial",
    "WXReward",
    "XMBannerADMgr",
    "XMNativeADMgr",
    "XMVideoADMgr",
};
// The binary search in IsManagerClassName needs this order, which goes by character code. Raising
// the array size without adding a name also fails here, since the spare entry is empty and sorts
// before the others.
static_assert(std::is_sorted(MANAGER_CLASSES.begin(), MANAGER_CLASSES.end()));

std::optional<ADManagerRegistry>& Replacement() {
    static std::optional<ADManagerRegistry> replacement;
    return replacement;
}

}  // namespace

const ADManagerRegistry& ADManagerRegistry::Game() {
    static const ADManagerRegistry registry = [] {
        ADManagerRegistry classes;
        ADManagers::RegisterAll(classes);
        return classes;
    }();
    return registry;
}

const ADManagerRegistry& ADManagerRegistry::InUse() {
    const std::optional<ADManagerRegistry>& replacement = Replacement();
    return replacement ? *replacement : Game();
}

// Find returns pointers into a registry's vector, so one taken from a replacement must not be used
// after the next Use or Reset.
void ADManagerRegistry::Use(ADManagerRegistry registry) {
    Replacement() = std::move(registry);
}

void ADManagerRegistry::Reset() {
    Replacement().reset();
}

const ADManagerRegistry::Class* ADManagerRegistry::Find(std::string_view name) const {
    auto it = std::find_if(m_classes.begin(), m_classes.end(), [&](const Class& c) { return c.name == name; });
    return it == m_classes.end() ? nullptr : &*it;
}

const ADManagerRegistry::Class* ADManagerRegistry::Find(ADSDKType type) const {
    auto it = std::find_if(m_classes.begin(), m_classes.end(), [&](const Class& c) { return c.type == type; });
    return it == m_classes.end() ? nullptr : &*it;
}

bool ADManagerRegistry::IsManagerClassName(std::string_view name) {
    return std::binary_search(MANAGER_CLASSES.begin(), MANAGER_CLASSES.end(), name);
}

// A class counts as a duplicate when either its name or its type is taken, so that both Find
// overloads have a single answer. With asserts on, a duplicate or an unlisted name stops the
// program; under NDEBUG a duplicate is logged and dropped.
void ADManagerRegistry::Add(Class type) {
    const bool fresh = Find(type.name) == nullptr && Find(type.type) == nullptr;
    if (!fresh) {
        engine::Log::Error("ad manager class {} ({}) is registered twice; the first stays", type.name,
                           ADSDKTypeName(type.type));
    }
    assert(fresh && IsManagerClassName(type.name));
    if (fresh) m_classes.push_back(type);
}
