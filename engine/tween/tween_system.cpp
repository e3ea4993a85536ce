#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Frame deltas are rounded floats: six frames of 1/60 s must still end a tween of 0.1 s on the sixth frame.
constexpr double END_TOLERANCE = 1e-6;

// Shared by every engine, so a handle kept from another engine's tween never names one of this engine.
uint64_t g_nextTweenId = 1;

// The tween of `tweens` that has `id` and still runs, or null; serves the const and the mutable lookup.
template <class List>
auto FindIn(List& tweens, uint64_t id) -> decltype(&tweens.front()) {
    auto it =
        std::find_if(tweens.begin(), tweens.end(), [id](const auto& tween) { return tween.id == id && !tween.ended; });
    return it != tweens.end() ? &*it : nullptr;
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

Tween TweenSystem::Start(Transform& target, float duration, Ease ease, Apply apply) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::Error("{}: Tween: duration {} is not a time; the tween ends at the next frame", target.Name(), duration);
        duration = 0.0f;
    }
    Running tween;
    tween.id = g_nextTweenId++;
    tween.target = target;
    tween.duration = duration;
    tween.ease = ease;
    tween.apply = std::move(apply);
    m_tweens.push_back(std::move(tween));
    return Tween(m_tweens.back().id);
}

void TweenSystem::Animate() {
    std::erase_if(m_tweens, [](const Running& tween) { return tween.ended; });
    const double delta = Time::deltaTime();
    if (delta <= 0.0) return;
    // Only the tweens running when the pass began: one started by a callback would otherwise finish a chain of
    // zero-length steps within a single frame.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_tweens[i].ended) Advance(i, delta);
    }
}

void TweenSystem::Advance(size_t index, double delta) {
    Running& tween = m_tweens[index];
    Transform* target = tween.target.Get();
    if (!target) {
        tween.ended = true;
        return;
    }
    tween.elapsed += delta;
    const bool finished = tween.elapsed + END_TOLERANCE >= tween.duration;
    const double progress = finished ? 1.0 : tween.elapsed / tween.duration;
    tween.apply(*target, EaseValue(tween.ease, static_cast<float>(progress)));
    if (!finished) return;
    tween.ended = true;
    if (!tween.onComplete) return;
    // The callback may start tweens, which can move the list: nothing of `tween` is used after this.
    std::function<void()> callback = std::move(tween.onComplete);
    const std::string who = target->Name();
    Guarded(who, "tween completion", callback);
}

bool TweenSystem::SetOnComplete(uint64_t id, std::function<void()> callback) {
    Running* tween = FindRunning(id);
    if (!tween) return false;
    tween->onComplete = std::move(callback);
    return true;
}

void TweenSystem::Kill(uint64_t id) {
    if (Running* tween = FindRunning(id)) tween->ended = true;
}

bool TweenSystem::IsActive(uint64_t id) const {
    const Running* tween = FindRunning(id);
    return tween && tween->target;
}

TweenSystem::Running* TweenSystem::FindRunning(uint64_t id) {
    return FindIn(m_tweens, id);
}

const TweenSystem::Running* TweenSystem::FindRunning(uint64_t id) const {
    return FindIn(m_tweens, id);
}

}  // namespace engine
