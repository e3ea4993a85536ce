/*
 * Renders audio through a loopback output and checks the recorded samples, so what is mixed can be
 * measured without a sound device. Each test starts tones with Tone(), steps the engine by fixed
 * frames and reads the audio system's recording, which holds interleaved left and right 16-bit
 * samples and grows with every step. Tests that need a steady level step once first, note the
 * recording's size and measure only from there on. The last fixture also writes the recording to
 * disk and loads it back as a clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/tone_clip.h"

namespace {

constexpr float DELTA = 0.02f;
// Each frame is two samples in the recording, so one step adds 882 × 2 = 1764 entries.
constexpr size_t FRAMES_PER_STEP = 882;  // 0.02 s at 44100 Hz

// Loudness of each channel, in units of 16-bit sample values.
struct Loudness {
    double left = 0.0;
    double right = 0.0;
};

class AudioLoopbackTest : public test::EngineTest {
protected:
    // The base fixture is built first, so its engine is ready to take the system here. The engine
    // receives the ownership; the fixture keeps only a reference, cast back to the concrete type
    // for access to the recording.
    explicit AudioLoopbackTest(std::string wavFile = {})
        : audio(static_cast<engine::AudioSystem&>(engine.AddSystem(
              std::make_unique<engine::AudioSystem>(engine::AudioOutputKind::LOOPBACK, std::move(wavFile))))) {}

    // Returns a source that is already playing. The two-second clip outlasts the longest run made
    // here, 25 steps or 0.5 s, so a tone falls silent only when stopped.
    engine::AudioSource& Tone(engine::Vector2 position, float spatialBlend) {
        engine::SceneObject& object = Create("Tone");
        object.GetTransform().SetPosition(position);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.setClip(test::ToneClip(2.0f));
        source.setSpatialBlend(spatialBlend);
        source.Play();
        return source;
    }

    /// Root mean square of each channel over the recording from sample `start` on.
    Loudness Measure(size_t start) const {
        // `start` must be even, or left and right swap, and must lie below the recording's size,
        // or the division is by zero frames. With 1764 samples before `start` and 17640 after it,
        // the sums run over 8820 frames.
        const std::vector<int16_t>& samples = audio.Recording();
        Loudness sums;
        for (size_t i = start; i + 1 < samples.size(); i += 2) {
            sums.left += double(samples[i]) * samples[i];
            sums.right += double(samples[i + 1]) * samples[i + 1];
        }
        const double frames = double((samples.size() - start) / 2);
        return {std::sqrt(sums.left / frames), std::sqrt(sums.right / frames)};
    }

    engine::AudioSystem& audio;
};

TEST_F(AudioLoopbackTest, APlayingToneRendersSoundForExactlyTheFramesStepped) {
    ASSERT_EQ(audio.Kind(), engine::AudioOutputKind::LOOPBACK);
    Tone({}, 0.0f);
    Step(10, DELTA);
    ASSERT_EQ(audio.Recording().size(), 10 * FRAMES_PER_STEP * 2);
    // The projection widens to int because the absolute value of -32768 does not fit 16 bits. The
    // result is the sample itself, not its projection, so its sign is dropped again below.
    const auto loudest = std::ranges::max(audio.Recording(), {}, [](int16_t s) { return std::abs(int(s)); });
    EXPECT_GT(std::abs(int(loudest)), 4000);
}

TEST_F(AudioLoopbackTest, NothingPlayingRendersSilenceWithoutDriftOverFrames) {
    Step(60, FRAME);  // sixty sixtieths: one second, though no frame is a whole number of samples
    // The recording grows even when nothing plays. The size is asserted first because a check over
    // an empty recording would pass without proving anything.
    ASSERT_EQ(audio.Recording().size(), 44100u * 2);
    EXPECT_TRUE(std::ranges::all_of(audio.Recording(), [](int16_t s) { return s == 0; }));
}

TEST_F(AudioLoopbackTest, AStoppedSourceFallsSilent) {
    engine::AudioSource& source = Tone({}, 0.0f);
    Step(5, DELTA);
    source.Stop();
    // One frame passes after the stop before silence is demanded, so this frame's samples are not
    // judged.
    Step(1, DELTA);
    const size_t before = audio.Recording().size();
    Step(5, DELTA);
    EXPECT_TRUE(std::all_of(audio.Recording().begin() + long(before), audio.Recording().end(),
                            [](int16_t s) { return s == 0; }));
}

struct PlaceCase {
    const char* what;
    float x;
    float y;
    float spatialBlend;
    // Bounds of the right channel's loudness over the left's.
    double minRatio;
    double maxRatio;
};

TEST_F(AudioLoopbackTest, SoundIsPlacedRelativeToTheListener) {
    engine::SceneObject& ears = Create("Ears");
    ears.GetTransform().SetPosition({100.0f, 50.0f});
    ears.AddComponent<engine::AudioListener>();
    // The listener stands at x = 100, so 400 and -200 both lie 300 units away, on opposite sides.
    // The left case's upper bound is the reciprocal of the right case's lower bound.
    for (const PlaceCase& c :
         {PlaceCase{"2D, off to the right", 400.0f, 50.0f, 0.0f, 0.99, 1.01},
          PlaceCase{"positional, to the right", 400.0f, 50.0f, 1.0f, 1.5, std::numeric_limits<double>::infinity()},
          PlaceCase{"positional, to the left", -200.0f, 50.0f, 1.0f, 0.0, 1.0 / 1.5}}) {
        SCOPED_TRACE(c.what);
        engine::AudioSource& source = Tone({c.x, c.y}, c.spatialBlend);
        Step(1, DELTA);  // the source starts with this frame's mix
        const size_t start = audio.Recording().size();
        Step(10, DELTA);
        source.Stop();
        const Loudness loud = Measure(start);
        // Rules out 0 ÷ 0 before the ratio is taken. If only the left channel is silent, the ratio
        // becomes infinity, which the second case's upper bound admits.
        ASSERT_GT(loud.left + loud.right, 100.0);
        const double ratio = loud.right / loud.left;
        EXPECT_GE(ratio, c.minRatio);
        EXPECT_LE(ratio, c.maxRatio);
        // Lets the stop take effect, so the next round measures its own tone alone.
        Step(1, DELTA);
    }
}

TEST_F(AudioLoopbackTest, TheMixFollowsTheVolumeAndTheOneShotScale) {
    double fullLoudness = 0.0;
    // Full volume must come first, because its loudness is the reference for every later round.
    for (const float volume : {1.0f, 0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(volume);
        engine::AudioSource& source = Tone({}, 0.0f);
        source.setVolume(volume);
        Step(1, DELTA);
        size_t start = audio.Recording().size();
        Step(5, DELTA);
        const double loudness = Measure(start).left;
        if (volume == 1.0f) fullLoudness = loudness;
        // The tolerance is 2% of full loudness, not of the expected value, so it still works at
        // volume 0. At 0.25 the result may lie between 0.23 and 0.27 of full.
        EXPECT_NEAR(loudness, fullLoudness * volume, fullLoudness * 0.02);

        source.Stop();
        source.PlayOneShot(test::ToneClip(2.0f), 0.5f);
        Step(1, DELTA);
        start = audio.Recording().size();
        Step(5, DELTA);
        // Source volume and one-shot scale multiply: volume 0.5 with scale 0.5 must give a quarter
        // of full loudness.
        EXPECT_NEAR(Measure(start).left, fullLoudness * volume * 0.5, fullLoudness * 0.02);
        source.Stop();
        Step(1, DELTA);
    }
}

TEST_F(AudioLoopbackTest, APositionalSourceBeyondTheMaximumDistanceIsSilent) {
    Tone({0.0f, 2500.0f}, 1.0f);
    Step(10, DELTA);
    EXPECT_TRUE(std::ranges::all_of(audio.Recording(), [](int16_t s) { return s == 0; }));
}

class AudioRecordingTest : public AudioLoopbackTest {
protected:
    // Static because the constructor below calls it while the base is still being built.
    static std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "marrowvale_recording"; }
    AudioRecordingTest() : AudioLoopbackTest((Folder() / "run.wav").string()) {}
};

TEST_F(AudioRecordingTest, TheRecordingIsWrittenAsAWavOfTheRunsLength) {
    std::filesystem::create_directories(Folder());
    Tone({}, 0.0f);
    Step(25, DELTA);
    ASSERT_TRUE(audio.WriteRecording());

    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(Folder().string());
    std::shared_ptr<const engine::AudioClip> written = engine::AudioClip::Load("run");
    // The root is put back before any assertion on the clip, since a failing ASSERT would leave
    // the test early. The clip keeps its samples in memory, so they can be compared after the
    // folder is gone.
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(Folder());

    ASSERT_NE(written, nullptr);
    // 25 steps of 0.02 s make the expected half second.
    EXPECT_FLOAT_EQ(written->length(), 0.5f);
    EXPECT_EQ(written->channels(), 2);
    EXPECT_EQ(written->Samples(), audio.Recording());
}

}  // namespace
