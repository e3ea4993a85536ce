/*
 * Checks a source's playback clock: when it counts as playing, where its time stands, and how
 * pitch, looping, pausing, stopping, one-shots and a scene load affect both. No test adds an
 * output, so time moves only through Step() and the results come from frame counts alone. Most
 * expectations come in pairs, one just before the clip's end and one just after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/tone_clip.h"

namespace {

// A clip whose end falls inside a frame, so float sums cannot move it across a frame boundary.
constexpr float CLIP_SECONDS = 0.97f;
constexpr float DELTA = 0.02f;

class AudioSourceTest : public test::EngineTest {
protected:
    // Every call makes a new object with its own source, clip set but not yet playing.
    engine::AudioSource& Source() {
        auto& source = Create().AddComponent<engine::AudioSource>();
        source.setClip(test::ToneClip(CLIP_SECONDS, 1, 1000));
        return source;
    }
};

TEST_F(AudioSourceTest, WithoutAnOutputTheSystemIsSilent) {
    Source();
    ASSERT_NE(engine::AudioSystem::Find(), nullptr);
    EXPECT_EQ(engine::AudioSystem::Find()->Kind(), engine::AudioOutputKind::SILENT);
}

struct PitchCase {
    float pitch;
    int framesPlaying;  // whole frames before length ÷ pitch is reached
};

// At pitch 1 the clip lasts 0.97 ÷ 0.02 = 48.5 frames, so it still plays after 48 and has ended
// after 49. Pitch 2 gives 24.25 frames and pitch 0.8 gives about 60.6.
TEST_F(AudioSourceTest, PlayingEndsAfterTheLengthOverThePitch) {
    for (const PitchCase& c : {PitchCase{1.0f, 48}, PitchCase{2.0f, 24}, PitchCase{0.8f, 60}}) {
        SCOPED_TRACE(c.pitch);
        engine::AudioSource& source = Source();
        source.setPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        Step(c.framesPlaying, DELTA);
        EXPECT_TRUE(source.isPlaying());
        // Time is the position within the clip, not the time elapsed: 24 frames at pitch 2 reach
        // 0.96 s, although only 0.48 s have passed.
        EXPECT_NEAR(source.time(), static_cast<float>(c.framesPlaying) * DELTA * c.pitch, 1e-4f);
        Step(1, DELTA);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, ALoopingClipGoesOnAndWrapsItsTime) {
    engine::AudioSource& source = Source();
    source.setLoop(true);
    source.Play();
    Step(60, DELTA);  // 1.2 s into a 0.97 s clip
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.2f - CLIP_SECONDS, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOnFromIt) {
    engine::AudioSource& source = Source();
    source.Play();
    Step(10, DELTA);
    source.Pause();
    const float held = source.time();
    // These 2 s are longer than the whole clip, so a clock that ran on while paused would show.
    Step(100, DELTA);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), held);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Step(38, DELTA);  // 48 frames played in all
    EXPECT_TRUE(source.isPlaying());
    Step(1, DELTA);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShots) {
    engine::AudioSource& source = Source();
    source.Play();
    // The one-shot would last 5 s, far beyond the five frames stepped, so the source can only read
    // as not playing if Stop ended it too.
    source.PlayOneShot(test::ToneClip(5.0f), 0.5f);
    Step(5, DELTA);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, AOneShotPlaysOnItsOwnClockWithoutTouchingTheClip) {
    engine::AudioSource& source = Source();
    source.PlayOneShot(test::ToneClip(0.1f), 0.5f);
    EXPECT_TRUE(source.isPlaying());
    // A one-shot makes the source count as playing, but the time belongs to the clip and stays at
    // 0.
    EXPECT_EQ(source.time(), 0.0f);
    // 0.08 s of the 0.1 s one-shot have passed. The next two frames reach 0.12 s, so no
    // expectation sits exactly on the 0.1 s boundary.
    Step(4, DELTA);
    EXPECT_TRUE(source.isPlaying());
    Step(2, DELTA);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingASourceStopsIt) {
    engine::AudioSource& source = Source();
    source.Play();
    Step(1, DELTA);
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AKeptLoopingSourcePlaysOnAcrossASceneLoad) {
    engine.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneObject& music = Create("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    source.setClip(test::ToneClip(CLIP_SECONDS, 1, 1000));
    source.setLoop(true);
    engine.Scenes().DontDestroyOnLoad(music);
    source.Play();
    Step(10, DELTA);

    engine.Scenes().LoadScene("Next");
    Step(10, DELTA);

    EXPECT_TRUE(source.isPlaying());
    // Ten frames on each side of the load add up to 0.4 s, so the clip neither restarted nor lost
    // a frame.
    EXPECT_NEAR(source.time(), 20 * DELTA, 1e-4f);
}

}  // namespace
