#include "core/audio/music_manager.h"

#include <algorithm>
#include <limits>

#include "core/audio/sound_random.h"
#include "core/framework/game_events.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/float_tween.h"

namespace {

// The run model's match states by value: this layer sits below the run model, which defines them.
constexpr int PLAYING = 1;
constexpr int PAUSE = 2;
constexpr int SHOPING = 3;
constexpr int FINISH = 4;

}  // namespace

void MusicManager::Awake() {
    if (!GetComponent<engine::AudioSource>()) GetSceneObject().AddComponent<engine::AudioSource>();
    // Seeded from the sound's own draws, not the game's: the music never shifts the run's random draws, and the
    // same run hears the same order.
    m_random.Seed(static_cast<uint32_t>(SoundRandom::Service().Range(0, std::numeric_limits<int>::max())));
}

void MusicManager::Start() {
    Source().setLoop(false);
    std::erase(MusicTracks, nullptr);
    if (MusicTracks.empty()) engine::Log::Warning("{}: MusicManager: no music tracks; the run stays silent", Name());
    GameEvents::OnMatchStateChanged.Add(*this, &MusicManager::OnGameStateChanged);
    PlayNextTrack();
}

void MusicManager::OnDestroy() {
    GameEvents::OnMatchStateChanged.Remove(*this, &MusicManager::OnGameStateChanged);
}

engine::AudioSource& MusicManager::Source() const {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) return *source;
    return GetSceneObject().AddComponent<engine::AudioSource>();
}

void MusicManager::RefillBag() {
    // Each track goes in at a random place before the end, so the last one added is never simply appended.
    for (const auto& track : MusicTracks) {
        const int at = m_random.Range(0, static_cast<int>(m_bag.size()));
        m_bag.insert(m_bag.begin() + at, track);
    }
}

void MusicManager::PlayNextTrack() {
    if (MusicTracks.empty()) return;
    if (m_bag.empty()) RefillBag();
    engine::AudioSource& source = Source();
    auto next = m_bag.begin();
    // The track that just played does not follow itself while the bag holds another.
    if (*next == source.clip() && m_bag.size() > 1) ++next;
    std::shared_ptr<const engine::AudioClip> track = *next;
    m_bag.erase(next);
    source.setClip(track);
    source.Play();
    FadeIn();
    ScheduleNextTrack(track->length() + TRACK_GAP_SECONDS);
}

void MusicManager::OnGameStateChanged(MatchState state, bool fromPause) {
    engine::AudioSource& source = Source();
    switch (static_cast<int>(state)) {
        case PLAYING:
            if (!fromPause || !source.clip()) {
                PlayNextTrack();
                return;
            }
            source.UnPause();
            if (!source.isPlaying()) source.Play();
            FadeIn();
            ScheduleNextTrack(source.clip()->length() - source.time() + TRACK_GAP_SECONDS);
            return;
        case PAUSE:
            CancelInvoke(NEXT_TRACK);
            // The game's clock stands still in a pause: the fade counts real time.
            Fade(0.0f, FADE_OUT_SECONDS).SetUnscaledTime(true).OnComplete([&source] { source.Pause(); });
            return;
        case SHOPING:
            CancelInvoke(NEXT_TRACK);
            Fade(0.0f, FADE_OUT_SECONDS).OnComplete([&source] { source.Stop(); });
            return;
        case FINISH:
            Silence();
            return;
        default:
            return;
    }
}

engine::Tween MusicManager::Fade(float to, float seconds) {
    m_fade.Kill();
    engine::AudioSource& source = Source();
    m_fade = engine::DoFloat(
        source, [&source] { return source.volume(); },
        [&source](float volume) { source.setVolume(std::max(volume, 0.0f)); }, to, seconds, engine::Ease::LINEAR);
    return m_fade;
}

void MusicManager::FadeIn() {
    Source().setVolume(LOW_VOLUME);
    Fade(FULL_VOLUME, FADE_IN_SECONDS);
}

void MusicManager::ScheduleNextTrack(float afterSeconds) {
    CancelInvoke(NEXT_TRACK);
    Invoke(NEXT_TRACK, std::max(afterSeconds, 0.0f), [this] { PlayNextTrack(); });
}

void MusicManager::Silence() {
    m_fade.Kill();
    CancelInvoke(NEXT_TRACK);
    Source().Stop();
}
