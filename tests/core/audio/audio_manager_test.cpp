/*
 * Drives an AudioManager frame by frame and checks how its queue, its pool of sources and its
 * one-shot source behave. A Play, Play2D or PlayUnitHitSound call just adds a request; Step then
 * lets the manager start one waiting request a frame on a free pool source, which returns once its
 * clip has run out. The fixture scripts the random numbers behind the pitch, so a test sets the
 * draw before it requests a sound. The last test asks ClipLibrary for clips directly, without the
 * fixture.
 */
#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/clip_library.h"
#include "core/audio/sound_random.h"
#include "core/framework/update_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

constexpr const char* SOURCE_TEMPLATE = "Test/SoundSource";
constexpr const char* SHORT_CLIP = "Sounds/UI/Buy";
constexpr const char* LONG_CLIP = "Sounds/Run/Won";

class AudioManagerTest : public test::EngineTest {
protected:
    AudioManagerTest() : m_previousRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The raw pointer is taken before the move, since SoundRandom owns the service from then
        // on; tests script draws through it and must not delete it.
        random = scripted.get();
        random->fallback = 0.5f;
        SoundRandom::SetService(std::move(scripted));
        // The template has one AudioSource on its root. The manager finds it by name and fills its
        // pool from it, so it is registered before any frame is stepped.
        engine.Templates().Register(SOURCE_TEMPLATE,
                                    [](engine::SceneObject& root) { root.AddComponent<engine::AudioSource>(); });
        Create("UpdateManager").AddComponent<UpdateManager>();
        engine::SceneObject& object = Create("AudioManager");
        audio = &object.AddComponent<AudioManager>();
        audio->SourceTemplate = SOURCE_TEMPLATE;
        // This source sits under the manager as well, so a search through its children finds it
        // along with the pool; the two helpers below skip it for that reason.
        audio->audioSource = object.CreateChild("OneShots").AddComponent<engine::AudioSource>();
        audio->hurt_sounds = {"hurt"};
        audio->player_hurt_sounds = {"player_hurt"};
        audio->crit_sounds = {"crit"};
        audio->burn_sounds = {"burn"};
        audio->dodge_sounds = {"dodge"};
    }

    /// The pool's sources that play, by their clips' paths, in the pool's order.
    std::vector<std::string> PlayingClips() const {
        std::vector<engine::AudioSource*> sources;
        audio->GetSceneObject().GetComponentsInChildren(sources);
        std::vector<std::string> clips;
        for (engine::AudioSource* source : sources) {
            if (source != audio->audioSource.Get() && source->isPlaying()) clips.push_back(source->clip()->Name());
        }
        return clips;
    }

    /// The one pool source that plays (a failure when not exactly one does).
    engine::AudioSource& PlayingSource() const {
        std::vector<engine::AudioSource*> sources;
        audio->GetSceneObject().GetComponentsInChildren(sources);
        engine::AudioSource* playing = nullptr;
        for (engine::AudioSource* source : sources) {
            if (source == audio->audioSource.Get() || !source->isPlaying()) continue;
            EXPECT_EQ(playing, nullptr) << "more than one source plays";
            playing = source;
        }
        EXPECT_NE(playing, nullptr) << "no source plays";
        return *playing;
    }

    static float LengthOf(const char* clip) { return ClipLibrary::Get().Find(clip)->length(); }

    ~AudioManagerTest() override { engine::Resources::SetRoot(m_previousRoot); }

    test::ScriptedRandom* random = nullptr;
    AudioManager* audio = nullptr;

private:
    std::string m_previousRoot;
};

TEST_F(AudioManagerTest, BurstsBeyondTheCapAreDroppedUnlessForcedAndEmptyClipsNever) {
    // No frame is stepped in this test, so nothing drains the queue and its size counts the
    // accepted requests. The unforced calls fill it to MAX_REQUESTS and the rest are dropped.
    for (int i = 0; i < 40; ++i)
        audio->Play2D("shot", 0.0f, 0.2f, false);
    EXPECT_EQ(audio->Requests().size(), AudioManager::MAX_REQUESTS);
    // Force lifts the cap but not the need for a clip: the empty one is dropped, while "tick" and
    // the hurt sound below go in, hence MAX_REQUESTS + 2.
    audio->Play({}, {}, 0.0f, 0.0f, true);
    audio->Play("tick", {5.0f, 6.0f}, -0.1f, 0.0f, true);
    audio->PlayUnitHitSound(HitSoundType::HURT, {}, 0.0f, 0.2f, true, {}, false);
    EXPECT_EQ(audio->Requests().size(), AudioManager::MAX_REQUESTS + 2);
    EXPECT_EQ(audio->Requests()[AudioManager::MAX_REQUESTS].clip, "tick");
    EXPECT_FALSE(audio->Requests().back().nonPositional);
    EXPECT_TRUE(audio->Requests().front().nonPositional);
    audio->PlayUnitHitSound(HitSoundType::CUSTOM, {}, 0.0f, 0.2f, true, {}, false);
    EXPECT_EQ(audio->Requests().size(), AudioManager::MAX_REQUESTS + 2);
}

