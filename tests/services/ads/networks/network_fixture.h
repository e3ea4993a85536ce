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

private:
    static void Record(ADMgr::AdEvent& event, std::string_view name) {
        event.Add([name](ADSDKType type, const std::string& message) {
            engine::Log::Info("{}", Report(name, static_cast<int>(type), message));
        });
    }
};

}  // namespace test
