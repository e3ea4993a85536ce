#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/android/android_side.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/iad_manager.h"
#include "services/ads/networks/bridged_manager_descriptor.h"
#include "tests/support/engine_fixture.h"

namespace test {

constexpr std::string_view DEBUG_LINE = "from android/ios, ";

/// Stands in for a network's bridge class: bool methods answer from `answers`, every other method answers nothing,
/// and the methods in `failing` throw with a message that repeats the call's arguments, as a bridge's may.
class ScriptedBridge final : public engine::android::JavaClassSimulation {
public:
    engine::android::JavaValue CallStatic(std::string_view method,
                                          const std::vector<engine::android::JavaValue>& args) override {
        if (failing.contains(method)) {
            std::string echoed;
            for (const engine::android::JavaValue& arg : args) {
                if (const auto* text = std::get_if<std::string>(&arg)) echoed += " " + *text;
            }
            throw engine::android::AndroidJavaException(fmt::format("{} refused:{}", method, echoed));
        }
        if (auto answer = answers.find(method); answer != answers.end()) return answer->second;
        return std::monostate{};
    }

    std::map<std::string, bool, std::less<>> answers;
    std::set<std::string, std::less<>> failing;
};

/// Writes one argument of a recorded call.
struct Describe {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int32_t value) const { return std::to_string(value); }
    std::string operator()(int64_t value) const { return std::to_string(value) + "L"; }
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(const std::string& value) const { return "'" + value + "'"; }
    std::string operator()(const std::vector<std::string>& values) const {
        return fmt::format("['{}']", fmt::join(values, "', '"));
    }
    std::string operator()(const engine::android::AndroidJavaObject& value) const {
        return "<" + value.javaClass + ">";
    }
};

/// The base fields of one manager, borrowed for a check.
struct ManagerFields {
    bool& isDebug;
    bool& m_IsCompleted;
    bool& reportLoadFail;
    int& loadTimesLeft;
};

/// One manager class of a network, reached through its singleton.
struct NetworkManager {
    std::string_view name;
    int type;
    IADManager& (*instance)();
    ManagerFields (*fields)();
    const BridgedManagerDescriptor& (*descriptor)();
};

template <class T>
NetworkManager Manager(std::string_view name, int type) {
    return {name, type, []() -> IADManager& { return *T::Instance(); },
            []() -> ManagerFields {
                T& manager = *T::Instance();
                return {manager.isDebug, manager.m_IsCompleted, manager.reportLoadFail, manager.loadTimesLeft};
            },
            &T::Descriptor};
}

/// One mix of the base fields a callback row is tried with.
struct ManagerState {
    bool isDebug = false;
    bool reportLoadFail = false;
    bool completedBefore = false;
};

/// Runs `check` once for every mix of `isDebug`, `reportLoadFail` and an earlier completion, each set on
/// `manager` first and named in the trace.
template <class Check>
void ForEachManagerState(const NetworkManager& manager, Check check) {
    for (bool isDebug : {true, false}) {
        for (bool reportLoadFail : {true, false}) {
            for (bool completedBefore : {false, true}) {
                SCOPED_TRACE(fmt::format("isDebug {} reportLoadFail {} completed before {}", isDebug, reportLoadFail,
                                         completedBefore));
                ManagerFields fields = manager.fields();
                fields.isDebug = isDebug;
                fields.reportLoadFail = reportLoadFail;
                fields.m_IsCompleted = completedBefore;
                check(ManagerState{isDebug, reportLoadFail, completedBefore});
            }
        }
    }
}

/// What a callback does with the completion flag: leaves it, sets it, or hands a watched ad's reward over.
enum class Completion { None, Sets, HandsOver };

/// The manager's name and `text`, as its own log lines read.
inline std::string Named(const NetworkManager& manager, std::string_view text) {
    return fmt::format("{}{}", manager.name, text);
}

/// A fresh engine with a scripted bridge behind the network's class name on its Android side.
class NetworkTest : public EngineTest {
protected:
    /// Without `withBridge` no class stands behind the class name.
    explicit NetworkTest(std::string_view javaClass, bool withBridge = true) : m_javaClass(javaClass) {
        if (withBridge) Side().Register(m_javaClass, bridge);
    }

