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
class ADShowDispatcher final {
public:
    using Callback = std::function<void()>;

    /// An ad that reports nothing for this long after it was asked to show ends: the caller's close runs and
    /// the reward does not.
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
    static void SetRewardSuppressed(int value);
    static bool IsRewardType(ADSDKType type);
    static bool IsBannerType(ADSDKType type);
    static bool IsInterstitialType(ADSDKType type);

    /// Ends a shown ad that has stayed silent past `SILENCE_TIMEOUT_SECONDS`; the facade calls it every frame.
    static void CheckSilence();

    /// Whole seconds of the interval clock: monotonic, 64-bit, from the engine's real time.
    static int64_t IntervalClock();

    /// As at launch.
    static void Reset();
};
