/*
 * Round-trips WAV files through the clip loader and checks what happens when a name has no usable
 * sound behind it. The fixture gives each test its own resources root. Tests write under Sounds
 * through File() and load by a path relative to that root, without the extension. A failed load is
 * judged by its null clip and by the errors a LogCapture counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/tone_clip.h"

namespace {

/// Points the resources root at a fresh folder of the test's own, put back after.
class AudioClipTest : public test::EngineTest {
protected:
    // The current root is read in the initialiser list, before the body replaces it. The folder
    // carries the test's name, so two tests of this fixture never share files.
    AudioClipTest()
        : m_previousRoot(engine::Resources::Root()),
          m_root(std::filesystem::temp_directory_path() /
                 ("marrowvale_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        // Clears whatever an interrupted earlier run left, so a stale tone.wav cannot be loaded by
        // mistake.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "Sounds");
        engine::Resources::SetRoot(m_root.string());
    }
    ~AudioClipTest() override {
        engine::Resources::SetRoot(m_previousRoot);
        std::filesystem::remove_all(m_root);
    }

    std::string File(const std::string& name) const { return (m_root / "Sounds" / name).string(); }

private:
    std::string m_previousRoot;
    std::filesystem::path m_root;
};

struct WavCase {
    int channels;
    int frequency;
    float seconds;
};

TEST_F(AudioClipTest, LoadsLengthFrequencyChannelsAndSamplesOfAWav) {
    // Every round overwrites the same tone.wav and loads the same name, so a load that answered
    // with an earlier round's clip would fail the comparisons below.
    for (const WavCase& c : {WavCase{1, 22050, 0.5f}, WavCase{2, 44100, 1.25f}, WavCase{1, 8000, 0.1f}}) {
        SCOPED_TRACE(c.channels);
        const std::vector<int16_t> samples = test::ToneSamples(c.seconds, c.channels, c.frequency);
        ASSERT_TRUE(engine::WavFile::Write(File("tone.wav"), samples, c.channels, c.frequency));

        std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load("Sounds/tone");

        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->Samples(), samples);
    }
}

TEST_F(AudioClipTest, AMissingClipIsLoggedOnceAndPlayingItDoesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load("Sounds/absent"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load("Sounds/absent"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains("Sounds/absent", engine::LogLevel::ERROR));

    auto& source = Create().AddComponent<engine::AudioSource>();
    // This asks for the absent clip a third time; the error count at the end must still be 1.
    source.setClip(engine::AudioClip::Load("Sounds/absent"));
    source.Play();
    source.PlayOneShot(nullptr);
    Step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
}

TEST_F(AudioClipTest, AFileThatIsNoSoundIsLoggedAndGivesNoClip) {
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the load.
    std::ofstream(File("noise.wav")) << "not a sound at all";
    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load("Sounds/noise"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains("cannot decode", engine::LogLevel::ERROR));
}

}  // namespace
