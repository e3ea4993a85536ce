/*
 * Mixes the game's sound into memory instead of a device and measures how loud stretches of that
 * recording are. Stepping the run makes the recording grow, so a test notes its size, steps on and
 * measures from the noted position. To prove that one sound is heard, the tests first silence the
 * other sources. Silence is checked as exactly zero and sound against a threshold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/ui_sfx.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "tests/support/run_scene_fixture.h"

namespace {

constexpr size_t CHANNELS = engine::AudioSystem::LOOPBACK_CHANNELS;
// The recording interleaves its channels, so a second holds one value per channel for each sample
// frame.
constexpr size_t SAMPLES_PER_SECOND = engine::AudioSystem::LOOPBACK_FREQUENCY * CHANNELS;
constexpr float FIRST_SHOT_WITHIN = 15.0f;
// Has to equal `FIGHT_WINDOWS` halves of a second: 12 × 0.5 = 6.
constexpr float FIGHT_SECONDS = 6.0f;
constexpr size_t FIGHT_WINDOWS = 12;  // half a second each
// An idle mix is exact zeros; any clip the game plays is far louder than this.
constexpr double AUDIBLE_RMS = 50.0;

/// The real run scene, its sound mixed through OpenAL Soft's loopback device as `--audio-wav` does.
class SoundLoopbackE2ETest : public test::RunSceneTest {
protected:
    // The engine owns the system and this fixture only refers to it. It is added here so that it
    // exists before any test loads the run.
    SoundLoopbackE2ETest()
        : audio(static_cast<engine::AudioSystem&>(
              engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioOutputKind::LOOPBACK)))) {}

    /// Root mean square of the recording's samples in [from, to).
    double Rms(size_t from, size_t to) const {
        // `to` must not pass the recording's end. Samples 30 and -40 give a sum of 2500, a mean of
        // 1250 and a result of about 35, which is below `AUDIBLE_RMS`.
        const std::vector<int16_t>& samples = audio.Recording();
        double sum = 0.0;
        for (size_t i = from; i < to; ++i)
            sum += double(samples[i]) * samples[i];
        // An empty range counts as silence instead of dividing by zero.
        return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    }

    // Tells weapons from other sounds by the clip's folder alone.
    static bool IsWeaponSound(const SoundRequest& request) {
        return std::string_view(request.clip).starts_with("Sounds/Weapons/");
    }

    engine::AudioSystem& audio;
};

TEST_F(SoundLoopbackE2ETest, TheFirstWaveIsHeardWhileWeaponsFireAndThePauseButtonClicks) {
    ASSERT_EQ(audio.Kind(), engine::AudioOutputKind::LOOPBACK);
    LoadRun();
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);

    ASSERT_TRUE(StepUntil(FIRST_SHOT_WITHIN, [&] { return IsWeaponSound(manager->LastRequest()); }))
        << "no weapon fired in the first wave";
    // A position in the recording stays valid as it grows, since new samples go at the end.
    const size_t fightStart = audio.Recording().size();
    Step(static_cast<int>(FIGHT_SECONDS * 60.0f));
    const size_t window = SAMPLES_PER_SECOND / 2;
    size_t audibleWindows = 0;
    for (size_t i = 0; i < FIGHT_WINDOWS; ++i) {
        // The last window ends 12 half-seconds after the start, just where the stepped six seconds
        // end.
        const double rms = Rms(fightStart + i * window, fightStart + (i + 1) * window);
        if (rms > AUDIBLE_RMS) ++audibleWindows;
    }
    // The whole fight has to reach 200, while a single window counts as audible above 50.
    EXPECT_GT(Rms(fightStart, audio.Recording().size()), AUDIBLE_RMS * 4);
    // Lulls come between kills and spawns, but a fight is heard most of the time.
    EXPECT_GE(audibleWindows, FIGHT_WINDOWS / 2) << "the fight falls silent for long stretches";

    // Only the click may sound now: the arena emptied, the pool played out, any other source stopped.
    QuietArena();
    // An armed player could still fire and add requests, and the wait below needs none left and
    // the whole pool free.
    DisarmPlayer();
    ASSERT_TRUE(StepUntil(
        5.0f, [&] { return manager->Requests().empty() && manager->FreeSourceCount() == AudioManager::POOL_SIZE; }));
    UISFX* sfx = UISFX::Instance();
    ASSERT_NE(sfx, nullptr);
    for (engine::AudioSource* source : engine::SceneManager::Get().FindObjectsOfType<engine::AudioSource>()) {
        if (source != sfx->audioSource.Get()) source->Stop();
    }
    // Three frames at 60 a second are a twentieth of a second, the very stretch measured next, so
    // it holds only sound mixed after the stops.
    Step(3);
    const size_t pressed = audio.Recording().size();
    EXPECT_EQ(Rms(pressed - SAMPLES_PER_SECOND / 20, pressed), 0.0) << "something besides the click still sounds";
    Press("BtnPause");
    Step(3);
    EXPECT_GT(Rms(pressed, audio.Recording().size()), AUDIBLE_RMS * 4) << "the click is not in the recording";
}

TEST_F(SoundLoopbackE2ETest, MusicIsHeardThroughAWaveAndStopsForTheShop) {
    LoadRun();
    MusicManager* music = engine::SceneManager::Get().FindObjectOfType<MusicManager>();
    ASSERT_NE(music, nullptr);
    Step(60);
    ASSERT_TRUE(music->Source().isPlaying()) << "a wave starts a track";
    QuietArena();
    DisarmPlayer();
    // Leaves the music as the one source playing, so what is measured next can come from nothing
    // else.
    for (engine::AudioSource* source : engine::SceneManager::Get().FindObjectsOfType<engine::AudioSource>()) {
        if (source != &music->Source()) source->Stop();
    }
    const size_t quiet = audio.Recording().size();
    Step(60);
    EXPECT_GT(Rms(quiet, audio.Recording().size()), AUDIBLE_RMS) << "the music alone is heard";

    GameManager::SetMatchState(MatchState::Shoping);
    Step(60);
    EXPECT_FALSE(music->Source().isPlaying()) << "the shop fades the music out";
    // Noted after a second in the shop, so the fade itself stays out of the stretch that must be
    // silent.
    const size_t shopping = audio.Recording().size();
    Step(30);
    EXPECT_EQ(Rms(shopping, audio.Recording().size()), 0.0);
    // Going back to `Playing` stands in for the next wave, and music must return within five
    // frames.
    GameManager::SetMatchState(MatchState::Playing);
    Step(5);
    EXPECT_TRUE(music->Source().isPlaying()) << "the next wave starts a track again";
}

}  // namespace
