#include "core/audio/audio_manager.h"

#include "core/framework/game_utils.h"
#include "core/framework/scene_instance.h"

namespace {

std::string RandomClip(const std::vector<std::string>& clips) {
    if (clips.empty()) return {};
    return GameUtils::RandomElement(clips);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return FindSceneInstance(s_instance);
}

void AudioManager::OnUpdate() {
    if (!m_requests.empty()) m_requests.pop_front();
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

void AudioManager::Enqueue(std::string_view clip, float volumeChange, float pitchRandomness, engine::Vector2 position,
                           bool nonPositional, bool forced) {
    // Checked before anything is copied: in a busy fight the queue is full most of the time.
    if (clip.empty()) return;
    if (!forced && m_requests.size() >= MAX_REQUESTS) return;
    ++m_requestCount;
    m_lastRequest = {std::string(clip), volumeChange, pitchRandomness, position, nonPositional};
    m_requests.push_back(m_lastRequest);
}
