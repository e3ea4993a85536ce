/*
 * Builds a table of animation states, parameters and transitions in which transitions refer to the
 * others by index instead of by name. The adding methods return the controller so calls can be
 * chained, and bad input is logged without stopping the chain. Names are looked up at the moment a
 * transition is added, so its states and parameters must already be there. Nothing here removes or
 * reorders states or parameters, which keeps the stored indices valid.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    if (FindState(state.name) >= 0) {
        Log::Error("animator controller: state \"{}\" is defined twice", state.name);
        return *this;
    }
    if (state.length < 0.0f) {
        Log::Warning("animator controller: state \"{}\" has a negative length; it plays as 0", state.name);
        state.length = 0.0f;
    }
    // AddEvent's binary search needs the events in time order; the stable sort keeps events of
    // equal time in the order they were given.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimatorClipEvent& a, const AnimatorClipEvent& b) { return a.time < b.time; });
    m_states.push_back(std::move(state));
    // Holds for the first state only; later ones leave the default alone, including one chosen
    // through SetDefaultState.
    if (m_default < 0) m_default = 0;
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return AddState(std::move(state));
}

// The pointer goes into m_states, so it is good only until the next AddState, which may reallocate
// the vector.
AnimatorState* AnimatorController::MutableState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) {
        Log::Error("animator controller: unknown state \"{}\"", name);
        return nullptr;
    }
    return &m_states[static_cast<size_t>(index)];
}

AnimatorController& AnimatorController::AddEvent(std::string_view state, float time, std::string function) {
    if (AnimatorState* target = MutableState(state)) {
        // Finds the first event later than the new one, so equal times keep the order of adding:
        // with events at 0.2, 0.5 and 0.9, a new one at 0.5 lands between 0.5 and 0.9.
        auto later = std::upper_bound(target->events.begin(), target->events.end(), time,
                                      [](float t, const AnimatorClipEvent& event) { return t < event.time; });
        target->events.insert(later, AnimatorClipEvent{time, std::move(function)});
    }
    return *this;
}

AnimatorController& AnimatorController::SetExitReport(std::string_view state, bool reports, std::string name) {
    if (AnimatorState* target = MutableState(state)) {
        target->reportsExit = reports;
        target->exitReportName = std::move(name);
    }
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.exitTime = exitTime;
    return AddTransition(std::move(transition));
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterKind kind, bool defaultValue) {
    if (FindParameter(name) >= 0) {
        Log::Error("animator controller: parameter \"{}\" is defined twice", name);
        return *this;
    }
    m_parameters.push_back({std::move(name), kind, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterKind::TRIGGER, false);
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterKind::BOOL, defaultValue);
}

// The link is built locally and stored only at the end, so an early return leaves m_links
// untouched.
AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    Link link;
    link.from = transition.from.empty() ? ANY_STATE : FindState(transition.from);
    link.to = FindState(transition.to);
    // FindState's -1 for an unknown name equals ANY_STATE, so a misspelt origin would pass as "any
    // state" without the check that the name is empty.
    if ((!transition.from.empty() && link.from < 0) || link.to < 0) {
        Log::Error("animator controller: transition \"{}\" → \"{}\" names an unknown state", transition.from,
                   transition.to);
        return *this;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        int parameter = FindParameter(condition.parameter);
        if (parameter < 0) {
            Log::Error("animator controller: transition \"{}\" → \"{}\" names an unknown parameter \"{}\"",
                       transition.from, transition.to, condition.parameter);
            return *this;
        }
        link.conditions.push_back({parameter, condition.value});
    }
    link.exitTime = transition.exitTime;
    // Only a missing exit time is filled in; an explicit 0 stays 0.
    if (link.conditions.empty() && !link.exitTime) link.exitTime = 1.0f;
    if (link.from == ANY_STATE) {
        // Inserting before the first link with a state of its own keeps the any-state links in
        // front and in order: adding any-state C to [any A, own B] gives [any A, any C, own B].
        auto firstOwn = std::find_if(m_links.begin(), m_links.end(), [](const Link& l) { return l.from != ANY_STATE; });
        m_links.insert(firstOwn, std::move(link));
    } else {
        m_links.push_back(std::move(link));
    }
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) {
        Log::Error("animator controller: unknown default state \"{}\"", name);
        return *this;
    }
    m_default = index;
    return *this;
}

// A linear scan; AddState refuses duplicates, so at most one state matches.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
