#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_sdk_type.h"
#include "services/ads/ad_style.h"

/// One argument of a bridge call, filled in when the call is made.
struct BridgeArg {
    enum class Kind { Activity, AppKey, AppName, PosId, UserId, Int };

    Kind kind = Kind::PosId;
    int32_t number = 0;  // the value of an `Int`

    static BridgeArg Literal(int32_t value) { return {Kind::Int, value}; }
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

/// What every manager of one network shares: its bridge class and how it binds.
struct BridgedNetwork {
    enum class DebugSwitch { None, WhileDebug };

    std::string javaClass{};
    /// Made after `enableDebug`, with the current activity among its arguments.
    BridgeCall bind{};
    /// `WhileDebug`: `enableDebug`(true, true) before `bind`, in debug builds only.
    DebugSwitch debugSwitch = DebugSwitch::None;
    /// Binding failures, a missing or failing activity included.
    FailureText initFailure{};
};

/// How one manager reaches its format on the bridge. Every call is guarded; the failure texts default to the
/// common ones of all networks.
struct PlacementCalls {
    /// What `ADShow` answers when the show call went out.
    enum class ShowAnswer { Accepted, Bridge };

    std::optional<BridgeCall> load{};
    BridgeCall show{};
    ShowAnswer showAnswer = ShowAnswer::Accepted;
    /// The answer of the show call, "True" or "False", logged in every build.
    bool logsShowResult = false;
    std::optional<BridgeCall> close{};
    /// Answers whether a loaded ad is ready.
    BridgeCall has{};

    FailureText loadFailure{" ADLoad Error: ", engine::LogLevel::INFO};
    FailureText showFailure{" ADShow Error:"};
    FailureText closeFailure{" ADClose Error:"};
    FailureText hasFailure{"[HasCachedAll] error: "};
};

/// What one callback of the bridge does, in the order of the shared pattern: the debug line while `isDebug`,
/// the report to the facade, the completion bookkeeping, then the row named `then`.
struct CallbackRow {
    using Trigger = void (ADMgr::*)(ADSDKType, const std::string&);
    enum class DebugLine { None, Name, Message };
    enum class Completion { None, Set, HandOver };

    std::string name{};
    /// Null: reported to nobody.
    Trigger trigger = nullptr;
    /// None: the bridge's own text.
    std::optional<std::string> message{};
    /// `Name`: "from android/ios, " and the callback's name; `Message`: the bridge's text itself.
    DebugLine debugLine = DebugLine::Name;
    bool debugLineAfterReport = false;
    /// Reported only while the manager's `reportLoadFail` is set.
    bool gatedByReportLoadFail = false;
    /// `Set`: the ad was watched; `HandOver`: a watched ad's reward goes to the reward listener, once.
    Completion completion = Completion::None;
    std::string then{};
};

/// Everything that makes one bridged manager class what it is.
struct BridgedManagerDescriptor {
    BridgedNetwork network{};
    ADSDKType type = ADSDKType::None;
    ::ADStyle style = ::ADStyle::None;
    /// The `AppName` argument of `bind`.
    std::string appName{};
    /// Logged after the manager's name at every `ADLoad`, in every build, before the try budget.
    std::string loadLog{};
    PlacementCalls calls{};
    std::vector<CallbackRow> callbacks{};
};
