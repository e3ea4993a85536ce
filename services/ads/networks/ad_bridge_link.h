#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/android/android_java_class.h"
#include "services/ads/networks/bridged_manager_descriptor.h"

class IADManager;

/// What the shared code borrows of one manager for one call.
struct BridgedManagerView {
    const BridgedManagerDescriptor& descriptor;
    /// The manager itself, for the loads its callbacks and its show start.
    IADManager& manager;
    const std::string& name;
    bool isDebug;
    bool reportLoadFail;
    int loadTimesLeft;
    bool& m_IsCompleted;
};

/// The bridge side of one manager of a network with an Android bridge: its keys, its handle on the bridge
/// class, the contract's bridge calls and the callback pattern, all as the manager's descriptor says. Every
/// bridge call is guarded: a failure is logged and answered with false or nothing. The application key and the
/// placement id never reach a log line, nor a message handed on from the bridge.
class ADBridgeLink final {
public:
    /// Binds the bridge; a missing or failing activity leaves it unbound with a warning.
    void InitSDK(const BridgedManagerView& manager);
    /// The descriptor's keys before the ad network table's.
    void SetDefaults(const BridgedManagerDescriptor& descriptor);
    /// The load log lines that stand before the try budget is stepped.
    void LogLoad(const BridgedManagerView& manager) const;
    /// After the try budget: the load call, while a try is left and the bridge is bound.
    void Load(const BridgedManagerView& manager, const std::string& userId);
    /// The show log line, before the completion flag is cleared.
    void LogShow(const BridgedManagerView& manager) const;
    bool Show(const BridgedManagerView& manager);
    void Close(const BridgedManagerView& manager);
    /// The answer of the descriptor's `has` call; false without one.
    bool Has(const BridgedManagerView& manager);
    /// Runs the callback row named `method` with the bridge's text; false when the descriptor has none.
    bool Receive(const BridgedManagerView& manager, std::string_view method, const std::string& text);

    std::string appKey;
    std::string posId;
    std::optional<engine::android::AndroidJavaClass> bridge;

private:
    template <class F>
    bool Guarded(const BridgedManagerView& manager, const FailureText& failure, F&& call) const;
    void LogFailure(const BridgedManagerView& manager, const FailureText& failure, std::string_view message) const;
    void Write(const BridgedManagerView& manager, const LogLine& line) const;
    void LogLoadAt(const BridgedManagerView& manager, PlacementCalls::LoadLogAt at) const;
    void WriteLine(const BridgedManagerView& manager, const CallbackLine& line, const std::string& text) const;
    void Follow(const BridgedManagerView& manager, CallbackRow::Follow follow);
    void Run(const BridgedManagerView& manager, const CallbackRow& row, const std::string& text);
    void WriteDebugLine(const BridgedManagerView& manager, const CallbackRow& row, const std::string& text) const;
    /// `text` from the bridge with the application key and the placement id masked.
    std::string Masked(std::string_view text) const;
};