    static engine::android::AndroidSide& Side() { return engine::android::AndroidSide::Get(); }

    /// The manager made by its singleton, configured and bound; the calls of binding are forgotten.
    static IADManager& Bound(const NetworkManager& manager, const std::string& appKey = "key-7731",
                             const std::string& posId = "pos-5519") {
        IADManager& bound = manager.instance();
        bound.SetAPPKEY(appKey);
        bound.SetPOSID(posId);
        bound.InitSDK();
        Side().ClearCalls();
        return bound;
    }

    /// The calls on the network's class since the last clear, oldest first, as "method(arg, …)": texts quoted,
    /// the activity as "<its class>".
    std::vector<std::string> CallsMade() const {
        std::vector<std::string> calls;
        for (const engine::android::JavaCall& call : Side().Calls()) {
            if (call.javaClass != m_javaClass) continue;
            std::vector<std::string> args;
            for (const engine::android::JavaValue& arg : call.args)
                args.push_back(std::visit(Describe{}, arg));
            calls.push_back(fmt::format("{}({})", call.method, fmt::join(args, ", ")));
        }
        return calls;
    }

    /// How many times `method` was called on the network's class since the last clear.
    int CallsOf(std::string_view method) const {
        int count = 0;
        for (const engine::android::JavaCall& call : Side().Calls())
            count += call.javaClass == m_javaClass && call.method == method ? 1 : 0;
        return count;
    }

    /// The messages of `log` at exactly `level`, oldest first.
    static std::vector<std::string> Logged(const engine::LogCapture& log, engine::LogLevel level) {
        std::vector<std::string> messages;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == level) messages.push_back(entry.message);
        }
        return messages;
    }

    /// For a manager whose show goes out only with an ad loaded: unbound it answers false and calls nothing;
    /// bound it asks `has`, calls `show` only with an ad loaded, answers whether the call went out, logs a failing
    /// call with the common texts, and starts every show unwatched.
    void ExpectShowsOnlyWithAnAdLoaded(const NetworkManager& manager, const std::string& has, const std::string& show) {
        struct Case {
            std::string_view state;
            bool cached;
            /// "has" or "show": the call that fails.
            std::string_view failing;
            bool answer;
            bool showCalled;
            /// The error logged, after the manager's name; "{}" for the failing method.
            std::string_view error;
        };
        const Case cases[] = {
            {"an ad loaded", true, "", true, true, ""},
            {"nothing loaded", false, "", false, false, ""},
            {"the show call fails", true, "show", false, true, " ADShow Error:{} refused:"},
            {"the cache query fails", true, "has", false, false, "[HasCachedAll] error: {} refused:"},
        };
        IADManager& unbound = manager.instance();
        Side().ClearCalls();
        unbound.ADLoad("7", false);
        manager.fields().m_IsCompleted = true;
        EXPECT_FALSE(unbound.ADShow()) << "unbound";
        EXPECT_FALSE(unbound.HasCached());
        EXPECT_TRUE(CallsMade().empty());
        EXPECT_FALSE(manager.fields().m_IsCompleted) << "every show starts unwatched";
        IADManager& bound = Bound(manager);
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", manager.name, c.state));
            const std::string failing = c.failing == "show" ? show : c.failing == "has" ? has : "";
            bridge->answers = {{has, c.cached}};
            bridge->failing.clear();
            if (!failing.empty()) bridge->failing.insert(failing);
            manager.fields().m_IsCompleted = true;
            Side().ClearCalls();
            engine::LogCapture log;
            EXPECT_EQ(bound.ADShow(), c.answer);
            std::vector<std::string> calls{has + "()"};
            if (c.showCalled) calls.push_back(show + "()");
            EXPECT_EQ(CallsMade(), calls);
            EXPECT_EQ(Logged(log, engine::LogLevel::ERROR),
                      c.error.empty()
                          ? std::vector<std::string>{}
                          : std::vector<std::string>{Named(manager, fmt::format(fmt::runtime(c.error), failing))});
            EXPECT_FALSE(manager.fields().m_IsCompleted);
        }
        bridge->failing.clear();
    }

    /// The bridge's `load` calls after a fresh load, after each of five retries, then after a fresh load again;
    /// the try of the last retry is logged.
    std::vector<int> LoadCallsThroughTheBudget(const NetworkManager& manager, std::string_view load) {
        IADManager& bound = Bound(manager);
        engine::LogCapture log;
        std::vector<int> counts;
        bound.ADLoad("2", false);
        counts.push_back(CallsOf(load));
        for (int retry = 0; retry < 5; ++retry) {
            bound.ADLoad("UUID", true);
            counts.push_back(CallsOf(load));
        }
        EXPECT_TRUE(log.Contains(fmt::format("ADLoad Times:1 Name:{}", manager.name), engine::LogLevel::INFO));
        bound.ADLoad("UUID", false);
        counts.push_back(CallsOf(load));
        return counts;
    }

    std::shared_ptr<ScriptedBridge> bridge = std::make_shared<ScriptedBridge>();

