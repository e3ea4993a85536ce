/*
 * Checks what the run service does as a wave starts, times out and is cleared away. Most tests set
 * stats in the local run data, call one of the service's wave methods directly and read the stats,
 * materials and queues that result. The timeout pays harvesting, converts stats, takes temporary
 * ones back and, in the last wave, wins the run. EndWave then sends materials towards the bank,
 * and ClearCache settles what has not arrived. Cooldowns, the move area and Live mode's timers are
 * covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/convert_stat_effect.h"
#include "combat/effects/gain_stat_for_every_stat_effect.h"
#include "combat/effects/stat_effect.h"
#include "combat/items/item_service.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/monster_settings.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "engine/physics/collider_2d.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

class MainServiceWaveEndTest : public test::MainServiceTest {
protected:
    // Builds an entry that takes a percentage of one stat and trades it in steps. With 50 percent
    // and steps of 2, a stat of 8 gives up 4, which is 2 steps, and at 3 a step the target gains
    // 6.
    static std::shared_ptr<Effect> Conversion(std::string from, float percent, int per, std::string to, int gives) {
        auto conversion = std::make_shared<ConvertStatEffect>();
        conversion->Key = std::move(from);
        conversion->PctConverted = percent;
        conversion->value = per;
        conversion->ToStat = std::move(to);
        conversion->ToValue = gives;
        return conversion;
    }

    // A new boss each time, so repeated calls count as separate kills.
    void KillBoss() { MakeEnemy<test::StandInBoss>(FAR_AWAY, 0, UnitKind::BOSS).Die(player, {}, false); }
};

TEST_F(MainServiceWaveEndTest, HarvestingAboveZeroPaysAndGrowsWhileZeroOrBelowGivesNothing) {
    struct Case {
        int harvesting;
        int paid;
        int grownTo;
    };
    // The shipped Piggy item takes harvesting to −2: it must not take materials or experience away.
    for (Case c : {Case{10, 10, 11}, Case{0, 0, 0}, Case{-2, 0, -2}}) {
        local->SetInt("stat_harvesting", c.harvesting);
        local->SetInt("harvesting_growth", 5);
        const int materials = local->Materials;
        const float xp = local->Xp;
        const int level = local->Level;
        service->OnWaveTimerTimeout();
        EXPECT_EQ(local->Materials, materials + c.paid) << "harvesting " << c.harvesting;
        // A level-up uses up experience, so the sum can be checked just when the level stayed the
        // same.
        if (local->Level == level) {
            EXPECT_FLOAT_EQ(local->Xp, xp + static_cast<float>(c.paid)) << "harvesting " << c.harvesting;
        }
        // Growth comes later than the payment; 45 frames are 0.75 s, enough to pass the delay.
        Step(45);
        EXPECT_EQ(local->GetInt("stat_harvesting"), c.grownTo) << "0.66 s later, harvesting " << c.harvesting;
        // Starts a new wave, so the next case's timeout is not taken for a repeat of this one.
        service->OnWaveEnter();
    }
}

TEST_F(MainServiceWaveEndTest, AHalfWaveConversionIsTemporaryAndAnEmptySourceSkipsOnlyItsOwnEntry) {
    // An empty source placed first: stopping the whole list here, instead of skipping one entry,
    // would lose the luck below.
    local->SetInt("stat_armor", 0);
    local->Materials = 100;
    const int luck = local->GetInt("stat_luck");
    const std::vector<std::shared_ptr<Effect>> conversions = {
        Conversion("stat_armor", 50.0f, 1, "stat_dodge", 1),
        Conversion("materials", 50.0f, 10, "stat_luck", 1),
    };
    // The last argument false makes the gain temporary. The price is still paid in full: 50 of the
    // 100 materials go, in 5 steps of 10, for 5 luck in TempStats.
    service->ConvertStats(*local, conversions, false);
    EXPECT_EQ(local->Materials, 50) << "half of 100 in steps of 10";
    EXPECT_EQ(local->TempStats.GetStat("stat_luck"), 5) << "the second entry runs after the empty first";
    EXPECT_EQ(local->GetInt("stat_luck"), luck) << "the table itself is untouched";
    service->OnWaveTimerTimeout();
    EXPECT_EQ(local->TempStats.GetStat("stat_luck"), 0) << "the wave's end takes it back";
}

TEST_F(MainServiceWaveEndTest, AnEndOfWaveConversionIsPermanent) {
    local->SetInt("stat_armor", 8);
    auto list = std::make_shared<EffectList>(EffectList{Conversion("stat_armor", 50.0f, 2, "stat_max_hp", 3)});
    // The timeout reads its conversions from this key and writes the gains to the lasting stats.
    local->Effects["convert_stats_end_of_wave"] = list;
    const int health = local->GetInt("stat_max_hp");
    service->OnWaveTimerTimeout();
    EXPECT_EQ(local->GetInt("stat_armor"), 4);
    EXPECT_EQ(local->GetInt("stat_max_hp"), health + 6);
}

TEST_F(MainServiceWaveEndTest, TheEndlessMilestoneSchedulesElitesFromTheComingWave) {
    // A single elite, so there is something to schedule.
    ItemService::Instance()->Elites = {std::make_shared<MonsterSettings>()};
    GameManager::GameDifficulty = 2;
    PlayerRunData::IsEndless = true;
    PlayerRunData::CurrentWave = 19;
    // The first elite is drawn onto one of the two waves from the first one scheduled.
    for (int attempt = 0; attempt < 8; ++attempt) {
        service->EndWave(false, false, false);
        // An empty schedule has no front to read.
        ASSERT_FALSE(local->EliteSchedule.empty());
        EXPECT_GE(local->EliteSchedule.front().Wave, 20) << "not the wave index 19 that just ended";
    }
}

TEST_F(MainServiceWaveEndTest, ClearingTheCachesBanksTheMaterialsInFlightAndQueuesTheBoxesLeftLying) {
    PickupBase& material = DropMaterial();
    // Read before ClearCache, after which the pickup should no longer be relied on.
    const int value = material.Value;
    DropFood();
    DropLegendaryBox();
    const int banked = local->BankedMaterials;
    // Sends the material towards the origin. No frame is stepped, so it is still in flight when
    // the caches are cleared, and its value must be banked all the same.
    service->EndWave(false, false, false);
    ASSERT_EQ(material.AttractePos, engine::Vector2::Zero()) << "on its way to the bank";
    service->ClearCache();
    EXPECT_EQ(local->BankedMaterials, banked + value);
    // The box still owes the player an item, so it must outlast the arena.
    EXPECT_EQ(service->ConsumablesToProcess, std::deque<DropType>{DropType::LegendaryBox}) << "food is not queued";
    EXPECT_TRUE(service->ActiveMaterials.empty());
    EXPECT_TRUE(service->ActiveConsumables.empty());
    EXPECT_TRUE(service->MaterialPool.empty());
}

TEST_F(MainServiceWaveEndTest, TheFinishAfterTheLastBossStartsOnceHoweverManyBossesFollow) {
    PlayerRunData::CurrentWave = REGULAR_WAVES - 1;
    // Two kills are needed, so the second, third and fourth boss each meet the condition, yet just
    // one finish may follow.
    local->SetInt("double_boss", 1);
    int finishes = 0;
    // Counts the changes to Finish, which the final state alone would not show.
    GameEvents::OnMatchStateChanged.Add([&](MatchState state, bool) { finishes += state == MatchState::Finish; });
    for (int boss = 0; boss < 4; ++boss)
        KillBoss();
    Step(8);
    EXPECT_EQ(finishes, 1);
}

TEST_F(MainServiceWaveEndTest, AtARegularWaveEntryAShareOfTheMaterialsIsAddedButNotInAnEndlessWave) {
    local->SetInt("gain_pct_gold_start_wave", 10);
    // REGULAR_WAVES is the first index past the regular waves.
    for (int wave : {3, REGULAR_WAVES}) {
        PlayerRunData::CurrentWave = wave;
        local->Materials = 95;
        service->OnWaveEnter();
        // Ten percent of 95 is 9.5; the fraction is dropped, so 9 are added.
        EXPECT_EQ(local->Materials, wave < REGULAR_WAVES ? 104 : 95) << "wave " << wave;
    }
}

TEST_F(MainServiceWaveEndTest, StatsLinkedToMaterialsReloadOncePerThirtyMaterials) {
    auto link = std::make_shared<GainStatForEveryStatEffect>();
    link->Key = "stat_armor";
    link->value = 1;
    link->StatScaled = "materials";
    link->NumberStatScaled = 10;
    // Without an effect linked to materials there would be nothing to reload when their count
    // changes.
    link->ApplyEffect(*local);
    service->OnWaveEnter();
    // One short of thirty, so the first case crosses the edge by a single material.
    service->OnMaterialsCountChanged(29);
    struct Case {
        int materials;
        bool reloads;
    };
    // The cases run in order and build on each other: 59 follows the reload at 30 and is still one
    // short of the next.
    for (Case c : {Case{30, true}, Case{59, false}, Case{60, true}}) {
        // A reload forgets the cached on-death projectile stats: a visible trace of it.
        service->DeathProjectileStats[nullptr] = std::make_shared<RangedWeaponStats>();
        service->OnMaterialsCountChanged(c.materials);
        EXPECT_EQ(service->DeathProjectileStats.empty(), c.reloads) << c.materials << " materials";
    }
}

TEST_F(MainServiceWaveEndTest, ACooldownShrinksOrGrowsWithItsScalingStatButNeverBelowTwo) {
    struct Case {
        int luck;
        float cooldown;
        float result;
    };
    auto term = std::make_shared<StatEffect>();
    term->Key = "stat_luck";
    term->value = 50;
    // Luck 100 at a value of 50 counts as one half: 60 / 1.5 = 40. Negative luck multiplies
    // instead: 60 × 1.5 = 90. And 2.5 / 1.5 is about 1.67, which the floor lifts to 2.
    for (Case c : {Case{100, 60.0f, 40.0f}, Case{-100, 60.0f, 90.0f}, Case{100, 2.5f, 2.0f}}) {
        local->SetInt("stat_luck", c.luck);
        EXPECT_FLOAT_EQ(service->ApplyCooldownReduction(c.cooldown, {term}), c.result) << "luck " << c.luck;
    }
}

TEST_F(MainServiceWaveEndTest, ThePlayerIsOutsideTheMoveAreaOnlyBetweenLeavingAndEnteringIt) {
    engine::Collider2D& body = *player->GetSceneObject().GetComponent<engine::Collider2D>();
    player->SetInMoveArea(false);
    service->OnMoveZoneEnter(body);
    // Entering twice must not need two exits, so entries are not added up.
    service->OnMoveZoneEnter(body);
    EXPECT_TRUE(player->IsInMoveArea());
    service->OnMoveZoneExit(body);
    EXPECT_FALSE(player->IsInMoveArea()) << "one exit leaves, however many enters came before";
    // Set by hand, so the service has no entry on record when the exit comes.
    player->SetInMoveArea(true);
    service->OnMoveZoneExit(body);
    EXPECT_TRUE(player->IsInMoveArea()) << "an exit without an enter changes nothing";
    player->IsDead = true;
    player->SetInMoveArea(false);
    service->OnMoveZoneEnter(body);
    EXPECT_FALSE(player->IsInMoveArea()) << "the dead do not enter";
}

TEST_F(MainServiceWaveEndTest, TheLastWavesTimeoutWinsTheRunAndEarlierOnesDoNot) {
    struct Case {
        PlayMode mode;
        int wave;
        bool finishes;
    };
    // The last wave has index REGULAR_WAVES - 1 in Single, but 2 in Live.
    for (Case c : {Case{PlayMode::Single, 5, false}, Case{PlayMode::Single, REGULAR_WAVES - 1, true},
                   Case{PlayMode::Live, 2, true}}) {
        AppState::Instance().Mode = c.mode;
        PlayerRunData::CurrentWave = c.wave;
        // Clears the Finish of the case before, which would otherwise hide a missing one here.
        GameManager::SetMatchState(MatchState::Playing);
        service->OnWaveEnter();
        service->OnWaveTimerTimeout();
        EXPECT_EQ(GameManager::MatchState() == MatchState::Finish, c.finishes) << "wave " << c.wave;
        if (c.finishes) {
            EXPECT_TRUE(match->GameIsWin()) << "wave " << c.wave;
        }
        EXPECT_TRUE(service->WaveEnding);
    }
}

TEST_F(MainServiceWaveEndTest, ALossStillClearsTheArenaAndSendsTheMaterialsToTheBank) {
    Unit& enemy = MakeEnemy();
    PickupBase& material = DropMaterial();
    // The second argument marks the loss. The clean-up must run as it does after a won wave.
    service->EndWave(false, true, false);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Finish);
    EXPECT_FALSE(match->GameIsWin());
    EXPECT_TRUE(enemy.IsDead);
    EXPECT_EQ(material.AttractePos, engine::Vector2::Zero());
    // With no collector left, the arrival counts for the bank and not for a player.
    EXPECT_EQ(material.AttractedBy.Get(), nullptr);
    Step(120);
    EXPECT_TRUE(material.IsCollected()) << "banked on arrival";
}

TEST_F(MainServiceWaveEndTest, LiveModeHarvestsEveryThirtySecondsOfPlay) {
    AppState::Instance().Mode = PlayMode::Live;
    service->OnWaveEnter();
    // Set after the wave has started, so the stat is read when the payment falls due.
    local->SetInt("stat_harvesting", 5);
    const int materials = local->Materials;
    // 1790 frames are just under 30 s; the 20 that follow carry the clock just past it.
    Step(60 * 30 - 10);
    EXPECT_EQ(local->Materials, materials) << "not before thirty seconds";
    Step(20);
    EXPECT_EQ(local->Materials, materials + 5);
    EXPECT_LT(service->LiveHarvestTimer, 1.0f) << "the timer starts again";
    // The two timers run apart: restarting the harvest must not reset the circle's.
    EXPECT_GT(service->LiveCircleTimer, 29.0f) << "while the circle keeps shrinking";
}

}  // namespace
