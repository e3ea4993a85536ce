/*
 * Turns sound calls into queued requests and plays them through a fixed pool of sources. Play,
 * Play2D and PlayUnitHitSound all end in Enqueue; OnUpdate pairs the oldest request with the
 * source at the front of the free list, and Serve sets that source up, starts it and schedules its
 * return. A playing source is out of the free list until ReturnToPool puts it back, so the pool
 * size caps how many queued sounds overlap. Start has to build the pool before any request can be
 * served.
 */
#include "core/audio/audio_manager.h"

#include <cmath>

#include "core/audio/clip_library.h"
#include "core/audio/sound_random.h"
#include "core/framework/game_utils.h"
#include "core/framework/scene_instance.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"

namespace {

// An empty list gives an empty path, which Enqueue drops, so a hit kind without clips stays
// silent.
std::string RandomClip(const std::vector<std::string>& clips) {
    if (clips.empty()) return {};
    return GameUtils::RandomElement(clips);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return FindSceneInstance(s_instance);
}

void AudioManager::Start() {
    if (engine::AudioSource* own = audioSource.Get()) own->setLoop(false);
    BuildPool();
}

void AudioManager::OnDisable() {
    BehaviourBase::OnDisable();
    // Rebuilt from m_pool rather than topped up, so no source is listed twice. The return routines
    // must be over by now: one that ran on would add its source a second time.
    m_freeSources.clear();
    for (const engine::Ref<engine::AudioSource>& pooled : m_pool) {
        if (engine::AudioSource* source = pooled.Get()) {
            source->Stop();
            m_freeSources.push_back(pooled);
        }
    }
}

void AudioManager::OnUpdate() {
    if (m_requests.empty()) return;
    // The source is taken before the request is popped, so with none free the request keeps its
    // place in the queue.
    engine::AudioSource* source = TakeFreeSource();
    if (source == nullptr) return;
    const SoundRequest request = std::move(m_requests.front());
    m_requests.pop_front();
    Serve(request, *source);
}

void AudioManager::Play2D(std::string_view clip, float volumeChange, float pitchRandomness, bool forced) {
    Enqueue(clip, volumeChange, pitchRandomness, {}, true, forced);
}

void AudioManager::Play(std::string_view clip, engine::Vector2 position, float volumeChange, float pitchRandomness,
                        bool forced) {
    Enqueue(clip, volumeChange, pitchRandomness, position, false, forced);
}

void AudioManager::PlayUnitHitSound(HitSoundType kind, engine::Vector2 position, float volumeChange,
                                    float pitchRandomness, bool forced, std::string_view clip, bool isLocalPlayer) {
    std::string chosen;
    switch (kind) {
        case HitSoundType::CRIT:
            chosen = RandomClip(crit_sounds);
            break;
        case HitSoundType::BURN:
            chosen = RandomClip(burn_sounds);
            break;
        case HitSoundType::DODGE:
            chosen = RandomClip(dodge_sounds);
            break;
        case HitSoundType::HURT:
            chosen = RandomClip(isLocalPlayer ? player_hurt_sounds : hurt_sounds);
            break;
        case HitSoundType::CUSTOM:
            chosen = std::string(clip);
            break;
    }
    Play(chosen, position, volumeChange, pitchRandomness, forced);
}

void AudioManager::PlayBuyOnShot(float volumeScale) {
    PlayClipOnShot(BuySound, volumeScale);
}

void AudioManager::PlayClipOnShot(std::string_view clip, float volumeScale) {
    engine::AudioSource* own = audioSource.Get();
    if (own == nullptr) {
        engine::Log::Warning("{}: no source of its own; the one-shot \"{}\" is not played", Name(), clip);
        return;
    }
    if (auto decoded = ClipLibrary::Get().Find(clip)) own->PlayOneShot(std::move(decoded), volumeScale);
}

void AudioManager::Enqueue(std::string_view clip, float volumeChange, float pitchRandomness, engine::Vector2 position,
                           bool nonPositional, bool forced) {
    // Checked before anything is copied: in a busy fight the queue is full most of the time.
    if (clip.empty()) return;
    // With 32 requests waiting, an unforced one is dropped and a forced one becomes the 33rd. A
    // dropped request changes neither the count nor the last request.
    if (!forced && m_requests.size() >= MAX_REQUESTS) return;
    ++m_requestCount;
    m_lastRequest = {std::string(clip), volumeChange, pitchRandomness, position, nonPositional};
    m_requests.push_back(m_lastRequest);
}

void AudioManager::BuildPool() {
    if (SourceTemplate.empty()) {
        engine::Log::Error("{}: no source template; no sound effect plays", Name());
        return;
    }
    for (size_t i = 0; i < POOL_SIZE; ++i) {
        engine::SceneObject* copy = engine::Instantiate(SourceTemplate, &GetTransform());
        engine::AudioSource* source = copy ? copy->GetComponent<engine::AudioSource>() : nullptr;
        if (source == nullptr) {
            engine::Log::Error("{}: the source template \"{}\" makes no sound source; no sound effect plays", Name(),
                               SourceTemplate);
            // Without this the unusable copy would stay in the scene under the manager.
            if (copy) engine::Destroy(*copy);
            return;
        }
        m_pool.emplace_back(*source);
        m_freeSources.emplace_back(*source);
    }
}

engine::AudioSource* AudioManager::TakeFreeSource() {
    while (!m_freeSources.empty()) {
        // A source destroyed while idle leaves a dead reference, which is discarded here before
        // the next one is tried.
        engine::AudioSource* source = m_freeSources.front().Get();
        m_freeSources.pop_front();
        if (source) return source;
    }
    return nullptr;
}

void AudioManager::Serve(const SoundRequest& request, engine::AudioSource& source) {
    std::shared_ptr<const engine::AudioClip> clip = ClipLibrary::Get().Find(request.clip);
    if (!clip) {
        // No return routine is started on this path, so the source must go back here or the pool
        // would shrink by one. The request itself is spent.
        m_freeSources.emplace_back(source);
        return;
    }
    if (request.nonPositional) {
        // Sources are reused, so both branches set the blend; otherwise a sound would inherit the
        // setting of the one before it.
        source.setSpatialBlend(0.0f);
    } else {
        source.setSpatialBlend(1.0f);
        source.GetTransform().SetPosition(request.position);
    }
    // Read before the move below, which leaves clip null.
    const float length = clip->length();
    source.setClip(std::move(clip));
    // The source keeps the volume within [0, 1]: a change below −1 is silence.
    source.setVolume(1.0f + request.volumeChange);
    // The absolute value keeps the ends of the range in order: 0.1 and -0.1 both draw a pitch
    // between 0.9 and 1.1.
    const float randomness = std::abs(request.pitchRandomness);
    source.setPitch(1.0f + SoundRandom::Service().Range(-randomness, randomness));
    source.Play();
    // The source kept the pitch within what it can play, and a clip at pitch p lasts its length / p.
    StartRoutine(ReturnToPool(source, length / source.pitch()));
}

// Takes the reference by value because the coroutine outlives the call that starts it. A 2 s clip
// at pitch 0.8 comes back after 2.5 s.
engine::Routine AudioManager::ReturnToPool(engine::Ref<engine::AudioSource> source, float seconds) {
    // Sources play on real time, so a pause (time scale 0) holds neither the clip nor its return.
    co_await engine::WaitForSecondsRealtime{seconds};
    m_freeSources.push_back(source);
}
