/*
 * Carries out what a manager's descriptor says: it turns load, show, close and cache queries into
 * static calls on the network's Java bridge class, and the bridge's callbacks into reports to the
 * ad facade. InitSDK has to bind `bridge` first; until then the other calls return without
 * touching Java. Outgoing calls run through Guarded, which logs a Java exception, and Call, which
 * builds the argument list. Callbacks enter at Receive, which finds the row by name and lets Run
 * work through it. The completion flag, borrowed by reference from the manager, links one callback
 * to a later one.
 */
#include "services/ads/networks/ad_bridge_link.h"

#include <cassert>
#include <span>
#include <variant>
#include <vector>

#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/iad_manager.h"

namespace {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaException;
using engine::android::AndroidJavaObject;

constexpr std::string_view DEBUG_LINE_PREFIX = "from android/ios, ";
constexpr std::string_view NO_ACTIVITY = "no current activity";
// Ends the recursion of CallWith at compile time. Each further argument multiplies the
// instantiations by the four types of BridgeValue: with 3 there are 1 + 4 + 16 + 64 = 85 for each
// result type, so raise it with care.
constexpr size_t MAX_BRIDGE_ARGS = 3;

using BridgeValue = std::variant<int32_t, bool, std::string, AndroidJavaObject>;

// The bridge class takes typed arguments, a descriptor lists them at run time: each one is unwrapped in turn.
template <class R, class... Done>
R CallWith(const AndroidJavaClass& bridge, std::string_view method, std::span<const BridgeValue> rest,
           const Done&... done) {
    // At the limit the visiting branch is not compiled at all, which is what stops the templates.
    // The throw covers builds without asserts: the call fails with a log line instead of going out
    // with arguments dropped.
    if constexpr (sizeof...(Done) == MAX_BRIDGE_ARGS) {
        assert(rest.empty() && "a bridge call with more arguments than MAX_BRIDGE_ARGS");
        if (!rest.empty()) throw AndroidJavaException(std::string(method) + ": too many arguments");
        return bridge.CallStatic<R>(method, done...);
    } else {
        if (rest.empty()) return bridge.CallStatic<R>(method, done...);
        // Each visit moves the front value, now with its real type, to the end of `done`. For an
        // activity and a key, the first step adds the object, the second the string, and the third
        // finds `rest` empty and makes the call.
        return std::visit(
            [&](const auto& value) -> R { return CallWith<R>(bridge, method, rest.subspan(1), done..., value); },
            rest.front());
    }
}

// What only some calls have at hand: the bind call brings the activity, the load call the user id.
// Elsewhere both stay at their defaults, so a UserId argument is sent as an empty string and an
// Activity argument throws.
struct CallInputs {
    const AndroidJavaObject* activity = nullptr;
    std::string_view userId{};
};

// Values are gathered in the order of `call.args`, which has to be the parameter order of the Java
// method. It may throw, so its callers in this class run it inside Guarded.
template <class R>
R Call(const AndroidJavaClass& bridge, const BridgeCall& call, const ADBridgeLink& link,
       const BridgedManagerView& manager, const CallInputs& inputs) {
    std::vector<BridgeValue> values;
    for (const BridgeArg& arg : call.args) {
        switch (arg.kind) {
            case BridgeArg::Kind::Activity:
                assert(inputs.activity && "only the bind call takes the activity");
                if (!inputs.activity) throw AndroidJavaException(call.method + ": no activity at hand");
                values.emplace_back(*inputs.activity);
                break;
            case BridgeArg::Kind::AppKey:
                values.emplace_back(link.appKey);
                break;
            case BridgeArg::Kind::AppName:
                values.emplace_back(manager.descriptor.appName);
                break;
            case BridgeArg::Kind::PosId:
                values.emplace_back(link.posId);
                break;
            case BridgeArg::Kind::UserId:
                values.emplace_back(std::string(inputs.userId));
                break;
            case BridgeArg::Kind::Int:
                values.emplace_back(arg.number);
                break;
            case BridgeArg::Kind::Text:
                values.emplace_back(arg.text);
                break;
            case BridgeArg::Kind::Bool:
                // A Bool argument travels in the `number` field: 0 is false, any other number is
                // true.
                values.emplace_back(arg.number != 0);
                break;
        }
    }
    return CallWith<R>(bridge, call.method, values);
}

// The first row with the name wins, so a second row of the same name is never reached. The pointer
// leads into the descriptor and is null for an unknown name.
const CallbackRow* FindRow(const BridgedManagerDescriptor& descriptor, std::string_view name) {
    for (const CallbackRow& row : descriptor.callbacks) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace

// Only AndroidJavaException is caught; other exceptions pass through. False means that the call
// threw, not that it answered false, so callers that need the answer store it in a variable of
// their own that starts as false.
template <class F>
bool ADBridgeLink::Guarded(const BridgedManagerView& manager, const FailureText& failure, F&& call) const {
    try {
        call();
        return true;
    } catch (const AndroidJavaException& e) {
        LogFailure(manager, failure, e.what());
        return false;
    }
}

void ADBridgeLink::InitSDK(const BridgedManagerView& manager) {
    const BridgedNetwork& network = manager.descriptor.network;
    std::optional<AndroidJavaObject> activity;
    // Obtaining the activity is guarded too: its failure would otherwise end the facade's reading of the table.
    if (!Guarded(manager, network.initFailure, [&] { activity = engine::android::CurrentActivity(); })) return;
    // An empty result throws nothing, so Guarded has logged nothing yet.
    if (!activity) {
        LogFailure(manager, network.initFailure, NO_ACTIVITY);
        return;
    }
    try {
        // `emplace` drops an earlier handle before it builds the new one. When the constructor
        // throws, `bridge` is left empty and the manager counts as unbound.
        bridge.emplace(network.javaClass);
    } catch (const AndroidJavaException& e) {
        if (network.missingClass) {
            Write(manager, *network.missingClass);
        } else {
            LogFailure(manager, network.initFailure, e.what());
        }
        return;
    }
    // The handle is kept: a failing enableDebug or bind leaves the manager bound.
    const bool bound = Guarded(manager, network.initFailure, [&] {
        // With `isDebug` off, WhileDebug makes no call, while Always still calls and passes false
        // twice. A throw here skips the bind call below, as both share one guard.
        switch (network.debugSwitch) {
            case BridgedNetwork::DebugSwitch::None:
                break;
            case BridgedNetwork::DebugSwitch::WhileDebug:
                if (manager.isDebug) bridge->CallStatic("enableDebug", true, true);
                break;
            case BridgedNetwork::DebugSwitch::Always:
                bridge->CallStatic("enableDebug", manager.isDebug, manager.isDebug);
                break;
        }
        Call<void>(*bridge, network.bind, *this, manager, {.activity = &*activity});
    });
    if (bound && manager.descriptor.initLog) Write(manager, *manager.descriptor.initLog);
}

// Copies the texts as they are now, so a later change to the settings does not reach this link. A
// null member pointer leaves the present text alone.
void ADBridgeLink::SetDefaults(const BridgedManagerDescriptor& descriptor) {
    const AdNetworkSettings& settings = AdNetworkSettings::Instance();
    if (descriptor.defaultAppKey) appKey = settings.*descriptor.defaultAppKey;
    if (descriptor.defaultPosId) posId = settings.*descriptor.defaultPosId;
}

void ADBridgeLink::LogLoad(const BridgedManagerView& manager) const {
    LogLoadAt(manager, PlacementCalls::LoadLogAt::BeforeBudget);
}

// `loadTimesLeft` is a copy in the view, so the view must be made after the budget is stepped.
// With the base's default of 5, a fresh load comes in with 5 and retries with 4, 3, 2 and 1; the
// fifth retry comes in with 0 and stops here, which makes five loads at most.
void ADBridgeLink::Load(const BridgedManagerView& manager, const std::string& userId) {
    const PlacementCalls& calls = manager.descriptor.calls;
    if (manager.loadTimesLeft < 1) return;
    // These lines are written even if the load then stops for want of a bridge or a placement id;
    // WithCall lines are written only right before the call.
    LogLoadAt(manager, PlacementCalls::LoadLogAt::WithTries);
    if (!bridge) {
        if (calls.unboundLog) Write(manager, *calls.unboundLog);
        return;
    }
    if (!calls.load) return;
    if (calls.loadNeedsPosId && posId.empty()) {
        engine::Log::Warning("{}: no placement id is set; nothing is loaded", manager.name);
        return;
    }
    LogLoadAt(manager, PlacementCalls::LoadLogAt::WithCall);
    Guarded(manager, calls.loadFailure, [&] { Call<void>(*bridge, *calls.load, *this, manager, {.userId = userId}); });
}

void ADBridgeLink::LogShow(const BridgedManagerView& manager) const {
    if (manager.descriptor.calls.showLog) Write(manager, *manager.descriptor.calls.showLog);
}

bool ADBridgeLink::Show(const BridgedManagerView& manager) {
    const PlacementCalls& calls = manager.descriptor.calls;
    if (!bridge) {
        if (calls.unboundLog) Write(manager, *calls.unboundLog);
        return false;
    }
    if (!calls.show) return false;
    // Has also answers false when its query failed or the descriptor has no `has` call, and that
    // counts as nothing cached too. Under Show the query is skipped and the bridge decides.
    if (calls.nothingCached != PlacementCalls::WhenNothingCached::Show && !Has(manager)) {
        // The load goes through the manager and not straight to Load, with `retry` false, so that
        // the try budget is refilled. This show still answers false; the new ad needs another
        // show.
        if (calls.nothingCached == PlacementCalls::WhenNothingCached::Load)
            manager.manager.ADLoad(calls.nothingCachedUserId, false);
        return false;
    }
    bool shown = false;
    const bool answered = Guarded(manager, calls.showFailure, [&] {
        // Either the bridge's own bool is the answer, or a call that returned without an exception
        // counts as shown.
        if (calls.showAnswer == PlacementCalls::ShowAnswer::Bridge) {
            shown = Call<bool>(*bridge, *calls.show, *this, manager, {});
        } else {
            Call<void>(*bridge, *calls.show, *this, manager, {});
            shown = true;
        }
    });
    // A call that threw has its failure line already and gets no result line.
    if (answered && calls.logsShowResult) engine::Log::Info("{}", shown ? "True" : "False");
    return shown;
}

void ADBridgeLink::Close(const BridgedManagerView& manager) {
    const PlacementCalls& calls = manager.descriptor.calls;
    if (!calls.close || !bridge) return;
    Guarded(manager, calls.closeFailure, [&] { Call<void>(*bridge, *calls.close, *this, manager, {}); });
}

// False has four causes: no bridge, no `has` call, a call that threw, or the bridge's own no.
bool ADBridgeLink::Has(const BridgedManagerView& manager) {
    const PlacementCalls& calls = manager.descriptor.calls;
    if (!bridge || !calls.has) return false;
    bool cached = false;
    Guarded(manager, calls.hasFailure, [&] { cached = Call<bool>(*bridge, *calls.has, *this, manager, {}); });
    return cached;
}

bool ADBridgeLink::Receive(const BridgedManagerView& manager, std::string_view method, const std::string& text) {
    const CallbackRow* row = FindRow(manager.descriptor, method);
    if (!row) return false;
    Run(manager, *row, text);
    return true;
}

// The order is fixed: lines before the report, the report, lines after it, the completion flag,
// the follow-up, then the next row. As HandOver clears the flag before Follow runs, a row that has
// both HandOver and ReloadUnlessCompleted will reload.
void ADBridgeLink::Run(const BridgedManagerView& manager, const CallbackRow& row, const std::string& text) {
    if (!row.debugLineAfterReport) WriteDebugLine(manager, row, text);
    if (row.line && !row.line->afterReport) WriteLine(manager, *row.line, text);
    // Only a gated row with `reportLoadFail` off loses its report; its log lines, completion and
    // follow-up still run. A fixed `message` replaces the bridge's text, which is otherwise masked
    // first.
    if (row.trigger && (manager.reportLoadFail || !row.gatedByReportLoadFail)) {
        if (ADMgr* ads = ADMgr::Instance())
            (ads->*row.trigger)(manager.descriptor.type, row.message.value_or(Masked(text)));
    }
    if (row.debugLineAfterReport) WriteDebugLine(manager, row, text);
    if (row.line && row.line->afterReport) WriteLine(manager, *row.line, text);
    switch (row.completion) {
        case CallbackRow::Completion::None:
            break;
        case CallbackRow::Completion::Set:
            manager.m_IsCompleted = true;
            break;
        case CallbackRow::Completion::HandOver:
            // A reward needs an earlier Set. Complete then close requests one and clears the flag,
            // so a second close requests none.
            if (!manager.m_IsCompleted) break;
            if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(manager.descriptor.type);
            manager.m_IsCompleted = false;
            break;
    }
    Follow(manager, row.follow);
    if (row.then.empty()) return;
    const CallbackRow* next = FindRow(manager.descriptor, row.then);
    // Chains of `then` must come to an end: an unknown name or a row naming itself stops here, but
    // a ring of several rows is not detected.
    assert(next && next != &row && "a callback row goes on to another row of the same manager");
    if (next && next != &row) Run(manager, *next, text);
}

void ADBridgeLink::Follow(const BridgedManagerView& manager, CallbackRow::Follow follow) {
    switch (follow) {
        case CallbackRow::Follow::None:
            return;
        case CallbackRow::Follow::EndRequest:
        case CallbackRow::Follow::EndRequestAndReload:
            // The close report goes out before any reload, so the old request ends before the new
            // load starts.
            if (ADMgr* ads = ADMgr::Instance())
                ads->TriggerADClose(manager.descriptor.type, std::string(CallbackRow::SHOW_FAILED));
            if (follow == CallbackRow::Follow::EndRequestAndReload)
                manager.manager.ADLoad(std::string(ADMgr::DEFAULT_USER), false);
            return;
        case CallbackRow::Follow::ReloadUnlessCompleted:
            if (!manager.m_IsCompleted) manager.manager.ADLoad("", false);
            return;
    }
}

void ADBridgeLink::WriteDebugLine(const BridgedManagerView& manager, const CallbackRow& row,
                                  const std::string& text) const {
    if (!manager.isDebug) return;
    switch (row.debugLine) {
        case CallbackRow::DebugLine::None:
            break;
        case CallbackRow::DebugLine::Name:
            engine::Log::Info("{}{}", DEBUG_LINE_PREFIX, row.name);
            break;
        case CallbackRow::DebugLine::Message:
            engine::Log::Info("{}", engine::Log::Excerpt(Masked(text)));
            break;
    }
}

void ADBridgeLink::LogFailure(const BridgedManagerView& manager, const FailureText& failure,
                              std::string_view message) const {
    const std::string_view name = failure.named ? std::string_view(manager.name) : std::string_view();
    // Masking works on the whole text, before Excerpt, so that a key is still in one piece when it
    // is looked for.
    engine::Log::Write(failure.level, fmt::format("{}{}{}", name, failure.text, engine::Log::Excerpt(Masked(message))));
}

void ADBridgeLink::Write(const BridgedManagerView& manager, const LogLine& line) const {
    const std::string_view name = line.named ? std::string_view(manager.name) : std::string_view();
    // Nothing is put between name and text, so a text that follows a name brings its own space, as
    // " loadAd" does.
    engine::Log::Write(line.level, fmt::format("{}{}", name, line.text));
}

void ADBridgeLink::LogLoadAt(const BridgedManagerView& manager, PlacementCalls::LoadLogAt at) const {
    for (const PlacementCalls::LoadLog& log : manager.descriptor.calls.loadLogs) {
        if (log.at == at) Write(manager, log.line);
    }
}

void ADBridgeLink::WriteLine(const BridgedManagerView& manager, const CallbackLine& line,
                             const std::string& text) const {
    if (line.debugOnly && !manager.isDebug) return;
    const std::string_view name = line.named ? std::string_view(manager.name) : std::string_view();
    const std::string message = line.withMessage ? engine::Log::Excerpt(Masked(text)) : std::string();
    engine::Log::Write(line.level, fmt::format("{}{}{}", name, line.text, message));
}

// Looks for the key and id held at this moment; the id is searched for in the result of the first
// pass.
std::string ADBridgeLink::Masked(std::string_view text) const {
    return engine::Log::Masked(engine::Log::Masked(text, appKey, "<appKey>"), posId, "<posId>");
}
