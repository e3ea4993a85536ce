#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_value.h"
#include "engine/core/system.h"

namespace engine::android {

/// What the desktop puts behind one Java class: it answers the class's static calls, and the instance calls on
/// objects of the class, and may send messages back through `AndroidSide::SendMessage` (never from inside a
/// call's answer path into the game).
class JavaClassSimulation {
public:
    virtual ~JavaClassSimulation() = default;
    /// Answers static `method`; throws `AndroidJavaException` for a method the class does not have.
    virtual JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& args) = 0;
    /// Answers instance `method`; the default has none and throws `AndroidJavaException`.
    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& args);
    /// Once per frame, with the real seconds since the last frame (timed outcomes do not stop with the game).
    virtual void Tick(float realDelta) { (void)realDelta; }
};

/// One static or instance call as the Android side saw it.
struct JavaCall {
    std::string javaClass;
    std::string method;
    std::vector<JavaValue> args;
};

/// Whether the engine has a current activity, none, or fails when asked for it.
enum class ActivityState { Present, Absent, Throwing };

/// The Android side of the current engine: the simulated Java classes, the current activity, the log of every
/// call and the queue of messages back to the game. Messages sent during a frame are delivered at the start of
/// the next one, in the order they were sent. The activity's class starts with a `SimulatedActivity` behind it.
class AndroidSide final : public System {
public:
    /// The class of the current activity's handle.
    static constexpr std::string_view ACTIVITY_CLASS = "com.unity3d.player.UnityActivity";

    /// The Android side of the current engine (added on first use).
    static AndroidSide& Get();

    AndroidSide();

    void SetActivity(ActivityState state) { m_activity = state; }
    ActivityState Activity() const { return m_activity; }

    /// Puts `simulation` behind `javaClass`, replacing any earlier one; null takes the class away.
    void Register(std::string javaClass, std::shared_ptr<JavaClassSimulation> simulation);
    /// The simulation behind `javaClass`, or null.
    JavaClassSimulation* Find(std::string_view javaClass) const;

    /// Queues a message for the scene object named `objectName`.
    void SendMessage(std::string objectName, std::string method, std::string text);

    /// Every call since the last `ClearCalls`, oldest first.
    const std::vector<JavaCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    /// Records a call (the class handle does, before the simulation answers).
    void RecordCall(JavaCall call) { m_calls.push_back(std::move(call)); }

    void PollInput() override;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    struct Registration {
        std::string javaClass;
        std::shared_ptr<JavaClassSimulation> simulation;
    };

    void Deliver(const Message& message);

    ActivityState m_activity = ActivityState::Present;
    std::vector<Registration> m_classes;
    std::vector<JavaCall> m_calls;
    std::vector<Message> m_queue;
};

}  // namespace engine::android
