/*
 * Carries an ad request from the caller to one network's manager, and the ad's later events back
 * to the caller. ShowAD parks the callbacks in the shared state, the kind's row in KINDS supplies
 * switch, order list and interval, and Walk picks the network whose ad takes the callbacks over.
 * From then on the handlers find that ad by its SDK type in the map of shown ads. Events arrive
 * only after HookAdEvents has found the facade, and silent ads end only while CheckSilence is
 * being called. Nothing here locks, so all calls belong on one thread.
 */
#include "services/ads/ad_show_dispatcher.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/iad_manager.h"
#include "services/analytics/analytics_events.h"

namespace {

using Callback = ADShowDispatcher::Callback;

constexpr std::string_view WHO = "ADShowDispatcher";

/// How a network's manager is driven once its code is chosen.
enum class Mark {
    CACHE_TEST,    // shown when cached, else a load through the facade with a random user id
    EMPTY_USER,    // (e): as CACHE_TEST, the load with an empty user id
    SHOW_AT_ONCE,  // (k): asked to show with no cache test and no load
    LOAD_IS_SHOW,  // (x): its load is its show, counted as shown
};

// The code is compared exactly, case included, with the strings of the configured order list. The
// manager is looked up by type; the class name serves only the warning about a manager that is not
// built in.
struct Network {
    std::string_view code;
    std::string_view managerClass;
    ADSDKType type;
    Mark mark = Mark::CACHE_TEST;
};

constexpr std::array BANNER_NETWORKS = {
    Network{"Google", "GoogleBannerADMgr", ADSDKType::GADBanner},
    Network{"CSJ", "CSJBannerADMgr", ADSDKType::CSJBanner},
    Network{"GDT", "GDTBannerADMgr", ADSDKType::GDTBanner},
    Network{"M233", "MetaAdBannerADMgr", ADSDKType::MetaAdBanner},
    Network{"M4399", "ADUnionBannerADMgr", ADSDKType::ADUnionBanner},
    Network{"XMI", "XMBannerADMgr", ADSDKType::XMBanner, Mark::LOAD_IS_SHOW},
    Network{"DY", "DYBanner", ADSDKType::DYBanner},
    Network{"WX", "WXBanner", ADSDKType::WXBanner},
};
// GDT is driven here through the same GDTInter type as in the interstitial column, so both kinds
// share one entry in the map of shown ads, and one on screen blocks the other.
constexpr std::array FULL_SCREEN_NETWORKS = {
    Network{"CSJ", "CSJFullscreenADMgr", ADSDKType::CSJFullscreen},
    Network{"GDT", "GDTInterADMgr", ADSDKType::GDTInter},
    Network{"KS", "KSFullScreenADMgr", ADSDKType::KSFullScreen, Mark::SHOW_AT_ONCE},
    Network{"M233", "MetaAdFullscreenMgr", ADSDKType::MetaAdFull},
};
constexpr std::array REWARD_NETWORKS = {
    Network{"Google", "GoogleRewardADMgr", ADSDKType::GADReward, Mark::EMPTY_USER},
    Network{"CSJ", "CSJRewardADMgr", ADSDKType::CSJReward},
    Network{"GDT", "GDTRewardADMgr", ADSDKType::GDTReward},
    Network{"KS", "KSRewardADMgr", ADSDKType::KSReward, Mark::SHOW_AT_ONCE},
    Network{"M233", "MetaAdVideoADMgr", ADSDKType::MetaAdVideo},
    Network{"M4399", "ADUnionVideoADMgr", ADSDKType::ADUnionVideo},
    Network{"XMI", "XMVideoADMgr", ADSDKType::XMReward, Mark::EMPTY_USER},
    Network{"OPPO", "OppoRewardADMgr", ADSDKType::OppoAdVideo, Mark::EMPTY_USER},
    Network{"DY", "DYReward", ADSDKType::DYReward},
    Network{"WX", "WXReward", ADSDKType::WXReward},
};
constexpr std::array INTERSTITIAL_NETWORKS = {
    Network{"Google", "GoogleInterADMgr", ADSDKType::GADInterstitial},
    Network{"CSJ", "CSJInterstitialADMgr", ADSDKType::CSJInterstitial},
    Network{"GDT", "GDTInterADMgr", ADSDKType::GDTInter},
    Network{"KS", "KSInterstitialADMgr", ADSDKType::KSInterstitial, Mark::SHOW_AT_ONCE},
    Network{"M233", "MetaAdInterstitialADMgr", ADSDKType::MetaAdInter},
    Network{"M4399", "ADUnionInterstitialADMgr", ADSDKType::ADUnionInter},
    Network{"OPPO", "OppoInterstitialADMgr", ADSDKType::OppoAdInter, Mark::EMPTY_USER},
    Network{"DY", "DYInterstitial", ADSDKType::DYInterstitial},
    Network{"WX", "WXInterstitial", ADSDKType::WXInterstitial},
};
constexpr std::array NATIVE_NETWORKS = {
    Network{"XMI", "XMNativeADMgr", ADSDKType::XMNative, Mark::LOAD_IS_SHOW},
};

constexpr std::array BANNER_FAMILY = {ADSDKType::GADBanner, ADSDKType::CSJBanner,    ADSDKType::ADUnionBanner,
                                      ADSDKType::GDTBanner, ADSDKType::MetaAdBanner, ADSDKType::WXBanner,
                                      ADSDKType::DYBanner,  ADSDKType::XMBanner};
// The families decide the analytics prefix and whether a reward may be granted, separately from
// the network columns. GDTInter is a full-screen network above but belongs to the interstitial
// family, so its events read "ADInter_" whichever kind showed it.
constexpr std::array FULL_SCREEN_FAMILY = {ADSDKType::CSJFullscreen, ADSDKType::MetaAdFull, ADSDKType::KSFullScreen};
constexpr std::array REWARD_FAMILY = {
    ADSDKType::GADReward, ADSDKType::CSJReward, ADSDKType::ADUnionVideo, ADSDKType::GDTReward,   ADSDKType::MetaAdVideo,
    ADSDKType::WXReward,  ADSDKType::KSReward,  ADSDKType::DYReward,     ADSDKType::OppoAdVideo, ADSDKType::XMReward};
constexpr std::array INTERSTITIAL_FAMILY = {
    ADSDKType::GADInterstitial, ADSDKType::CSJInterstitial, ADSDKType::GDTInter,       ADSDKType::MetaAdInter,
    ADSDKType::WXInterstitial,  ADSDKType::KSInterstitial,  ADSDKType::DYInterstitial, ADSDKType::OppoAdInter};

template <size_t N>
bool InFamily(const std::array<ADSDKType, N>& family, ADSDKType type) {
    return std::find(family.begin(), family.end(), type) != family.end();
}

/// The callbacks of one request.
struct Callbacks {
    Callback OnReward;
    Callback OnShow;
    Callback OnClose;
    Callback OnSkip;
    Callback OnClick;
};

/// An ad the dispatcher has shown, with the callbacks of the request that showed it.
struct ShownAd {
    Callbacks callbacks;
    float lastReport = 0.0f;  // real seconds: the show or its latest event
    bool closed = false;      // closed, only its reward is still held for a late completion
};

// All mutable state of the dispatcher, kept in one struct so that Reset can replace it in a single
// assignment.
struct DispatcherState {
    bool EventsHooked = false;
    // Any value but 0 holds rewards back; the next ad that is shown sets it to 0 again.
    int RewardSuppressed = 0;
    Callbacks request;  // the request being walked
    std::map<ADSDKType, ShownAd> shown;
    bool clockStarted = false;
    // Readings of IntervalClock in whole seconds. They start at the first use and not at 0, so a
    // kind with an interval first waits it out: first use at 12 with an interval of 30 allows a
    // show from 42.
    int64_t LastFullScreenTime = 0;
    int64_t LastInterstitialTime = 0;
    int64_t LastBannerTime = 0;
    int64_t LastNativeTime = 0;
    // While this is false, banners ignore their interval altogether.
    bool BannerGateArmed = false;
    bool BannerGateReopen = false;
    // Keys of warnings already logged, so that a bad entry in an order list does not fill the log
    // on every request.
    std::set<std::string, std::less<>> reportedOnce;
};

DispatcherState& State() {
    static DispatcherState state;
    return state;
}

/// The state, its interval clock started at the first use.
DispatcherState& Used() {
    DispatcherState& s = State();
    if (!s.clockStarted) {
        s.clockStarted = true;
        const int64_t now = ADShowDispatcher::IntervalClock();
        s.LastFullScreenTime = s.LastInterstitialTime = s.LastBannerTime = s.LastNativeTime = now;
    }
    return s;
}

/// A kind with a walk.
struct KindRow {
    int kind;
    bool ClientStaticConfig::*enabled;
    std::vector<std::string> ClientStaticConfig::*order;
    std::span<const Network> networks;
    // None for the kinds without an interval of their own.
    int ClientStaticConfig::*interval;
    int64_t DispatcherState::*lastShow;
};

// The interval fields carry Meta in their names, yet each applies to its whole kind, whichever
// network shows. Kind 5 has no row and so shows nothing.
const std::array<KindRow, 5> KINDS = {{
    {1, &ClientStaticConfig::EnableADBanner, &ClientStaticConfig::OrderADBanner, BANNER_NETWORKS,
     &ClientStaticConfig::MetaBannerADInterVal, &DispatcherState::LastBannerTime},
    {2, &ClientStaticConfig::EnableADFullScreen, &ClientStaticConfig::OrderADFullScreen, FULL_SCREEN_NETWORKS,
     &ClientStaticConfig::MetaFullScreenADInterval, &DispatcherState::LastFullScreenTime},
    {3, &ClientStaticConfig::EnableADReward, &ClientStaticConfig::OrderADReward, REWARD_NETWORKS, nullptr, nullptr},
    {4, &ClientStaticConfig::EnableADInterstitial, &ClientStaticConfig::OrderADInterstitial, INTERSTITIAL_NETWORKS,
     &ClientStaticConfig::MetaInterADInterval, &DispatcherState::LastInterstitialTime},
    {6, &ClientStaticConfig::EnableADNative, &ClientStaticConfig::OrderADNative, NATIVE_NETWORKS,
     &ClientStaticConfig::MetaNativeADInterval, &DispatcherState::LastNativeTime},
}};
// Must equal the number of the banner row, since the special gate rules are chosen by comparing
// with it.
constexpr int BANNER_KIND = 1;

const KindRow* FindKind(int kind) {
    auto it = std::find_if(KINDS.begin(), KINDS.end(), [&](const KindRow& row) { return row.kind == kind; });
    return it == KINDS.end() ? nullptr : &*it;
}

// The insert reports whether the key was new, and only then is the message logged. Keys are either
// "kind/code", such as "1/ABC", or a manager class name, so a class used by two kinds is reported
// once for both.
void WarnOnce(std::string key, std::string_view message) {
    if (State().reportedOnce.insert(std::move(key)).second) engine::Log::Warning("{}: {}", WHO, message);
}

void RunGuarded(std::string_view what, const Callback& callback) {
    if (callback) engine::Guarded(WHO, what, callback);
}

/// The ad of `type` staged as shown with the request's callbacks; dropped again unless kept, also when the
/// manager's show throws.
class StagedAd final {
public:
    // Staging comes before the manager is asked to show, so an event raised inside that call
    // already finds its callbacks. The request is moved out and left empty, and a closed ad of the
    // same type is replaced together with the late reward it still held.
    explicit StagedAd(ADSDKType type) : m_type(type) {
        DispatcherState& s = Used();
        s.shown[type] = {std::exchange(s.request, {}), engine::Time::realtimeSinceStartup(), false};
    }
    ~StagedAd() {
        // Erasing by key does nothing if an event during the show has already removed the entry.
        if (!m_kept) State().shown.erase(m_type);
    }
    StagedAd(const StagedAd&) = delete;
    StagedAd& operator=(const StagedAd&) = delete;

