/*
 * Runs coroutines on behalf of components, each as a stack of nested frames of which the innermost
 * is resumed. Start runs a routine up to its first wait; after that RunFramePass and
 * RunEndOfFramePass ask ShouldResume and call Resume for those whose wait is over. Stopping goes
 * through Finish, which destroys the frames, or only marks the routine while it is running.
 * Finished entries stay in m_states until no pass is walking it, when Compact erases them.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Entries sit behind unique_ptr, so the reference Resume holds stays valid when a routine starts
// another and m_states grows.
struct RoutineScheduler::State {
    uint64_t id = 0;
    Ref<Component> owner;
    std::string name;
    Kind kind = Kind::ROUTINE;
    std::vector<Routine::Handle> stack;  // owned frames; the innermost nested routine last
    int64_t suspendFrame = 0;
    bool suspendedInEndOfFrame = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

namespace {

std::string Describe(const RoutineScheduler::Kind kind, const std::string& name) {
    const char* what = kind == RoutineScheduler::Kind::INVOKE ? "invoke" : "routine";
    return name.empty() ? what : std::string(what) + " '" + name + "'";
}

std::string_view OwnerName(const Ref<Component>& owner) {
    return owner ? std::string_view(owner->Name()) : std::string_view("(destroyed)");
}

// Logs why a routine ended; out of memory, even while naming it, ends the run.
void ReportFailure(const Ref<Component>& owner, RoutineScheduler::Kind kind, const std::string& name,
                   std::exception_ptr error) noexcept {
    try {
        Guarded(OwnerName(owner), Describe(kind, name), [&] { std::rethrow_exception(error); });
    } catch (...) {
        FatalFailure::Raise(OwnerName(owner), name.empty() ? std::string_view("a routine") : std::string_view(name));
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : m_states) {
        // Innermost first, as a nested routine may refer to locals of the one that awaits it.
        for (auto it = state->stack.rbegin(); it != state->stack.rend(); ++it)
            it->destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Kind kind, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("{}: {} not started: the component is inactive", owner.Name(), Describe(kind, std::string(name)));
        handle.destroy();
        return {};
    }
    auto state = std::make_unique<State>();
    state->id = ++m_lastId;
    state->owner = owner;
    state->name = std::string(name);
    state->kind = kind;
    state->stack.push_back(handle);
    State& started = *state;
    m_states.push_back(std::move(state));
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Resume(State& state) {
    state.running = true;
    while (!state.done && !state.stopRequested) {
        Routine::Handle top = state.stack.back();
        top.resume();
        if (state.stopRequested) break;
        Routine::promise_type& promise = top.promise();
        // An exception in a nested routine ends the whole stack; the awaiting routine is not
        // resumed and cannot catch it.
        if (promise.error) {
            ReportFailure(state.owner, state.kind, state.name, std::exchange(promise.error, nullptr));
            state.stopRequested = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            state.stack.pop_back();
            if (state.stack.empty()) state.done = true;
            continue;  // a finished nested routine hands back to its parent at once
        }
        if (auto* child = std::get_if<detail::AwaitChild>(&promise.wait)) {
            auto nested = Routine::Handle::from_address(child->child.address());
            promise.wait = NextFrame{};
            // An empty child has nothing to run, so the loop simply resumes the parent.
            if (nested) state.stack.push_back(nested);
            continue;  // a nested routine starts at once
        }
        state.suspendFrame = Time::frameCount();
        state.suspendedInEndOfFrame = m_inEndOfFramePass;
        break;
    }
    state.running = false;
    if (state.stopRequested || state.done) Finish(state);
}

void RoutineScheduler::Finish(State& state) {
    // A running coroutine's frame must not be destroyed, so the stop is only noted and Resume
    // calls Finish again once control is back.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    for (auto it = state.stack.rbegin(); it != state.stack.rend(); ++it)
        it->destroy();
    state.stack.clear();
    state.done = true;
    if (m_passDepth == 0) Compact();
}

bool RoutineScheduler::ShouldResume(const State& state, int64_t frame, bool endOfFrame) const {
    if (state.done || state.running || state.stack.empty()) return false;
    const detail::RoutineWait& wait = state.stack.back().promise().wait;
    if (std::holds_alternative<WaitForEndOfFrame>(wait)) {
        // Suspended before frame 10's end-of-frame pass, a routine resumes in that pass; suspended
        // within it, it waits for the end of frame 11. Otherwise a routine started during the
        // pass, which the loop still reaches, would be resumed again at once.
        return endOfFrame && (frame > state.suspendFrame || !state.suspendedInEndOfFrame);
    }
    // The other waits need a later frame, even a WaitForSeconds of 0.
    if (endOfFrame || frame <= state.suspendFrame) return false;
    if (const auto* at = std::get_if<detail::ResumeAt>(&wait)) return detail::GameTimeNow() >= at->time;
    if (const auto* at = std::get_if<detail::ResumeAtRealtime>(&wait)) return detail::RealtimeNow() >= at->time;
    if (const auto* until = std::get_if<WaitUntil>(&wait)) {
        bool ready = false;
        // An empty condition counts as met, since calling an empty std::function throws.
        Guarded(OwnerName(state.owner), "WaitUntil condition",
                [&] { ready = !until->condition || until->condition(); });
        return ready;
    }
    // Only NextFrame remains here, as Resume takes AwaitChild out before it leaves a routine
    // waiting.
    return true;
}

void RoutineScheduler::RunFramePass(int64_t frame) {
    ++m_passDepth;
    // Indexed with the size read anew, since resumed routines may start others and append to
    // m_states, which would invalidate iterators.
    for (size_t i = 0; i < m_states.size(); ++i) {
        State& state = *m_states[i];
        if (state.done || state.running) continue;
        if (!state.owner) {
            Finish(state);
        } else if (ShouldResume(state, frame, false)) {
            Resume(state);
        }
    }
    if (--m_passDepth == 0) Compact();
}

void RoutineScheduler::RunEndOfFramePass(int64_t frame) {
    ++m_passDepth;
    m_inEndOfFramePass = true;
    for (size_t i = 0; i < m_states.size(); ++i) {
        State& state = *m_states[i];
        // Routines whose owner is gone are passed over here; the next RunFramePass finishes them.
        if (state.owner && ShouldResume(state, frame, true)) Resume(state);
    }
    m_inEndOfFramePass = false;
    if (--m_passDepth == 0) Compact();
}

// Erasing shifts the indexes that the loops walk by, so callers come here only when m_passDepth is
// 0.
void RoutineScheduler::Compact() {
    std::erase_if(m_states, [](const std::unique_ptr<State>& s) { return s->done && !s->running; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i]->id == handle.id && !m_states[i]->done) {
            Finish(*m_states[i]);
            // Finish may have compacted m_states, so the loop must not go on.
            return;
        }
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name, Kind kind) {
    // Ids are compared without resolving them. A destroyed owner's id has generation 0 and no
    // longer matches, so this has to run before the owner releases it.
    ObjectId id = owner.GetObjectId();
    ++m_passDepth;
    for (size_t i = 0; i < m_states.size(); ++i) {
        State& state = *m_states[i];
        if (!state.done && state.kind == kind && state.owner.GetObjectId() == id && state.name == name) Finish(state);
    }
    if (--m_passDepth == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner, Kind kind) {
    ObjectId id = owner.GetObjectId();
    ++m_passDepth;
    for (size_t i = 0; i < m_states.size(); ++i) {
        State& state = *m_states[i];
        if (!state.done && state.kind == kind && state.owner.GetObjectId() == id) Finish(state);
    }
    if (--m_passDepth == 0) Compact();
}

void RoutineScheduler::StopEverything(const Component& owner) {
    StopAll(owner, Kind::ROUTINE);
    StopAll(owner, Kind::INVOKE);
}

// True for a routine that is merely waiting, too; only finished ones are left out.
bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name, Kind kind) const {
    ObjectId id = owner.GetObjectId();
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) {
        return !s->done && s->kind == kind && s->owner.GetObjectId() == id && s->name == name;
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(m_states.begin(), m_states.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
