/*
 * Runs tweens and sequences from one list of `Running` records, with a map from id to record for
 * the calls that come in by handle. `Animate` drops the records that ended earlier, then advances
 * the free ones; a sequence in turn moves its own tweens from its own clock. User callbacks can
 * re-enter almost any method here, so ending only marks a record, and its memory stays until the
 * next pass begins. Finishing, killing and losing a target all go through `End`, which makes the
 * end happen once.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame deltas are rounded floats: six frames of 1/60 s must still end a tween of 0.1 s on the sixth frame.
constexpr double END_TOLERANCE = 1e-6;

// Shared by every engine, so a handle kept from another engine's tween never names one of this engine.
uint64_t g_nextTweenId = 1;

// A time in seconds, or 0 with an error naming `what`.
double CheckedSeconds(float seconds, std::string_view who, std::string_view what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Error("{}: Tween: {} {} is not a time; taken as 0", who, what, seconds);
    return 0.0;
}

}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Get() {
    return Engine::Current().GetOrAddSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Find() {
    return Engine::FindCurrentSystem<TweenSystem>();
}

uint64_t TweenSystem::Add(std::unique_ptr<Running> running) {
    // Ids count up from 1, which leaves 0 free to mean "no tween" in a step and "no sequence" in a
    // record.
    running->id = g_nextTweenId++;
    m_byId[running->id] = running.get();
    m_running.push_back(std::move(running));
    return m_running.back()->id;
}

Tween TweenSystem::Start(Component& target, float duration, Ease ease, Begin begin) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::Error("{}: Tween: duration {} is not a time; the tween ends at the next frame", target.Name(), duration);
        duration = 0.0f;
    }
    auto tween = std::make_unique<Running>();
    tween->target = target;
    // Kept apart from the target for `KillTweensOf` and for naming errors raised by callbacks.
    tween->owner = target.GetSceneObject();
    tween->duration = duration;
    tween->ease = ease;
    tween->begin = std::move(begin);
    return Tween(Add(std::move(tween)));
}

uint64_t TweenSystem::StartSequence() {
    auto sequence = std::make_unique<Running>();
    sequence->isSequence = true;
    return Add(std::move(sequence));
}

bool TweenSystem::AddToSequence(uint64_t sequence, uint64_t tween, bool join) {
    Running* owner = FindRunning(sequence);
    Running* added = FindRunning(tween);
    // A started tween has already taken its start value, and a looping one would not fit the
    // single cycle that the sequence's length is worked out from.
    if (!owner || !owner->isSequence || !added || added->isSequence || added->sequence != 0 || added->started ||
        added->loops != 1) {
        Log::Error(
            "Sequence: tween {} is not a free, unstarted tween of one cycle, or sequence {} has ended; not added",
            tween, sequence);
        return false;
    }
    added->sequence = sequence;
    // In a sequence 2 s long, appending a 1 s tween puts it at 2 and makes the length 3. Joining a
    // 0.5 s tween then puts it at 2 as well, and the length stays 3.
    const double at = join ? owner->lastStepAt : owner->duration;
    owner->lastStepAt = at;
    owner->duration = std::max(owner->duration, at + added->delay + added->duration);
    owner->steps.push_back({at, tween, {}, false});
    return true;
}

bool TweenSystem::AddIntervalToSequence(uint64_t sequence, float seconds) {
    Running* owner = FindRunning(sequence);
    if (!owner || !owner->isSequence) return false;
    // The interval counts as the last step, so a tween joined after it starts where the interval
    // starts.
    owner->lastStepAt = owner->duration;
    owner->duration += CheckedSeconds(seconds, "Sequence", "interval");
    return true;
}

bool TweenSystem::AddCallbackToSequence(uint64_t sequence, std::function<void()> callback) {
    Running* owner = FindRunning(sequence);
    if (!owner || !owner->isSequence) return false;
    owner->lastStepAt = owner->duration;
    owner->steps.push_back({owner->duration, 0, std::move(callback), false});
    return true;
}

void TweenSystem::Animate() {
    // Records are freed here, before the pass, so no reference held by `Animate`, `End` or a
    // sequence step dangles when a callback ends a tween. The map entry goes first because it
    // points into the record.
    std::erase_if(m_running, [this](const std::unique_ptr<Running>& running) {
        if (running->ended) m_byId.erase(running->id);
        return running->ended;
    });
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Only those running when the pass began: one started by a callback would otherwise finish a chain of
    // zero-length steps within a single frame.
    const size_t count = m_running.size();
    // By index, since a callback that starts a tween may reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        Running& running = *m_running[i];
        // A tween in a sequence is moved by `MoveSequenceTo`; advancing it here too would count
        // its time twice.
        if (running.ended || running.sequence != 0) continue;
        if (!TargetsAlive(running)) {
            End(running, false);
            continue;
        }
        const double delta = running.unscaled ? unscaled : scaled;
        // With no time passed nothing moves or ends, not even a tween of zero length.
        if (delta > 0.0) Advance(running, delta);
    }
}

void TweenSystem::Advance(Running& running, double delta) {
    running.waited += delta;
    const bool finished =
        running.isSequence ? MoveSequenceTo(running, running.waited) : MoveTo(running, running.waited);
    if (finished) End(running, true);
}

bool TweenSystem::MoveTo(Running& tween, double time) {
    const double local = time - tween.delay;
    // `time` includes the delay. Until it has passed the tween is untouched and its start value is
    // not read.
    if (local + END_TOLERANCE < 0.0) return false;
    if (!tween.started) {
        tween.started = true;
        if (tween.begin) tween.apply = tween.begin();
    }
    tween.elapsed = std::max(local, 0.0);
    // A tween of no length has nothing to repeat: it ends at once, however it loops.
    const bool endless = tween.loops < 0 && tween.duration > 0.0;
    // With a duration of 0.5 and 3 loops the end is at 1.5. At 0.7 the cycle is 1 and the progress
    // 0.4, which a yoyo turns into 0.6.
    const double cycles = tween.duration > 0.0 ? static_cast<double>(std::max(tween.loops, 1)) : 1.0;
    const bool finished = !endless && tween.elapsed + END_TOLERANCE >= tween.duration * cycles;
    double cycle = 0.0;
    double progress = 1.0;
    if (finished) {
        // At the end, dividing 1.5 by 0.5 would name cycle 3, one too many. The last cycle, 2, is
        // taken with progress 1; a yoyo whose last cycle is odd, as with 2 loops, ends on its
        // start value.
        cycle = cycles - 1.0;
    } else {
        // The duration is above 0 here, as a tween of no length counts as finished.
        cycle = std::floor(tween.elapsed / tween.duration);
        progress = (tween.elapsed - cycle * tween.duration) / tween.duration;
    }
    if (tween.loopType == LoopType::YOYO && std::fmod(cycle, 2.0) == 1.0) progress = 1.0 - progress;
    if (tween.apply) tween.apply(EaseValue(tween.ease, static_cast<float>(progress)));
    return finished;
}

bool TweenSystem::MoveSequenceTo(Running& sequence, double time) {
    const double local = time - sequence.delay;
    if (local + END_TOLERANCE < 0.0) return false;
    // By index: a callback may append to the sequence or start other tweens.
    for (size_t i = 0; i < sequence.steps.size() && !sequence.ended; ++i) {
        Step& step = sequence.steps[i];
        if (step.done || local + END_TOLERANCE < step.at) continue;
        if (step.tween == 0) {
            // Marked done and moved out before the call: the callback may append steps, which can
            // move the list and leave `step` dangling.
            step.done = true;
            std::function<void()> callback = std::move(step.callback);
            Guarded("Sequence", "sequence callback", callback);
            continue;
        }
        Running* tween = FindRunning(step.tween);
        // A tween killed on its own counts as done, and the rest of the sequence plays on.
        if (!tween) {
            step.done = true;
            continue;
        }
        // A callback of an earlier step can destroy this target after `Animate` has checked it.
        if (!tween->target) {
            End(sequence, false);
            return false;
        }
        if (MoveTo(*tween, local - step.at)) {
            step.done = true;
            End(*tween, true);
        }
    }
    if (sequence.ended) return false;
    const bool allDone =
        std::all_of(sequence.steps.begin(), sequence.steps.end(), [](const Step& step) { return step.done; });
    // The length is checked as well because intervals are not steps: a 1 s tween followed by a 2 s
    // interval completes at 3 s.
    return allDone && local + END_TOLERANCE >= sequence.duration;
}

bool TweenSystem::TargetsAlive(const Running& running) const {
    if (!running.isSequence) return static_cast<bool>(running.target);
    return std::all_of(running.steps.begin(), running.steps.end(), [this](const Step& step) {
        // Finished steps are skipped, so a target destroyed after its tween has ended does not
        // kill the sequence.
        const Running* tween = step.done || step.tween == 0 ? nullptr : FindRunning(step.tween);
        return !tween || tween->target;
    });
}

void TweenSystem::End(Running& running, bool completed) {
    if (running.ended) return;
    // Set before any callback runs: `FindRunning` then hides the record, and a callback that kills
    // it again does nothing.
    running.ended = true;
    // Tweens still in the sequence are killed first, so their kill callbacks run before the
    // sequence's own.
    for (const Step& step : running.steps) {
        if (Running* tween = step.done || step.tween == 0 ? nullptr : FindRunning(step.tween)) End(*tween, false);
    }
    const SceneObject* owner = running.owner.Get();
    // Held as a string of its own, since the completion callback may destroy the owner before the
    // kill callback needs the name.
    const std::string who = owner ? owner->Name() : std::string(running.isSequence ? "Sequence" : "Tween");
    // Callbacks may start tweens; `running` stays in place, held by pointer.
    if (completed && running.onComplete) {
        std::function<void()> callback = std::move(running.onComplete);
        Guarded(who, "tween completion", callback);
    }
    if (running.onKill) {
        std::function<void()> callback = std::move(running.onKill);
        Guarded(who, "tween kill", callback);
    }
}

bool TweenSystem::SetOnComplete(uint64_t id, std::function<void()> callback) {
    Running* running = FindRunning(id);
    if (!running) return false;
    running->onComplete = std::move(callback);
    return true;
}

bool TweenSystem::SetOnKill(uint64_t id, std::function<void()> callback) {
    Running* running = FindRunning(id);
    if (!running) return false;
    running->onKill = std::move(callback);
    return true;
}

bool TweenSystem::SetDelay(uint64_t id, float seconds) {
    Running* running = FindRunning(id);
    if (!running) return false;
    // The sequence's length and later step times were worked out with the old delay.
    if (running->sequence != 0) {
        Log::Error("Tween: tween {} is already in a sequence; its delay stays", id);
        return false;
    }
    running->delay = CheckedSeconds(seconds, "Tween", "delay");
    return true;
}

bool TweenSystem::SetLoops(uint64_t id, int loops, LoopType type) {
    Running* running = FindRunning(id);
    if (!running) return false;
    if (running->isSequence || running->sequence != 0) {
        Log::Error("Tween: {} {} is a sequence or in one; it plays once", running->isSequence ? "sequence" : "tween",
                   id);
        return true;  // it still runs: refused, not gone
    }
    // 0 becomes 1, -5 becomes -1 and 3 stays 3.
    running->loops = loops == 0 ? 1 : std::max(loops, -1);
    running->loopType = type;
    return true;
}

bool TweenSystem::SetUnscaledTime(uint64_t id, bool unscaled) {
    Running* running = FindRunning(id);
    if (!running) return false;
    // Read for free records only, so on a tween in a sequence it changes nothing.
    running->unscaled = unscaled;
    return true;
}

void TweenSystem::Kill(uint64_t id) {
    if (Running* running = FindRunning(id)) End(*running, false);
}

void TweenSystem::KillTweensOf(const SceneObject& object) {
    const auto holds = [this, &object](const Running& running) {
        if (!running.isSequence) return running.owner.Get() == &object;
        return std::any_of(running.steps.begin(), running.steps.end(), [this, &object](const Step& step) {
            const Running* tween = step.tween == 0 ? nullptr : FindRunning(step.tween);
            return tween && tween->owner.Get() == &object;
        });
    };
    // By index: kill callbacks may start tweens.
    for (size_t i = 0; i < m_running.size(); ++i) {
        Running& running = *m_running[i];
        // A tween in a sequence is reached through the sequence, which ends as a whole.
        if (!running.ended && running.sequence == 0 && holds(running)) End(running, false);
    }
}

bool TweenSystem::IsActive(uint64_t id) const {
    const Running* running = FindRunning(id);
    // A destroyed target makes this false at once, before the next pass ends the tween.
    return running && TargetsAlive(*running);
}

TweenSystem::Running* TweenSystem::FindRunning(uint64_t id) const {
    const auto it = m_byId.find(id);
    // An ended record stays in the map until the next pass, so its flag has to be checked too.
    return it != m_byId.end() && !it->second->ended ? it->second : nullptr;
}

}  // namespace engine
