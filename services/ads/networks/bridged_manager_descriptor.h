#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_sdk_type.h"
#include "services/ads/ad_style.h"
#include "services/ads/networks/ad_network_settings.h"

/// One argument of a bridge call, filled in when the call is made.
struct BridgeArg {
    enum class Kind { Activity, AppKey, AppName, PosId, UserId, Int, Text, Bool };

    Kind kind = Kind::PosId;
    int32_t number = 0;  // the value of an `Int`, or of a `Bool` (0 false)
    std::string text{};  // the value of a `Text`

    static BridgeArg Literal(int32_t value) { return {Kind::Int, value}; }
    static BridgeArg Literal(std::string_view value) { return {Kind::Text, 0, std::string(value)}; }
    static BridgeArg Flag(bool value) { return {Kind::Bool, value ? 1 : 0}; }
};

/// A static method of the network's bridge class and what it is passed, in order.
struct BridgeCall {
    std::string method{};
    std::vector<BridgeArg> args{};
};

/// The line logged when a bridge call fails: the manager's name (when `named`), `text`, then the failure's message.
struct FailureText {
    std::string text{};
    engine::LogLevel level = engine::LogLevel::ERROR;
    bool named = true;
};

/// A fixed line an operation writes in every build: the manager's name (when `named`), then `text`.
struct LogLine {
    std::string text{};
    engine::LogLevel level = engine::LogLevel::INFO;
    bool named = true;
};

/// What every manager of one network shares: its bridge class and how it binds.
struct BridgedNetwork {
    /// `WhileDebug`: `enableDebug`(true, true) before `bind`, in debug builds only; `Always`: `enableDebug`
    /// (isDebug, isDebug) before `bind` in every build.
    enum class DebugSwitch { None, WhileDebug, Always };

    std::string javaClass{};
    /// Made after `enableDebug`, with the current activity among its arguments.
    BridgeCall bind{};
    DebugSwitch debugSwitch = DebugSwitch::None;
    /// Binding failures, a missing or failing activity included.
    FailureText initFailure{};
    /// Logged in place of `initFailure` when the bridge class cannot be had.
    std::optional<LogLine> missingClass{};
};

/// How one manager reaches its format on the bridge. Every call is guarded; the failure texts default to the
/// common ones of all networks.
struct PlacementCalls {
    /// What `ADShow` answers when the show call went out.
    enum class ShowAnswer { Accepted, Bridge };
    /// What a bound `ADShow` does when `has` answers that nothing is loaded: `Show` does not ask.
    enum class WhenNothingCached { Show, Refuse, Load };
    /// Which operation asks `has`: `HasCachedAll` (and `HasCached` answers it), or `HasCached` alone (and
    /// `HasCachedAll` answers false).
    enum class CacheQuery { HasCachedAll, HasCached };
    /// Where a load log line stands in `ADLoad`: before the try budget is stepped, once a try is left, or
    /// just before the load call goes out.
    enum class LoadLogAt { BeforeBudget, WithTries, WithCall };
    struct LoadLog {
        LogLine line;
        LoadLogAt at = LoadLogAt::BeforeBudget;
    };

    /// None: `ADLoad` only steps the try budget.
    std::optional<BridgeCall> load{};
    /// None: `ADShow` answers false.
    std::optional<BridgeCall> show{};
    ShowAnswer showAnswer = ShowAnswer::Accepted;
    WhenNothingCached nothingCached = WhenNothingCached::Show;
    /// The user id of the fresh load of `WhenNothingCached::Load`.
    std::string nothingCachedUserId{};
    /// The answer of the show call, "True" or "False", logged in every build.
    bool logsShowResult = false;
    std::optional<BridgeCall> close{};
    /// Answers whether a loaded ad is ready; none: never.
    std::optional<BridgeCall> has{};
    CacheQuery cacheQuery = CacheQuery::HasCachedAll;
    /// No load while the placement id is empty.
    bool loadNeedsPosId = false;

    std::vector<LoadLog> loadLogs{};
    /// Written at every `ADShow`, before its completion flag is cleared.
    std::optional<LogLine> showLog{};
    /// Written when a load with a try left, or a show, finds the manager unbound.
    std::optional<LogLine> unboundLog{};

    FailureText loadFailure{" ADLoad Error: ", engine::LogLevel::INFO};
    FailureText showFailure{" ADShow Error:"};
    FailureText closeFailure{" ADClose Error:"};
    FailureText hasFailure{"[HasCachedAll] error: "};
};

/// A line of one callback of its own: the manager's name (when `named`), `text`, then the bridge's text (when
/// `withMessage`).
struct CallbackLine {
    std::string text{};
    engine::LogLevel level = engine::LogLevel::INFO;
    bool named = false;
    bool withMessage = false;
    /// Written only while `isDebug`.
    bool debugOnly = true;
    bool afterReport = false;
};

/// What one callback of the bridge does, in the order of the shared pattern: the debug line while `isDebug`,
/// the report to the facade, the completion bookkeeping, what follows, then the row named `then`.
struct CallbackRow {
    using Trigger = void (ADMgr::*)(ADSDKType, const std::string&);
    enum class DebugLine { None, Name, Message };
    enum class Completion { None, Set, HandOver };
    /// `EndRequest`: a close is reported with `SHOW_FAILED`, so that the caller's request ends with its close
    /// and no reward; `EndRequestAndReload`: and a fresh load follows, with the facade's user id;
    /// `ReloadUnlessCompleted`: a fresh load with no user id unless the ad was watched.
    enum class Follow { None, EndRequest, EndRequestAndReload, ReloadUnlessCompleted };

    /// The message of the close that ends a request whose ad could not be shown.
    static constexpr std::string_view SHOW_FAILED = "ADVIDEO_SHOW_FAIL";

    std::string name{};
    /// Null: reported to nobody.
    Trigger trigger = nullptr;
    /// None: the bridge's own text.
    std::optional<std::string> message{};
    /// `Name`: "from android/ios, " and the callback's name; `Message`: the bridge's text itself.
    DebugLine debugLine = DebugLine::Name;
    bool debugLineAfterReport = false;
    /// A line in place of, or beside, the debug line.
    std::optional<CallbackLine> line{};
    /// Reported only while the manager's `reportLoadFail` is set.
    bool gatedByReportLoadFail = false;
    /// `Set`: the ad was watched; `HandOver`: a watched ad's reward goes to the reward listener, once.
    Completion completion = Completion::None;
    Follow follow = Follow::None;
    std::string then{};
};

/// Everything that makes one bridged manager class what it is.
struct BridgedManagerDescriptor {
    BridgedNetwork network{};
    ADSDKType type = ADSDKType::None;
    ::ADStyle style = ::ADStyle::None;
    /// The `AppName` argument of `bind`.
    std::string appName{};
    /// The settings whose values the manager holds before the ad network table sets its own; null: empty.
    std::string AdNetworkSettings::*defaultAppKey = nullptr;
    std::string AdNetworkSettings::*defaultPosId = nullptr;
    /// Written after a successful `bind`.
    std::optional<LogLine> initLog{};
    PlacementCalls calls{};
    std::vector<CallbackRow> callbacks{};
};
