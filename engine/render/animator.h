#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/animator_controller.h"

namespace engine {

template <class T>
class ComponentList;

/// Plays the states of an `AnimatorController`: advances the current state's clip in the animation phase of the
/// frame, calls the handlers registered for the clip's events, follows transitions on triggers, bools and exit
/// times, and reports every state it leaves (`StateExited`). Deactivating its object resets it to the default
/// state with the parameters' defaults. A state with no clip events and no timed way out costs only its clock
/// until a parameter is set or a state is played.
class Animator final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts in the controller's default state; none stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller.get(); }

    /// Playback speed of every state (multiplies the state's own speed); below 0 counts as 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Whether clips run on unscaled time (they stand still at time scale 0 otherwise).
    bool UsesUnscaledTime() const { return m_unscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

    /// Unknown parameters, and parameters of the other kind, are logged and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Jumps to the start of `state` now. Leaving another state reports it; playing the current state restarts
    /// it without a report. Safe from inside event handlers and exit reports. An unknown state is logged.
    void Play(std::string_view state);
    /// Empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// Seconds into the current state's clip (past its length for a clip that has ended).
    float StateTime() const { return m_time; }
    /// Share of the current clip played: 1 at its end, counting on past 1 (loops add 1 each).
    float NormalizedTime() const;

    /// Calls `owner.member` for every clip event named `function`, while `owner` lives.
    template <class T>
    requires std::derived_from<T, Object>
    void AddEventHandler(std::string_view function, T& owner, void (T::*member)()) {
        Handlers(function).Add(owner, member);
    }
    /// Calls `handler` for every clip event named `function`, while `owner` lives.
    void AddEventHandler(std::string_view function, const Object& owner, std::function<void()> handler);
    /// Calls `handler` for every clip event named `function`.
    void AddEventHandler(std::string_view function, std::function<void()> handler);
    void RemoveEventHandlers(const Object& owner);

    /// Raised with the state's report name whenever a state that reports is left (by a transition or `Play`).
    Event<const std::string&>& StateExited() { return m_exited; }

    /// Moves the current clip on by `deltaTime` seconds: clip events passed on the way fire, then at most one
    /// transition is taken. The render system calls it in the animation phase.
    void Advance(float deltaTime);

private:
    friend class ComponentList<Animator>;

    Event<>& Handlers(std::string_view function);
    void ResetToDefault();
    /// Notes what the transitions depend on in the state just entered.
    void OnStateEntered();
    void SetValue(int index, bool value);
    void EnterState(int index, bool reportLeaving);
    void ReportExit(int index);
    void FireEvents(const AnimatorState& state, float from, float to, bool includeStart);
    void Dispatch(const std::string& function);
    bool TakeTransition();
    int Parameter(std::string_view name, AnimatorParameterKind kind) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<bool> m_values;
    std::map<std::string, std::unique_ptr<Event<>>, std::less<>> m_handlers;
    std::set<std::string, std::less<>> m_unhandled;  // event names already reported as having no handler
    Event<const std::string&> m_exited;
    int m_state = -1;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    uint64_t m_entries = 0;  // counts state entries, so a walk can tell a handler moved the animator on
    int m_reportDepth = 0;
    bool m_fresh = true;  // nothing played yet in this state: events at time 0 are still due
    bool m_unscaledTime = false;
    bool m_inputsChanged = true;  // a parameter set or a state entered since the transitions were last tested
    bool m_timedExit = false;     // the current state has a transition with an exit time, tested every frame
    int m_listSlot = -1;
};

}  // namespace engine