TEST_F(AudioManagerTest, OneRequestStartsAFrameInArrivalOrder) {
    for (const char* clip : {"Sounds/Run/Won", "Sounds/Run/Lost", "Sounds/UI/Buy"})
        audio->Play2D(clip, 0.0f, 0.0f, false);
    Step();
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Sounds/Run/Won"}));
    EXPECT_EQ(audio->Requests().size(), 2u);
    Step(2);
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Sounds/Run/Won", "Sounds/Run/Lost", "Sounds/UI/Buy"}));
    EXPECT_TRUE(audio->Requests().empty());
}

TEST_F(AudioManagerTest, AtMostFifteenPlayAndTheRestWaitForASourceToComeBack) {
    constexpr int REQUESTS = 20;
    for (int i = 0; i < REQUESTS; ++i)
        audio->Play2D(LONG_CLIP, 0.0f, 0.0f, false);
    Step(REQUESTS);
    EXPECT_EQ(PlayingClips().size(), AudioManager::POOL_SIZE);
    EXPECT_EQ(audio->FreeSourceCount(), 0u);
    EXPECT_EQ(audio->Requests().size(), REQUESTS - AudioManager::POOL_SIZE);

    // The first source comes back a clip's length after it started, on the first frame.
    const int untilFirstBack = static_cast<int>(LengthOf(LONG_CLIP) / FRAME) - REQUESTS + 3;
    Step(untilFirstBack);
    EXPECT_LT(audio->Requests().size(), REQUESTS - AudioManager::POOL_SIZE);
    Step(REQUESTS);
    EXPECT_TRUE(audio->Requests().empty());
    EXPECT_LE(PlayingClips().size(), AudioManager::POOL_SIZE);
}

// One request and what its source must end up with. Volume is 1 plus the change, held within 0 to
// 1. Pitch is 1 - randomness + 2 × randomness × draw, so randomness 0.2 gives 0.8 with draw 0 and
// 1.2 with draw 1.
struct MixCase {
    const char* what;
    bool positional;
    float volumeChange;
    float pitchRandomness;
    float draw;  // where the pitch falls in its range, 0 the lowest
    float volume;
    float pitch;
};

TEST_F(AudioManagerTest, ARequestSetsBlendPlaceVolumeAndPitchWithinItsRange) {
    const MixCase cases[] = {
        {"quieter, lowest pitch", true, -0.1f, 0.2f, 0.0f, 0.9f, 0.8f},
        {"highest pitch, both ends included", false, 0.0f, 0.2f, 1.0f, 1.0f, 1.2f},
        {"louder than full stays full", true, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f},
        {"a change below -1 is silence, never below it", false, -1.5f, 0.1f, 0.5f, 0.0f, 1.0f},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned anew for each case, so a fraction left undrawn by the case before cannot shift
        // this one's pitch.
        random->fractions = {c.draw};
        if (c.positional) {
            audio->Play(SHORT_CLIP, {300.0f, -40.0f}, c.volumeChange, c.pitchRandomness, false);
        } else {
            audio->Play2D(SHORT_CLIP, c.volumeChange, c.pitchRandomness, false);
        }
        Step();
        engine::AudioSource& source = PlayingSource();
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
        EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
        EXPECT_FLOAT_EQ(source.spatialBlend(), c.positional ? 1.0f : 0.0f);
        if (c.positional) {
            EXPECT_EQ(source.GetTransform().Position(), (engine::Vector2{300.0f, -40.0f}));
        }
        // Stopped by hand so that PlayingSource finds a single source in the next case. Waiting
        // two clip lengths covers the slowest pitch here: at 0.8 the clip takes 1 / 0.8 = 1.25
        // lengths.
        source.Stop();
        Step(static_cast<int>(LengthOf(SHORT_CLIP) * 2.0f / FRAME));
        ASSERT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE);
    }
}

TEST_F(AudioManagerTest, ASourceComesBackAfterTheClipsLengthOverItsPitch) {
    const float length = LengthOf(LONG_CLIP);
    // Draw 0 and 1 with randomness 0.5: pitches 0.5 and 1.5, which pitch × length would get wrong both ways.
    for (const float draw : {0.0f, 0.5f, 1.0f}) {
        const float pitch = 0.5f + draw;
        SCOPED_TRACE(pitch);
        random->fractions = {draw};
        audio->Play2D(LONG_CLIP, 0.0f, 0.5f, false);
        Step();
        const int framesOut = static_cast<int>(length / pitch / FRAME);
        // With the step above, framesOut - 1 frames have passed and the source is still out; the
        // four below take it to framesOut + 3, past its return. At pitch 0.5 a clip of 100 frames
        // is out for 200, at 1.5 for 66.
        Step(framesOut - 2);
        EXPECT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE - 1);
        Step(4);
        EXPECT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE);
        EXPECT_TRUE(PlayingClips().empty());
    }
}

