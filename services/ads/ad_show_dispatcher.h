#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/ads/ad_sdk_type.h"

/// The one entry through which game code asks for an ad. It checks the kind's switch and minimum interval,
/// walks the kind's configured network order, shows the first known network's ad when one is cached (or asks
/// the facade to load one), keeps the caller's callbacks until the matching event, grants the reward of a
/// completed rewarded video and reports every ad event to analytics.
///
/// Kinds: 1 banner, 2 full-screen video, 3 rewarded video, 4 interstitial, 6 native; any other shows nothing.
///
/// Callbacks across requests. A request's callbacks are kept only when its walk shows an ad, and then they belong
/// to that ad, by the SDK type that showed it (a manager shows one ad at a time): an event of that type runs that
/// ad's callback of the event, once; an event of another type never runs or drops it. So a request that shows
/// nothing leaves every held callback alone, and a later ad does not take an earlier one's reward. While a type's
/// ad is on screen (shown and not yet closed), a walk that reaches that type shows nothing and returns false. A
/// close ends the ad; its reward stays claimable by a completion of its type that comes after the close, until the
/// type shows again or `SILENCE_TIMEOUT_SECONDS` pass. An ad on screen that reports nothing for that long ends as
/// if closed: its close runs, its reward does not.
///
/// Intervals. A kind's minimum interval counts from its last ad actually shown: the gate only checks, and a walk
/// that ends in a load request starts no new interval. A Meta banner's close arms the banner gate and restarts the
/// banner interval; once it has run out the gate reopens (`BannerGateReopen`), and the next banner shown disarms it.
class ADShowDispatcher final {
public:
    using Callback = std::function<void()>;

    /// Real seconds after which an ad on screen that has reported nothing since it was asked to show, or since
    /// its last report, ends: the caller's close runs and the reward does not.
    static constexpr float SILENCE_TIMEOUT_SECONDS = 60.0f;

    static bool ShowAD(int kind, Callback onReward = {}, Callback onShow = {}, Callback onClose = {},
                       Callback onSkip = {}, Callback onClick = {});
    static bool ShowAdOfKind(int kind);
    static bool CanShowAdKind(int kind);
    static bool TryShowBanner();
    static bool TryShowFullScreen();
    static bool TryShowReward();
    static bool TryShowInterstitial();
    static bool TryShowNative();

    /// Subscribes the handlers to the facade's seven events, once per process.
    static void HookAdEvents();
    static void HandleAdComplete(ADSDKType type, const std::string& message);
    static void HandleAdClose(ADSDKType type, const std::string& message);
    static void HandleAdClick(ADSDKType type, const std::string& message);
    static void HandleAdSkip(ADSDKType type, const std::string& message);
    static void HandleAdShow(ADSDKType type, const std::string& message);
    static void HandleAdLoadOk(ADSDKType type, const std::string& message);
    static void HandleAdLoadFail(ADSDKType type, const std::string& message);
    static void GrantReward(ADSDKType type);
    static void ReportAdEvent(ADSDKType type, std::string_view word);
    /// The analytics name of an ad event ("ev_ADReward_CSJReward_Complete"); empty for a type of no family.
    static std::string AdEventName(ADSDKType type, std::string_view word);
    static void SetRewardSuppressed(int value);
    static bool IsRewardType(ADSDKType type);
    static bool IsBannerType(ADSDKType type);
    static bool IsInterstitialType(ADSDKType type);

    /// Ends a shown ad that has stayed silent past `SILENCE_TIMEOUT_SECONDS`; the facade calls it every frame.
    static void CheckSilence();

    /// Whole seconds of the interval clock: monotonic, 64-bit, from the engine's real time. The last-show times
    /// start at its reading when the dispatcher is first used.
    static int64_t IntervalClock();

    /// As at launch.
    static void Reset();
};