    // Passes the manager's answer through, so the caller can return it directly. A successful show
    // also lifts the reward suppression, which therefore never outlasts the next shown ad.
    bool Keep(bool shown) {
        m_kept = shown;
        if (shown) State().RewardSuppressed = 0;
        return shown;
    }

private:
    ADSDKType m_type;
    bool m_kept = false;
};

// A closed ad that only waits for its late reward does not count, so its type may show again.
bool IsOnScreen(ADSDKType type) {
    const DispatcherState& s = State();
    auto it = s.shown.find(type);
    return it != s.shown.end() && !it->second.closed;
}

/// The walk's step for the first known code: true when an ad was shown.
bool ShowThrough(const Network& network, IADManager* manager) {
    if (manager == nullptr) return false;
    if (IsOnScreen(network.type)) {
        engine::Log::Info("{}: {} is still on screen; nothing more is shown through it", WHO,
                          ADSDKTypeName(network.type));
        return false;
    }
    switch (network.mark) {
        case Mark::SHOW_AT_ONCE: {
            ADShowDispatcher::ReportAdEvent(network.type, "Request");
            StagedAd staged(network.type);
            return staged.Keep(manager->ADShow());
        }
        case Mark::LOAD_IS_SHOW: {
            ADShowDispatcher::ReportAdEvent(network.type, "Request");
            StagedAd staged(network.type);
            // The outcome of the load is not known here, so the ad counts as shown once the call
            // returns. Only an exception from it makes the staged entry disappear.
            manager->ADLoad("", false);
            return staged.Keep(true);
        }
        case Mark::CACHE_TEST:
        case Mark::EMPTY_USER:
            break;
    }
    // The cache test comes before staging, so a request that only starts a load leaves the
    // callbacks in the request, where ShowAD drops them. The caller has to ask again once the ad
    // is loaded.
    if (manager->HasCached()) {
        ADShowDispatcher::ReportAdEvent(network.type, "Request");
        StagedAd staged(network.type);
        return staged.Keep(manager->ADShow());
    }
    if (ADMgr* ads = ADMgr::Instance()) {
        const std::string userId =
            network.mark == Mark::EMPTY_USER ? std::string() : std::to_string(engine::Random::Range(1, 10'000'000));
        ads->LoadAD(network.type, userId, false);
    }
    return false;
}

bool Walk(const KindRow& row) {
    const ClientStaticConfig& config = ClientStaticConfig::Instance();
    if (!(config.*row.enabled)) return false;
    // Unknown codes and networks without a built-in manager are passed over. With the order "ABC",
    // "CSJ", "GDT" and both managers present, "ABC" is skipped with a warning and CSJ decides the
    // result; GDT is not tried even if CSJ only starts a load.
    for (const std::string& code : config.*row.order) {
        auto network =
            std::find_if(row.networks.begin(), row.networks.end(), [&](const Network& n) { return n.code == code; });
        if (network == row.networks.end()) {
            WarnOnce(
                fmt::format("{}/{}", row.kind, code),
                fmt::format("ad kind {} knows no network code \"{}\"; skipped", row.kind, engine::Log::Excerpt(code)));
            continue;
        }
        const ADManagerRegistry::Class* managerClass = ADManagerRegistry::InUse().Find(network->type);
        if (managerClass == nullptr) {
            WarnOnce(std::string(network->managerClass),
                     fmt::format("network code \"{}\" names {}, which is not built into this game; skipped",
                                 network->code, network->managerClass));
            continue;
        }
        // The first known code ends the walk, whatever it shows.
        return ShowThrough(*network, managerClass->instance());
    }
    return false;
}

/// After an ad of `kind` was shown: its interval starts now.
void RecordShow(const KindRow& row) {
    // Test mode starts no intervals, matching CanShowAdKind, which ignores them there. Rewarded
    // video has no last-show time to write.
    if (ClientStaticConfig::Instance().TestAD != 0 || row.lastShow == nullptr) return;
    DispatcherState& s = Used();
    if (row.kind == BANNER_KIND) {
        // A banner shown while the gate is unarmed leaves the banner time alone, because only the
        // close of a Meta banner starts that wait.
        if (!s.BannerGateArmed) return;
        s.BannerGateArmed = false;
    }
    s.*row.lastShow = ADShowDispatcher::IntervalClock();
}

/// Runs and clears the held callback in `slot` of the ad of `type`.
void RunHeld(ADSDKType type, Callback Callbacks::*slot, std::string_view what) {
    DispatcherState& s = Used();
    auto it = s.shown.find(type);
    if (it == s.shown.end()) return;
    // Every show, click or skip event counts as a sign of life, even when the caller gave no
    // callback for it.
    it->second.lastReport = engine::Time::realtimeSinceStartup();
    // The callback is taken out before it runs, so a second click finds an empty slot. It may also
    // request another ad and change the map, as the iterator is not used afterwards.
    Callback callback = std::exchange(it->second.callbacks.*slot, nullptr);
    RunGuarded(what, callback);
}

}  // namespace

