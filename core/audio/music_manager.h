#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
}
enum class MatchState : int;

/// The background music: a shuffle bag of tracks that never repeats a track at once, each faded in, and fades
/// that follow the match (pause, shop, finish). Every change of state cuts the fade running before it, so a late
/// fade-out can never stop music that has come back.
class MusicManager final : public engine::Component {
public:
    static constexpr float LOW_VOLUME = 0.35f;
    static constexpr float FULL_VOLUME = 0.7f;
    static constexpr float FADE_IN_SECONDS = 1.0f;
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    /// Silence between a track's end and the next one.
    static constexpr float TRACK_GAP_SECONDS = 0.5f;
    /// The name of the timed next-track call.
    static constexpr const char* NEXT_TRACK = "PlayNextTrack";

    /// Adds its source and seeds its own shuffle (the run's random draws stay as they were).
    void Awake() override;
    /// Follows the match state, then starts the first track.
    void Start() override;
    void OnDestroy() override;

    /// The next track of the bag (refilled when empty), faded in; the one after it is due when it ends. Nothing
    /// without tracks.
    void PlayNextTrack();
    /// The music's answer to a match state (`fromPause`: the state before was the pause).
    void OnGameStateChanged(MatchState state, bool fromPause);

    engine::AudioSource& Source() const;
    /// The tracks still to play this round, next first.
    const std::vector<std::shared_ptr<const engine::AudioClip>>& Bag() const { return m_bag; }

    /// The tracks, each loaded once by whoever sets up the scene; missing ones are left out there.
    std::vector<std::shared_ptr<const engine::AudioClip>> MusicTracks;

private:
    void RefillBag();
    /// Cuts any running fade (and what it would do at its end), then fades from the current volume to `to`.
    engine::Tween Fade(float to, float seconds);
    void FadeIn();
    void ScheduleNextTrack(float afterSeconds);
    void Silence();

    std::vector<std::shared_ptr<const engine::AudioClip>> m_bag;
    engine::RandomService m_random;
    engine::Tween m_fade;
};
