#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framework/update_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

class AudioManagerTest : public test::EngineTest {
protected:
    AudioManagerTest() {
        Create("UpdateManager").AddComponent<UpdateManager>();
        audio = &Create("AudioManager").AddComponent<AudioManager>();
        audio->hurt_sounds = {"hurt"};
        audio->player_hurt_sounds = {"player_hurt"};
        audio->crit_sounds = {"crit"};
        audio->burn_sounds = {"burn"};
        audio->dodge_sounds = {"dodge"};
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, BurstsBeyondTheCapAreDroppedUnlessForcedAndEmptyClipsNever) {
    for (int i = 0; i < 40; ++i)
        audio->Play2D("shot", 0.0f, 0.2f, false);
    EXPECT_EQ(audio->Requests().size(), AudioManager::MAX_REQUESTS);
    audio->Play({}, {}, 0.0f, 0.0f, true);
    audio->Play("tick", {5.0f, 6.0f}, -0.1f, 0.0f, true);
    EXPECT_EQ(audio->Requests().size(), AudioManager::MAX_REQUESTS + 1);
    EXPECT_EQ(audio->Requests().back().clip, "tick");
    EXPECT_FALSE(audio->Requests().back().nonPositional);
    EXPECT_TRUE(audio->Requests().front().nonPositional);
}

TEST_F(AudioManagerTest, OneRequestIsServedAFrame) {
    for (int i = 0; i < 3; ++i)
        audio->Play2D("shot", 0.0f, 0.0f, false);
    Step();
    EXPECT_EQ(audio->Requests().size(), 2u);
    Step(2);
    EXPECT_TRUE(audio->Requests().empty());
    EXPECT_EQ(audio->RequestCount(), 3u);
}

TEST_F(AudioManagerTest, AHitSoundComesFromTheListOfItsKind) {
    struct Case {
        HitSoundType kind;
        bool localPlayer;
        const char* clip;
    };
    const Case cases[] = {
        {HitSoundType::HURT, false, "hurt"},  {HitSoundType::HURT, true, "player_hurt"},
        {HitSoundType::CRIT, false, "crit"},  {HitSoundType::BURN, false, "burn"},
        {HitSoundType::DODGE, true, "dodge"}, {HitSoundType::CUSTOM, false, "own"},
    };
    for (const Case& c : cases) {
        audio->PlayUnitHitSound(c.kind, {1.0f, 2.0f}, 0.0f, 0.2f, false, "own", c.localPlayer);
        EXPECT_EQ(audio->LastRequest().clip, c.clip);
    }
}

}  // namespace