bool ADShowDispatcher::ShowAD(int kind, Callback onReward, Callback onShow, Callback onClose, Callback onSkip,
                              Callback onClick) {
    engine::Log::Info("ShowAD  type:{}", kind);
    // Used rather than State, so that the very first request starts the interval clocks.
    DispatcherState& s = Used();
    s.request = {std::move(onReward), std::move(onShow), std::move(onClose), std::move(onSkip), std::move(onClick)};
    const bool shown = ShowAdOfKind(kind);
    // A request that showed nothing keeps nothing; a shown one's callbacks went to its ad.
    State().request = {};
    return shown;
}

// Called directly, without ShowAD, it stages the ad with whatever the request holds, which ShowAD
// leaves empty when it returns. The row is checked before the gate because in test mode the gate
// accepts any kind number.
bool ADShowDispatcher::ShowAdOfKind(int kind) {
    const KindRow* row = FindKind(kind);
    if (row == nullptr || !CanShowAdKind(kind)) return false;
    const bool shown = Walk(*row);
    if (shown) RecordShow(*row);
    return shown;
}

bool ADShowDispatcher::CanShowAdKind(int kind) {
    const ClientStaticConfig& config = ClientStaticConfig::Instance();
    DispatcherState& s = Used();
    if (config.TestAD != 0) return true;
    const KindRow* row = FindKind(kind);
    if (row == nullptr) return false;
    if (row->interval == nullptr) return true;
    // Equality is enough: after a show at 100 with an interval of 30, the reading 129 is refused
    // and 130 is allowed.
    const bool elapsed = IntervalClock() - s.*row->lastShow >= config.*row->interval;
    if (kind != BANNER_KIND) return elapsed;
    if (!s.BannerGateArmed) return true;
    // The reopening is latched: once a check has seen the interval run out, the gate stays open
    // until the next Meta banner closes. With a close at 100 and an interval of 30, a banner asked
    // for at 120 is refused and one at 135 passes, and showing it disarms the gate.
    if (elapsed) s.BannerGateReopen = true;
    return s.BannerGateReopen;
}