private:
    std::string m_javaClass;
};

/// How the scene below logs one event of the facade.
inline std::string Report(std::string_view event, int type, std::string_view message) {
    return fmt::format("[report] {} {} '{}'", event, type, message);
}

/// A network's scripted bridge with a started facade and reward listener in the scene. Every event the facade raises is
/// logged as "[report] <event> <type> '<message>'", so that a capture shows reports and debug lines in order.
class NetworkSceneTest : public NetworkTest {
protected:
    explicit NetworkSceneTest(std::string_view javaClass) : NetworkTest(javaClass) {
        ADMgr& ads = Create("ADMgr").AddComponent<ADMgr>();
        Record(ads.OnADLoadOk, "OnADLoadOk");
        Record(ads.OnADLoadFail, "OnADLoadFail");
        Record(ads.OnADShow, "OnADShow");
        Record(ads.OnADClose, "OnADClose");
        Record(ads.OnADComplete, "OnADComplete");
        Record(ads.OnADClicked, "OnADClicked");
        Record(ads.OnADSkiped, "OnADSkiped");
        Create("ADMgrListener").AddComponent<ADMgrListener>();
        Step();
    }

    /// The reports and the callbacks' debug lines in `log`, in order; `bridgeText` is what the bridge sent.
    static std::vector<std::string> Lines(const engine::LogCapture& log, std::string_view bridgeText) {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            const std::string& message = entry.message;
            if (message.starts_with("[report] ") || message.starts_with(DEBUG_LINE) || message == bridgeText)
                lines.push_back(message);
        }
        return lines;
    }

    /// Delivers one callback message from the bridge.
    void Send(const NetworkManager& manager, std::string_view callback, std::string_view text = "") {
        Side().SendMessage(std::string(manager.name), std::string(callback), std::string(text));
        Step();
    }

    static std::deque<ADSDKType>& Rewards() { return ADMgrListener::Instance()->rewardQueue; }

    /// The completion flag and the reward queue after a row of `completion` ran on a manager whose flag was
    /// `completedBefore`.
    static void ExpectCompletion(const NetworkManager& manager, Completion completion, bool completedBefore) {
        const bool completed = manager.fields().m_IsCompleted;
        switch (completion) {
            case Completion::None:
                EXPECT_EQ(completed, completedBefore);
                EXPECT_TRUE(Rewards().empty());
                break;
            case Completion::Sets:
                EXPECT_TRUE(completed);
                EXPECT_TRUE(Rewards().empty());
                break;
            case Completion::HandsOver:
                EXPECT_FALSE(completed);
                EXPECT_EQ(Rewards(), completedBefore ? std::deque<ADSDKType>{static_cast<ADSDKType>(manager.type)}
                                                     : std::deque<ADSDKType>{});
                break;
        }
    }

private:
    static void Record(ADMgr::AdEvent& event, std::string_view name) {
        event.Add([name](ADSDKType type, const std::string& message) {
            engine::Log::Info("{}", Report(name, static_cast<int>(type), message));
        });
    }
};

}  // namespace test
