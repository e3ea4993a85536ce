/*
 * Steps a MusicManager through tracks of ten seconds and raises match states at it through the
 * static GameEvents. Playing fades a track in and schedules the next; Pause and Shoping fade it
 * out, Finish silences it at once, and all three cancel the scheduled track. Playing raised with
 * fromPause takes up the held track instead of starting a new one.
 */
#include "core/audio/music_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/framework/game_events.h"
#include "core/run/match_state.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/tone_clip.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

/// A music manager with tracks of ten seconds, stepped by tenths.
class MusicManagerTest : public test::EngineTest {
protected:
    static constexpr float TENTH = 0.1f;
    static constexpr float TRACK_SECONDS = 10.0f;

    MusicManagerTest() {
        for (int i = 0; i < 3; ++i)
            tracks.push_back(test::ToneClip(TRACK_SECONDS, 1, 1000));
    }
    // The event is static, so handlers left on it could still be called in the next test.
    ~MusicManagerTest() override { GameEvents::OnMatchStateChanged.Clear(); }

    // Gives the manager its tracks before the first frame, since that frame starts the music: on
    // return a track already plays, unless trackCount is 0. It may be 3 at most.
    MusicManager& Make(size_t trackCount) {
        auto& music = Create("Music").AddComponent<MusicManager>();
        music.MusicTracks.assign(tracks.begin(), tracks.begin() + static_cast<long>(trackCount));
        Step(1, TENTH);
        return music;
    }

    static void Raise(MatchState state, bool fromPause = false) {
        GameEvents::RaiseMatchStateChanged(state, fromPause);
    }

    std::vector<Clip> tracks;
};

TEST_F(MusicManagerTest, ATrackFadesInAndTheNextFollowsItsEndNeverTheSameTwiceInARow) {
    MusicManager& music = Make(3);
    engine::AudioSource& source = music.Source();
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(music.Bag().size(), 2u);
    Step(5, TENTH);
    EXPECT_GT(source.volume(), MusicManager::LOW_VOLUME + 0.1f) << "on its way up";
    EXPECT_LT(source.volume(), MusicManager::FULL_VOLUME - 0.1f);
    Step(6, TENTH);
    EXPECT_FLOAT_EQ(source.volume(), MusicManager::FULL_VOLUME);
    std::vector<Clip> played{source.clip()};
    for (int round = 0; round < 8; ++round) {
        // A track, its gap and one frame more bring each round to the next track. The extra frames
        // and the eleven stepped above add up to about two seconds after eight rounds, well within
        // a track's ten, so no round skips one.
        Step(static_cast<int>((TRACK_SECONDS + MusicManager::TRACK_GAP_SECONDS) / TENTH) + 1, TENTH);
        played.push_back(source.clip());
    }
    // Nine tracks from a bag of three also cover the pairs where the bag is refilled and its first
    // draw could repeat the last one.
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]) << "track " << i;
    EXPECT_EQ(std::set<Clip>(played.begin(), played.begin() + 3).size(), 3u) << "a round plays every track once";
}

TEST_F(MusicManagerTest, APauseFadesOutInRealTimeAndAQuickResumeKeepsTheTrackPlaying) {
    MusicManager& music = Make(2);
    engine::AudioSource& source = music.Source();
    Step(30, TENTH);
    const Clip track = source.clip();
    const float into = source.time();
    Raise(MatchState::Pause);
    engine::Time::setTimeScale(0.0f);
    Step(2, TENTH);
    EXPECT_LT(source.volume(), MusicManager::FULL_VOLUME) << "the fade runs while the game's time stands";
    EXPECT_FALSE(music.IsInvoking(MusicManager::NEXT_TRACK));
    engine::Time::setTimeScale(1.0f);
    Raise(MatchState::Playing, true);
    Step(10, TENTH);
    EXPECT_TRUE(source.isPlaying()) << "the cut fade-out never pauses the music that came back";
    EXPECT_EQ(source.clip(), track);
    EXPECT_GT(source.time(), into);
    EXPECT_TRUE(music.IsInvoking(MusicManager::NEXT_TRACK)) << "the track after it is due again";
    // About 3 of the 10 seconds were played before the pause, which leaves some 70 frames; the 6
    // extra and the 10 since the resume make room for the gap.
    Step(static_cast<int>((TRACK_SECONDS - 3.0f) / TENTH) + 6, TENTH);
    EXPECT_NE(source.clip(), track) << "the next track came after the remaining length and the gap";
}

TEST_F(MusicManagerTest, AFinishedPauseFadeHoldsTheTrackWhereItWas) {
    MusicManager& music = Make(2);
    engine::AudioSource& source = music.Source();
    Step(20, TENTH);
    Raise(MatchState::Pause);
    engine::Time::setTimeScale(0.0f);
    Step(6, TENTH);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.volume(), 0.0f);
    engine::Time::setTimeScale(1.0f);
    const float held = source.time();
    Raise(MatchState::Playing, true);
    Step();
    EXPECT_TRUE(source.isPlaying());
    // The track was held about two seconds in, so a restart near 0 fails here.
    EXPECT_GE(source.time(), held);
    EXPECT_LT(source.time(), held + 0.5f) << "resumed, not restarted";
}

TEST_F(MusicManagerTest, ShopAndFinishStopTheMusicAndCancelTheNextTrack) {
    struct Case {
        MatchState state;
        // The shop's fade-out may take up to six tenths of a second, while 0 steps nothing and so
        // demands that Finish stops the source within the call.
        int framesToSilence;
    };
    for (const Case c : {Case{MatchState::Shoping, 6}, Case{MatchState::Finish, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        MusicManager& music = Make(2);
        engine::AudioSource& source = music.Source();
        Step(15, TENTH);
        Raise(c.state);
        Step(c.framesToSilence, TENTH);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_FALSE(music.IsInvoking(MusicManager::NEXT_TRACK));
        EXPECT_GE(source.volume(), 0.0f);
        Raise(MatchState::Playing);
        EXPECT_TRUE(source.isPlaying()) << "the next wave starts a new track";
        engine::Destroy(music.GetSceneObject());
        Step();
    }
}

TEST_F(MusicManagerTest, WithoutTracksNothingPlaysAndNoStateFails) {
    MusicManager& music = Make(0);
    // Raised with fromPause set, so a resume is also asked of a manager that has no track to
    // resume.
    for (MatchState state :
         {MatchState::Playing, MatchState::Pause, MatchState::Shoping, MatchState::Finish, MatchState::Wait})
        Raise(state, true);
    Raise(MatchState::Playing);
    Step(20, TENTH);
    EXPECT_FALSE(music.Source().isPlaying());
    EXPECT_FALSE(music.IsInvoking(MusicManager::NEXT_TRACK));
}

}  // namespace