// This and the four methods below go straight to the walk: the kind's switch still counts, but the
// interval is neither checked nor restarted. FindKind needs no null test as long as KINDS keeps a
// row for each number used here.
bool ADShowDispatcher::TryShowBanner() {
    return Walk(*FindKind(1));
}

bool ADShowDispatcher::TryShowFullScreen() {
    return Walk(*FindKind(2));
}

bool ADShowDispatcher::TryShowReward() {
    return Walk(*FindKind(3));
}

bool ADShowDispatcher::TryShowInterstitial() {
    return Walk(*FindKind(4));
}

bool ADShowDispatcher::TryShowNative() {
    return Walk(*FindKind(6));
}

void ADShowDispatcher::HookAdEvents() {
    DispatcherState& s = Used();
    // The flag is set only after the facade was found, so a call made too early can be repeated,
    // while a repeat after success does not subscribe the handlers twice.
    if (s.EventsHooked) return;
    ADMgr* ads = ADMgr::Instance();
    if (ads == nullptr) {
        engine::Log::Warning("{}: no ad facade to hear; its events are not hooked", WHO);
        return;
    }
    s.EventsHooked = true;
    ads->OnADComplete.Add(&HandleAdComplete);
    ads->OnADClose.Add(&HandleAdClose);
    ads->OnADClicked.Add(&HandleAdClick);
    ads->OnADShow.Add(&HandleAdShow);
    ads->OnADSkiped.Add(&HandleAdSkip);
    ads->OnADLoadOk.Add(&HandleAdLoadOk);
    ads->OnADLoadFail.Add(&HandleAdLoadFail);
}