TEST_F(AudioManagerTest, PlayingSoundLeavesTheGamesDrawsAlone) {
    auto game = std::make_unique<test::ScriptedRandom>();
    test::ScriptedRandom& gameDraws = *game;
    engine.SetRandom(std::move(game));
    // A single fraction serves as the tell-tale: had a sound's pitch been drawn from the game's
    // service, the list would be shorter at the end. The randomness of 0.2 gives the sounds a
    // reason to draw.
    gameDraws.fractions = {0.25f};
    for (int i = 0; i < 3; ++i)
        audio->Play2D(SHORT_CLIP, 0.0f, 0.2f, false);
    Step(3);
    EXPECT_EQ(PlayingClips().size(), 3u);
    EXPECT_EQ(gameDraws.fractions.size(), 1u);
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndItsSourceComesBackAtOnce) {
    audio->Play2D("Sounds/NoSuchClip", 0.0f, 0.0f, false);
    audio->Play2D("Sounds/NoSuchClip", 0.0f, 0.0f, false);
    Step(2);
    EXPECT_TRUE(audio->Requests().empty());
    EXPECT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE);
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(AudioManagerTest, WithoutAUsableTemplateRequestsWaitAndNothingBreaks) {
    // Registers a template that adds no AudioSource. The loop thus covers an empty path, a path
    // that was not registered and a template the pool cannot use.
    engine.Templates().Register("Test/Silent", [](engine::SceneObject&) {});
    for (const char* path : {"", "Test/NoSuchTemplate", "Test/Silent"}) {
        SCOPED_TRACE(path);
        engine::SceneObject& object = Create("Broken");
        AudioManager& broken = object.AddComponent<AudioManager>();
        broken.SourceTemplate = path;
        broken.Play2D(SHORT_CLIP, 0.0f, 0.0f, false);
        broken.PlayBuyOnShot(1.0f);
        Step(2);
        EXPECT_EQ(broken.FreeSourceCount(), 0u);
        // Kept, not dropped: the request waits in the queue as long as no source is free.
        EXPECT_EQ(broken.Requests().size(), 1u);
    }
}

TEST_F(AudioManagerTest, AHitSoundComesFromTheListOfItsKind) {
    struct Case {
        HitSoundType kind;
        bool localPlayer;
        const char* clip;
    };
    // HURT has a separate list for the local player, so it is tried with both flags; DODGE with
    // true still takes "dodge". CUSTOM uses the clip passed in, "own", which the other kinds
    // ignore.
    const Case cases[] = {
        {HitSoundType::HURT, false, "hurt"},  {HitSoundType::HURT, true, "player_hurt"},
        {HitSoundType::CRIT, false, "crit"},  {HitSoundType::BURN, false, "burn"},
        {HitSoundType::DODGE, true, "dodge"}, {HitSoundType::CUSTOM, false, "own"},
    };
    for (const Case& c : cases) {
        audio->PlayUnitHitSound(c.kind, {1.0f, 2.0f}, 0.0f, 0.2f, false, "own", c.localPlayer);
        EXPECT_EQ(audio->LastRequest().clip, c.clip);
        EXPECT_FALSE(audio->LastRequest().nonPositional);
    }
}

TEST_F(AudioManagerTest, AOneShotPlaysAtOnceOutsideTheQueue) {
    audio->BuySound = "Sounds/UI/Buy";
    Step();
    // No frame is stepped after the call, so a playing source shows a direct start, not one
    // through the queue.
    audio->PlayBuyOnShot(0.5f);
    EXPECT_TRUE(audio->audioSource->isPlaying());
    EXPECT_TRUE(audio->Requests().empty());
    EXPECT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE);
    audio->audioSource->Stop();
    audio->PlayClipOnShot("Sounds/NoSuchClip", 1.0f);
    EXPECT_FALSE(audio->audioSource->isPlaying());
}

TEST_F(AudioManagerTest, ADisabledManagerSilencesThePoolAndFreesEverySource) {
    for (int i = 0; i < 3; ++i)
        audio->Play2D(LONG_CLIP, 0.0f, 0.0f, false);
    Step(3);
    ASSERT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE - 3);
    // Off and on again without a frame between, so the sources cannot have come back by running
    // out their time: the switch itself must have released them.
    audio->SetEnabled(false);
    audio->SetEnabled(true);
    EXPECT_EQ(audio->FreeSourceCount(), AudioManager::POOL_SIZE);
    EXPECT_TRUE(PlayingClips().empty());
}

TEST(ClipLibraryTest, DecodesAClipOnceAndRemembersAMissingOne) {
    engine::Engine engine;
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    ClipLibrary& library = ClipLibrary::Get();
    const auto first = library.Find(SHORT_CLIP);
    ASSERT_NE(first, nullptr);
    // The same pointer, not just an equal clip: the second lookup hands out what the first one
    // decoded.
    EXPECT_EQ(library.Find(SHORT_CLIP), first);
    EXPECT_EQ(library.Find("Sounds/NoSuchClip"), nullptr);
    EXPECT_EQ(library.Find("Sounds/NoSuchClip"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
