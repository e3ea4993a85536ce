/*
 * Holds the simulated Java classes and the message queue of the current engine. Calls from the
 * game find their simulation here and run at once, while messages back to the game only join the
 * queue. Each poll first delivers what was queued before it, then ticks the simulations with
 * unscaled time, so a message sent from a tick waits for the next poll. Delivery searches the
 * loaded scenes by name and offers the message to that object's receivers until one takes it.
 */
#include "engine/android/android_side.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/android/message_receiver.h"
#include "engine/android/simulated_activity.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::android {
namespace {

// Depth first, a parent before its children. With `activeOnly` an inactive object ends the search
// of its whole subtree. A dead object is not matched itself, but its children are still looked at.
SceneObject* FindNamed(SceneObject& object, std::string_view name, bool activeOnly) {
    if (activeOnly && !object.IsActiveInHierarchy()) return nullptr;
    if (object.IsAlive() && object.Name() == name) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindNamed(object.Child(i), name, activeOnly)) return found;
    }
    return nullptr;
}

/// The object named exactly `name` in any loaded scene, the kept one included; an active one before an inactive.
SceneObject* FindReceiverObject(std::string_view name) {
    SceneManager& scenes = SceneManager::Get();
    // Two full passes, so an active object in the last scene wins over an inactive one in the
    // first. The second pass accepts either kind.
    for (bool activeOnly : {true, false}) {
        for (size_t s = 0; s < scenes.SceneCount(); ++s) {
            Scene& scene = scenes.GetSceneAt(s);
            if (!scene.IsLoaded()) continue;
            for (size_t r = 0; r < scene.RootCount(); ++r) {
                if (SceneObject* found = FindNamed(scene.Root(r), name, activeOnly)) return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

JavaValue JavaClassSimulation::Call(std::string_view method, const std::vector<JavaValue>&) {
    throw AndroidJavaException(fmt::format("no instance method {}", method));
}

AndroidSide::AndroidSide() {
    Register(std::string(ACTIVITY_CLASS), std::make_shared<SimulatedActivity>());
}

AndroidSide& AndroidSide::Get() {
    return Engine::Current().GetOrAddSystem<AndroidSide>();
}

void AndroidSide::Register(std::string javaClass, std::shared_ptr<JavaClassSimulation> simulation) {
    auto it = std::find_if(m_classes.begin(), m_classes.end(),
                           [&](const Registration& registration) { return registration.javaClass == javaClass; });
    if (!simulation) {
        // Nothing behind a class is a class that is not there, not one to tick.
        if (it != m_classes.end()) m_classes.erase(it);
        return;
    }
    // A replacement keeps the class's place in the list, and with it its turn in the tick order.
    if (it != m_classes.end()) {
        it->simulation = std::move(simulation);
        return;
    }
    m_classes.push_back({std::move(javaClass), std::move(simulation)});
}

// The pointer is borrowed from the registration: replacing or removing the class may destroy the
// simulation, so don't keep it across a `Register`.
JavaClassSimulation* AndroidSide::Find(std::string_view javaClass) const {
    for (const Registration& registration : m_classes) {
        if (registration.javaClass == javaClass) return registration.simulation.get();
    }
    return nullptr;
}

void AndroidSide::SendMessage(std::string objectName, std::string method, std::string text) {
    m_queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void AndroidSide::PollInput() {
    // Taken out first: what the receivers send while these are delivered waits for the next frame.
    std::vector<Message> due;
    due.swap(m_queue);
    for (const Message& message : due)
        Deliver(message);
    const float realDelta = Time::unscaledDeltaTime();
    // A copy: a simulation may register another while it ticks.
    std::vector<Registration> classes = m_classes;
    // The copied shared pointers also keep a simulation alive when another one replaces or removes
    // it during this loop. It still gets this frame's tick, and a newcomer gets its first one on
    // the next frame.
    for (const Registration& registration : classes) {
        Guarded(registration.javaClass, "Tick", [&] { registration.simulation->Tick(realDelta); });
    }
}

void AndroidSide::Deliver(const Message& message) {
    // The name is resolved on delivery, not on sending, so the object may have appeared or been
    // renamed in between.
    SceneObject* object = FindReceiverObject(message.objectName);
    if (!object) {
        Log::Warning("Android message {} for {}: there is no scene object of that name", Log::Excerpt(message.method),
                     Log::Excerpt(message.objectName));
        return;
    }
    std::vector<Component*> components;
    object->GetComponents(components);
    const std::string who = Log::Excerpt(message.objectName);
    for (Component* component : components) {
        auto* receiver = dynamic_cast<MessageReceiver*>(component);
        // The list was taken before any receiver ran, and an earlier one that declined may have
        // destroyed a later component.
        if (!receiver || !component->IsAlive()) continue;
        // A receiver that throws knew the method: the message ends there, logged.
        bool handled = true;
        Guarded(who, Log::Excerpt(message.method),
                [&] { handled = receiver->ReceiveMessage(message.method, message.text); });
        if (handled) return;
    }
    Log::Warning("Android message {} for {}: no component there takes it", Log::Excerpt(message.method),
                 Log::Excerpt(message.objectName));
}

}  // namespace engine::android