void ADShowDispatcher::HandleAdComplete(ADSDKType type, const std::string& /*message*/) {
    DispatcherState& s = Used();
    if (auto it = s.shown.find(type); it != s.shown.end()) it->second.lastReport = engine::Time::realtimeSinceStartup();
    // A suppressed completion leaves the reward callback in its ad instead of dropping it. The
    // event still goes to analytics.
    if (s.RewardSuppressed == 0) GrantReward(type);
    ReportAdEvent(type, "Complete");
}

void ADShowDispatcher::HandleAdClose(ADSDKType type, const std::string& /*message*/) {
    DispatcherState& s = Used();
    Callback onClose;
    if (auto it = s.shown.find(type); it != s.shown.end()) {
        ShownAd& ad = it->second;
        onClose = std::move(ad.callbacks.OnClose);
        // Off screen; only a reward is kept, for a completion that comes after its close.
        ad.callbacks = {std::move(ad.callbacks.OnReward), {}, {}, {}, {}};
        ad.closed = true;
        ad.lastReport = engine::Time::realtimeSinceStartup();
        // With no reward left to claim, the entry has no further use. Otherwise it stays, marked
        // closed, until a completion, a new show of its type or the silence check removes it.
        if (!ad.callbacks.OnReward) s.shown.erase(it);
    }
    // Runs after the entry is marked closed or removed, so the callback may at once show another
    // ad of the same type.
    RunGuarded("the close callback", onClose);
    ReportAdEvent(type, "Close");
    // The gate is armed even if no ad of this type was held. Clearing the reopen latch makes the
    // next banner wait a full interval from this close.
    if (type == ADSDKType::MetaAdBanner) {
        DispatcherState& after = State();
        after.BannerGateArmed = true;
        after.BannerGateReopen = false;
        after.LastBannerTime = IntervalClock();
    }
}

