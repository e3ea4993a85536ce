/*
 * Runs an animation state machine on a clock. Advance moves the time in the current state, fires
 * the clip events passed and then tests the transitions, unless nothing they depend on has
 * changed. Entering a state, by transition, Play or reset, increments m_entries; code that has
 * called clip event handlers compares it afterwards and stops when a handler has moved the
 * animator on. Handlers can call back into the animator, so its state is updated before they run.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// Exit reports that play other states, whose exits report in turn: past this depth a loop is assumed.
constexpr int MAX_NESTED_REPORTS = 8;
// A frame longer than this many loops of a clip fires the events of the last loops only.
constexpr long MAX_LOOPS_PER_ADVANCE = 4;

}  // namespace

void Animator::Awake() {
    ResetToDefault();
}

void Animator::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
    // The reset goes around EnterState, so the state that was playing reports no exit.
    ResetToDefault();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ResetToDefault();
}

// m_values runs parallel to the controller's Parameters, so it is rebuilt when the controller
// changes. Triggers start unset even if their default is true. The m_entries step ends an event
// walk whose handler swapped the controller.
void Animator::ResetToDefault() {
    m_values.clear();
    if (m_controller) {
        for (const AnimatorController::Parameter& parameter : m_controller->Parameters())
            m_values.push_back(parameter.kind == AnimatorParameterKind::BOOL && parameter.defaultValue);
    }
    m_state = m_controller ? m_controller->DefaultState() : -1;
    m_time = 0.0f;
    m_fresh = true;
    ++m_entries;
    OnStateEntered();
}

void Animator::OnStateEntered() {
    m_inputsChanged = true;
    m_timedExit = false;
    if (m_state < 0) return;
    // An exit time comes due by the clock alone, with no input to announce it, so one such link is
    // enough to keep Advance testing. Links from ANY_STATE count too, since they also lead out of
    // this state.
    for (const AnimatorController::Link& link : m_controller->Links()) {
        if ((link.from == m_state || link.from == AnimatorController::ANY_STATE) && link.exitTime) m_timedExit = true;
    }
}

// Returns an index into m_values, or -1 after logging why there is none; callers check for -1
// before indexing.
int Animator::Parameter(std::string_view name, AnimatorParameterKind kind) const {
    if (!m_controller) {
        Log::Warning("{}: Animator: no controller for parameter \"{}\"", Name(), name);
        return -1;
    }
    int index = m_controller->FindParameter(name);
    if (index < 0) {
        Log::Warning("{}: Animator: parameter \"{}\" does not exist", Name(), name);
        return -1;
    }
    if (m_controller->Parameters()[static_cast<size_t>(index)].kind != kind) {
        Log::Warning("{}: Animator: parameter \"{}\" is not a {}", Name(), name,
                     kind == AnimatorParameterKind::BOOL ? "bool" : "trigger");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    int index = Parameter(name, AnimatorParameterKind::TRIGGER);
    if (index >= 0) SetValue(index, true);
}

void Animator::ResetTrigger(std::string_view name) {
    int index = Parameter(name, AnimatorParameterKind::TRIGGER);
    if (index >= 0) SetValue(index, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    int index = Parameter(name, AnimatorParameterKind::BOOL);
    if (index >= 0) SetValue(index, value);
}

void Animator::SetValue(int index, bool value) {
    m_values[static_cast<size_t>(index)] = value;
    m_inputsChanged = true;
}

bool Animator::GetBool(std::string_view name) const {
    int index = Parameter(name, AnimatorParameterKind::BOOL);
    return index >= 0 && m_values[static_cast<size_t>(index)];
}

void Animator::Play(std::string_view state) {
    int index = m_controller ? m_controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("{}: Animator: no state \"{}\" to play", Name(), state);
        return;
    }
    EnterState(index, index != m_state);
}

std::string_view Animator::CurrentStateName() const {
    if (!m_controller || m_state < 0) return {};
    return m_controller->States()[static_cast<size_t>(m_state)].name;
}

float Animator::NormalizedTime() const {
    if (!m_controller || m_state < 0) return 0.0f;
    float length = m_controller->States()[static_cast<size_t>(m_state)].length;
    // A clip without length has no share to divide: it counts as 0 until the first Advance and as
    // finished after it, so exit times up to 1 then pass.
    if (length <= 0.0f) return m_fresh ? 0.0f : 1.0f;
    return m_time / length;
}

Event<>& Animator::Handlers(std::string_view function) {
    auto it = m_handlers.find(function);
    if (it == m_handlers.end()) it = m_handlers.emplace(std::string(function), std::make_unique<Event<>>()).first;
    return *it->second;
}

void Animator::AddEventHandler(std::string_view function, const Object& owner, std::function<void()> handler) {
    Handlers(function).Add(owner, std::move(handler));
}

void Animator::AddEventHandler(std::string_view function, std::function<void()> handler) {
    Handlers(function).Add(std::move(handler));
}

void Animator::RemoveEventHandlers(const Object& owner) {
    for (auto& entry : m_handlers)
        entry.second->RemoveAll(owner);
}

// The new state is fully set up before the old one's exit is reported, because a handler may call
// Play. If A is left for B and A's handler plays C, B is entered and left again inside A's report,
// and the animator ends in C.
void Animator::EnterState(int index, bool reportLeaving) {
    int left = m_state;
    m_state = index;
    m_time = 0.0f;
    m_fresh = true;
    ++m_entries;
    OnStateEntered();
    if (reportLeaving && left >= 0) ReportExit(left);
}

void Animator::ReportExit(int index) {
    const AnimatorState& state = m_controller->States()[static_cast<size_t>(index)];
    if (!state.reportsExit) return;
    // The state has already changed by now, so only the report is dropped. With eight reports
    // running the ninth is refused, which breaks the loop.
    if (m_reportDepth >= MAX_NESTED_REPORTS) {
        Log::Error("{}: Animator: state exits keep playing other states; \"{}\" is not reported", Name(), state.name);
        return;
    }
    // A copy: a handler may replace the controller that holds the name.
    const std::string report = state.exitReportName.empty() ? state.name : state.exitReportName;
    ++m_reportDepth;
    Guarded(Name(), "the exit report of state " + report, [&] { m_exited.Raise(report); });
    --m_reportDepth;
}

void Animator::Dispatch(const std::string& function) {
    auto it = m_handlers.find(function);
    // An event whose handlers were all removed keeps its map entry, so Empty is tested as well.
    // m_unhandled limits the warning to one for each name.
    if (it == m_handlers.end() || it->second->Empty()) {
        if (m_unhandled.insert(function).second)
            Log::Warning("{}: Animator: clip event \"{}\" has no handler", Name(), function);
        return;
    }
    Event<>& handlers = *it->second;
    Guarded(Name(), "clip event " + function, [&] { handlers.Raise(); });
}

void Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeStart) {
    const uint64_t entries = m_entries;
    // The span is open at from and closed at to, so an event exactly on a frame boundary fires in
    // one frame, not two. includeStart closes the start too, for events at time 0.
    auto due = [&](float at) { return (includeStart ? at >= from : at > from) && at <= to; };
    if (!state.loop || state.length <= 0.0f) {
        for (const AnimatorClipEvent& event : state.events) {
            // An event timed past the end is pulled back to it. The clock runs on beyond length,
            // so a later span no longer holds that point.
            if (!due(std::min(event.time, state.length))) continue;
            Dispatch(event.function);
            if (entries != m_entries) return;
        }
        return;
    }
    // The clock is not wrapped, so loops are counted from the state's start. With length 1, the
    // span 0.9 to 1.1 covers loops 0 and 1, and an event at 0 fires at 1.0. For 0.5 to 10.5, first
    // is max(0, 10 - 4) = 6, so loops 6 to 10 are walked.
    const long last = static_cast<long>(std::floor(to / state.length));
    const long first = std::max(static_cast<long>(std::floor(from / state.length)), last - MAX_LOOPS_PER_ADVANCE);
    for (long loop = first; loop <= last; ++loop) {
        const float start = static_cast<float>(loop) * state.length;
        for (const AnimatorClipEvent& event : state.events) {
            if (!due(start + std::min(event.time, state.length))) continue;
            Dispatch(event.function);
            if (entries != m_entries) return;
        }
    }
}

bool Animator::TakeTransition() {
    // Links are tried in the controller's order and the first open one wins. A link with neither
    // conditions nor an exit time is open at once, since all_of holds for an empty list.
    for (const AnimatorController::Link& link : m_controller->Links()) {
        if (link.from != m_state && link.from != AnimatorController::ANY_STATE) continue;
        // From any state, the state already playing is not entered again.
        if (link.from == AnimatorController::ANY_STATE && link.to == m_state) continue;
        // The exit time is a share of the clip: 0.9 on a clip of 2 seconds opens at 1.8 seconds
        // and stays open after that.
        if (link.exitTime && NormalizedTime() < *link.exitTime) continue;
        bool holds = std::all_of(link.conditions.begin(), link.conditions.end(), [&](const auto& condition) {
            return m_values[static_cast<size_t>(condition.parameter)] == condition.value;
        });
        if (!holds) continue;
        // Used triggers are cleared before EnterState, so one that an exit handler sets again
        // survives for the next test. Bools keep their values, and triggers of links not taken
        // stay set.
        for (const AnimatorController::Condition& condition : link.conditions) {
            const auto& parameter = m_controller->Parameters()[static_cast<size_t>(condition.parameter)];
            if (parameter.kind == AnimatorParameterKind::TRIGGER)
                m_values[static_cast<size_t>(condition.parameter)] = false;
        }
        // Reports even when a state links to itself, unlike Play of the current state.
        EnterState(link.to, true);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!m_controller || m_state < 0) return;
    const AnimatorState& state = m_controller->States()[static_cast<size_t>(m_state)];
    const float from = m_time;
    const bool includeStart = m_fresh;
    // The outer clamp keeps the clock from running backwards when deltaTime or the state's own
    // speed is negative.
    m_time += std::max(0.0f, deltaTime * std::max(m_speed, 0.0f) * state.speed);
    m_fresh = false;
    // Without clip events, a timed way out or an input changed since the transitions were last found closed,
    // only the clock moves: the rest of a frame would find nothing (and headless, nothing is drawn from it).
    const bool eventsDue = !state.events.empty();
    if (!eventsDue && !m_inputsChanged && !m_timedExit) return;
    // Held for the whole step: a handler may swap the controller out from under the state being played.
    std::shared_ptr<const AnimatorController> controller = m_controller;
    const uint64_t entries = m_entries;
    if (eventsDue) FireEvents(state, from, m_time, includeStart);
    // The entry made by the handler left m_inputsChanged set, so the new state's transitions are
    // tested in the next Advance.
    if (entries != m_entries || m_controller != controller) return;
    if (!m_inputsChanged && !m_timedExit) return;
    // Cleared first: a transition enters a state, which counts as a change again.
    m_inputsChanged = false;
    TakeTransition();
}

}  // namespace engine