void ADShowDispatcher::HandleAdClick(ADSDKType type, const std::string& /*message*/) {
    RunHeld(type, &Callbacks::OnClick, "the click callback");
    ReportAdEvent(type, "Click");
}

void ADShowDispatcher::HandleAdSkip(ADSDKType type, const std::string& /*message*/) {
    RunHeld(type, &Callbacks::OnSkip, "the skip callback");
    ReportAdEvent(type, "Skip");
}

void ADShowDispatcher::HandleAdShow(ADSDKType type, const std::string& /*message*/) {
    RunHeld(type, &Callbacks::OnShow, "the show callback");
    ReportAdEvent(type, "Show");
}

void ADShowDispatcher::HandleAdLoadOk(ADSDKType type, const std::string& /*message*/) {
    ReportAdEvent(type, "LoadOk");
}

void ADShowDispatcher::HandleAdLoadFail(ADSDKType type, const std::string& /*message*/) {
    ReportAdEvent(type, "LoadFail");
}

void ADShowDispatcher::GrantReward(ADSDKType type) {
    DispatcherState& s = Used();
    auto it = s.shown.find(type);
    if (it == s.shown.end()) return;
    // Taking the callback out first means that a repeated completion pays nothing.
    Callback reward = std::exchange(it->second.callbacks.OnReward, nullptr);
    // A completion after the close was the last thing this entry waited for; an ad still on screen
    // keeps its entry for its close.
    if (it->second.closed) s.shown.erase(it);
    if (!reward) return;
    if (!IsRewardType(type)) {
        engine::Log::Info("{}: {} is not a rewarded video; the reward of its request is dropped", WHO,
                          ADSDKTypeName(type));
        return;
    }
    // The watched count is raised before the caller's reward runs, and only when the request
    // brought a reward callback.
    engine::Guarded(WHO, "the count of watched rewarded ads", [] { GameEvents::RaiseRewardAdWatched(); });
    RunGuarded("the reward callback", reward);
}

void ADShowDispatcher::ReportAdEvent(ADSDKType type, std::string_view word) {
    const std::string name = AdEventName(type, word);
    // A type outside the four families, such as XMNative, has no event name and is not reported.
    if (!name.empty()) AnalyticsEvents::SendEvent(name, "");
}

std::string ADShowDispatcher::AdEventName(ADSDKType type, std::string_view word) {
    std::string_view prefix;
    // The families share no type, so the order of these tests does not affect the result. The
    // prefix brings its own underscore, which is why the format has none between the first two
    // fields.
    if (IsBannerType(type)) {
        prefix = "ADBanner_";
    } else if (InFamily(FULL_SCREEN_FAMILY, type)) {
        prefix = "ADFullScreen_";
    } else if (IsRewardType(type)) {
        prefix = "ADReward_";
    } else if (IsInterstitialType(type)) {
        prefix = "ADInter_";
    } else {
        return {};
    }
    return fmt::format("ev_{}{}_{}", prefix, ADSDKTypeName(type), word);
}

// Set this after the ad is on screen, since a successful show puts it back to 0.
void ADShowDispatcher::SetRewardSuppressed(int value) {
    Used().RewardSuppressed = value;
}

bool ADShowDispatcher::IsRewardType(ADSDKType type) {
    return InFamily(REWARD_FAMILY, type);
}

bool ADShowDispatcher::IsBannerType(ADSDKType type) {
    return InFamily(BANNER_FAMILY, type);
}

bool ADShowDispatcher::IsInterstitialType(ADSDKType type) {
    return InFamily(INTERSTITIAL_FAMILY, type);
}

void ADShowDispatcher::CheckSilence() {
    DispatcherState& s = Used();
    const float now = engine::Time::realtimeSinceStartup();
    // Types are collected first and ended in a second pass, because a close callback may show or
    // end ads and change the map during the loop.
    std::vector<ADSDKType> silent;
    for (const auto& [type, ad] : s.shown) {
        // An ad shown at 10 s that reports nothing is still kept at 70 s and ends at the first
        // check after that.
        if (now - ad.lastReport > SILENCE_TIMEOUT_SECONDS) silent.push_back(type);
    }
    for (ADSDKType type : silent) {
        // Looked up again because the close callback of an earlier type in the list may have
        // removed this entry.
        auto it = State().shown.find(type);
        if (it == State().shown.end()) continue;
        const bool closed = it->second.closed;
        Callback onClose = std::move(it->second.callbacks.OnClose);
        State().shown.erase(it);
        // A closed ad has already had its close callback, so only its unclaimed reward expires,
        // without a warning.
        if (closed) continue;
        engine::Log::Warning("{}: {} has reported nothing for {} s; it ends without a reward", WHO, ADSDKTypeName(type),
                             SILENCE_TIMEOUT_SECONDS);
        RunGuarded("the close callback", onClose);
    }
}

int64_t ADShowDispatcher::IntervalClock() {
    // The fraction is cut off, so a wait can be almost a second short: a show at 100.9 reads 100,
    // and with an interval of 30 the gate opens at 130.0, after 29.1 s.
    return static_cast<int64_t>(engine::Time::realtimeSinceStartup());
}

void ADShowDispatcher::Reset() {
    // Held callbacks are destroyed without being run. The static object is assigned in place, so
    // references from State stay valid, and the interval clocks start again at the next use.
    State() = DispatcherState{};
}
