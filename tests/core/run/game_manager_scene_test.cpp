/*
 * Plays matches in the loaded run scene and checks the states, clock, progress and participants
 * that result. LoadRun starts the first wave, RunOutTheClock or GameFinish ends it, and EnterLevel
 * starts the next. Mode, difficulty, endless choice and wave are static or singleton state shared
 * by these steps. A test therefore sets the first three before LoadRun, which acts on them, and
 * the wave after it, because loading begins again at wave 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "tests/support/run_scene_fixture.h"

namespace {

/// The run scene as the match controller starts it, with the participants of the run at hand.
class GameManagerSceneTest : public test::RunSceneTest {
protected:
    static GameManager& Match() { return *GameManager::Instance(); }
    static FirstPlayerController& Player() { return *Match().LocalPlayerReferences.Get()->FirstPlayer.Get(); }
    static PlayerManager& Participants() { return *PlayerManager::ins.Get(); }

    /// The bots placed in the arena, alive or not.
    static std::vector<AIPlayerController*> Bots() {
        std::vector<AIPlayerController*> bots;
        for (const auto& entry : Participants().players) {
            if (entry->IsMine()) continue;
            // EXPECT rather than ASSERT, because gtest's fatal assertions need a function
            // returning void. A null controller is reported here and then left out, since the
            // dynamic_cast of null gives null.
            EXPECT_NE(entry->Controller.Get(), nullptr) << entry->AccountID << " has a controller in the arena";
            if (auto* bot = dynamic_cast<AIPlayerController*>(entry->Controller.Get())) bots.push_back(bot);
        }
        return bots;
    }

    /// Steps until the wave's clock runs out (the wave's length at most).
    void RunOutTheClock() {
        // One count is left, so the wave ends within the short limit below whatever its configured
        // length.
        UIMatchInfor::GameTimeLeft = 1;
        // Waits for any state but Playing, so the same helper serves waves that end in the shop
        // and the last one, which ends in Finish.
        StepUntil(2.0f, [] { return GameManager::MatchState() != MatchState::Playing; });
    }

    /// Counts the match-state events while it lives.
    struct StateEvents {
        StateEvents() {
            // The handler keeps `this`, so the object must stay at one address and unsubscribe
            // before `seen` is destroyed. That is why copying is deleted: a copy would hold the
            // same token while the handler still wrote to the original.
            token = GameEvents::OnMatchStateChanged.Add([this](MatchState next, bool) { seen.push_back(next); });
        }
        ~StateEvents() { GameEvents::OnMatchStateChanged.Remove(token); }
        StateEvents(const StateEvents&) = delete;
        StateEvents& operator=(const StateEvents&) = delete;
        std::vector<MatchState> seen;
        engine::EventToken token;
    };
};

TEST_F(GameManagerSceneTest, ARunStartedWithoutTheMenuEntersTheFirstWaveWithAChosenCharacterAndWeapon) {
    LoadRun();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(PlayerRunData::CurrentWave, 0);
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, GameData::Instance()->GetDifficultySettings(0).LevelTime[0] - 1)
        << "the clock started at the first wave's length and stepped once";
    PlayerRunData& local = *PlayerRunData::GetLocal();
    ASSERT_NE(local.Character, nullptr);
    EXPECT_FALSE(local.Weapons.empty());
    // Compares addresses: the controller and the participant list must share one entry, or changes
    // made through one would not be seen through the other.
    EXPECT_EQ(Player().Info.get(), Participants().GetMyPlayer());
    EXPECT_TRUE(Bots().empty()) << "a Single run has no bots";
}

TEST_F(GameManagerSceneTest, AnEndlessChoiceMadeBeforeTheRunStartedWithoutTheMenuIsKept) {
    PlayerRunData::IsEndless = true;
    LoadRun();
    EXPECT_TRUE(PlayerRunData::IsEndless);
}

TEST_F(GameManagerSceneTest, AWaveWhoseClockRunsOutEndsInTheShopAndTheNextIsEnteredWithItsOwnClock) {
    LoadRun();
    // Created after LoadRun, so the change to Playing made while loading is not among the recorded
    // events.
    StateEvents events;
    RunOutTheClock();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Shoping);
    EXPECT_EQ(events.seen, std::vector<MatchState>{MatchState::Shoping});

    // The wave must be advanced before EnterLevel, which takes the clock from it: index 1 gives
    // LevelTime[1]. No step follows, so the clock is still at its full length, unlike in the first
    // test, where one count is already gone.
    ++PlayerRunData::CurrentWave;  // as the shop's leave button does
    Match().EnterLevel();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, GameManager::GameDifficultySettings().LevelTime[1]);
}

TEST_F(GameManagerSceneTest, TheLastWavesTimeoutWinsTheRunAndLeavesItFinished) {
    LoadRun();
    // Waves count from 0, so a table of 20 lengths has its last wave at 19.
    PlayerRunData::CurrentWave = static_cast<int>(GameManager::GameDifficultySettings().LevelTime.size()) - 1;
    RunOutTheClock();
    EXPECT_EQ(GameManager::MatchState(), MatchState::Finish) << "the wave does not go on to the shop";
    EXPECT_TRUE(Match().GameIsWin());
}

TEST_F(GameManagerSceneTest, TheRunEndsOnceAndAFurtherEndChangesNothing) {
    LoadRun();
    StateEvents events;
    Match().GameFinish(true);
    // The opposite outcome is passed on purpose: if the second call got through, it would add
    // another Finish event and turn the win into a loss.
    Match().GameFinish(false);
    EXPECT_EQ(events.seen, std::vector<MatchState>{MatchState::Finish});
    EXPECT_TRUE(Match().GameIsWin()) << "the first outcome stands";
}

TEST_F(GameManagerSceneTest, PauseHoldsAPlayingWaveAndResumeGivesBackTheTimeScaleItFound) {
    LoadRun();
    // The second round shows that resume restores a remembered value instead of setting 1: a game
    // already held at 0 must still be held after the pause ends.
    for (float timeScale : {1.0f, 0.0f}) {
        engine::Time::setTimeScale(timeScale);  // 0: the rebirth offer holds the game
        Match().GamePause(true);
        EXPECT_EQ(GameManager::MatchState(), MatchState::Pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        Match().GamePause(false);
        EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
        EXPECT_EQ(engine::Time::timeScale(), timeScale);
    }
}

TEST_F(GameManagerSceneTest, PauseIsRefusedBetweenWavesAndAfterTheRunSoNeitherEndsAgain) {
    LoadRun();
    RunOutTheClock();
    // The order matters: the run is already in the shop for the first round, and the second moves
    // it on to Finish.
    for (MatchState state : {MatchState::Shoping, MatchState::Finish}) {
        // Called before StateEvents exists, so the Finish event it raises does not count against
        // the empty list expected below.
        if (state == MatchState::Finish) Match().GameFinish(false);
        engine::LogCapture log;
        StateEvents events;
        Match().GamePause(true);
        Match().GamePause(false);
        EXPECT_EQ(GameManager::MatchState(), state);
        EXPECT_TRUE(events.seen.empty());
        // Had the pause been accepted, the scale would have passed through 0, and the resume would
        // have put the match back to Playing.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(log.Contains("no pause outside a playing wave", engine::LogLevel::WARNING));
    }
}

TEST_F(GameManagerSceneTest, ADifficultyOutsideTheTableIsClampedSoTheWavesStillBringEnemies) {
    // A participant made before the scene, as the menu makes it: the difficulty is the pages' and not chosen here.
    PlayerEntry& mine = Participants().InitMyPlayer();
    mine.RunData->SetCharacter(GameData::Instance()->AllCharacter.front());
    const int last = static_cast<int>(GameData::Instance()->AllGameDifficultySettings.size()) - 1;
    // Pairs of the difficulty asked for and the one played. With six entries `last` is 5, so 10 is
    // played as 5, while -1 is played as 0.
    for (const auto& [chosen, played] : {std::pair{-1, 0}, std::pair{last + 5, last}}) {
        // Set before LoadRun, because the clamping and its warning happen while the run loads.
        GameManager::GameDifficulty = chosen;
        engine::LogCapture log;
        LoadRun();
        EXPECT_EQ(GameManager::GameDifficulty, played) << chosen;
        EXPECT_TRUE(log.Contains("is outside", engine::LogLevel::WARNING)) << chosen;
        EXPECT_TRUE(StepUntil(10.0f,
                              [] {
                                  const EntitySpawnerManager& spawner = *Match().EntitySpawnerManager.Get();
                                  // A request in the queue, a birth under way or a living enemy
                                  // each proves that the wave's groups arrive, so the wait need
                                  // not last until an enemy is fully there.
                                  return !spawner.RequestQueue.empty() || !spawner.ActiveBirths.empty() ||
                                         !spawner.Enemies.empty();
                              }))
            << "the first wave's groups come at difficulty " << played;
    }
}

TEST_F(GameManagerSceneTest, ARunsEndStoresTheProgressItsModeAndOutcomeMake) {
    // A won Single run stores its difficulty and opens the next one; a lost one and a Cooperation
    // win store nothing. The endless run stores its wave although it was lost.
    const struct {
        PlayMode mode;
        bool endless;
        bool win;
        int wave;
        // Here and in endlessLevel, -1 is the default handed to GetInt below, so it means that the
        // key was not written.
        int level;
        int nextLock;
        // Stored counting from 1: ending at wave index 34 gives 35.
        int endlessLevel;
    } cases[] = {
        {PlayMode::Single, false, true, 19, 0, 1, -1},
        {PlayMode::Single, false, false, 5, -1, 0, -1},
        {PlayMode::Cooperation, false, true, 19, -1, 0, -1},
        {PlayMode::Single, true, false, 34, -1, 0, 35},
    };
    for (const auto& c : cases) {
        // Without this, keys written by the previous case would hide that the current one stores
        // nothing.
        engine::PlayerPrefs::DeleteAll();
        AppState::Instance().Mode = c.mode;
        PlayerRunData::IsEndless = c.endless;
        // Removes the previous case's participants before the scene is loaded for another mode.
        Participants().ClearPlayer();
        LoadRun();
        // Read after LoadRun, which chooses the character when none was chosen before; the
        // progress keys begin with its name.
        const std::string character = PlayerRunData::GetLocal()->Character->ItemName;
        PlayerRunData::CurrentWave = c.wave;
        Match().GameFinish(c.win);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(character + "_Level", -1), c.level) << c.wave;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameData::Instance()->AllDifficulty[1]->ItemName + "_LOCK"), c.nextLock)
            << c.wave;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(character + "_EndLessLevel", -1), c.endlessLevel) << c.wave;
    }
}

TEST_F(GameManagerSceneTest, ACooperationRunStartedWithoutTheLobbyFillsItsSeatsWithBotsInTheArena) {
    AppState::Instance().Mode = PlayMode::Cooperation;
    LoadRun();
    std::vector<AIPlayerController*> bots = Bots();
    ASSERT_EQ(bots.size(), 3u);
    for (AIPlayerController* bot : bots) {
        EXPECT_FALSE(bot->IsDead);
        EXPECT_GT(bot->MaxStats.health, 0) << "entered the wave";
        // Compares pointers, not contents: if the bots shared the content's stats object, a change
        // to one bot's stats would reach the others and later runs.
        EXPECT_NE(bot->Stats, GameData::Instance()->AIPlayerStats) << "its own copy of the bot stats";
    }
}

TEST_F(GameManagerSceneTest, LiveWavesAfterTheFirstAreFoughtByAFreshSetOfMoreBots) {
    AppState::Instance().Mode = PlayMode::Live;
    LoadRun();
    std::vector<AIPlayerController*> first = Bots();
    ASSERT_EQ(first.size(), static_cast<size_t>(GameManager::LIVE_BOTS));
    // Taken while the bot lives, because the Ref reads null once its target is gone. The raw
    // pointers in `first` must not be used after EnterLevel.
    engine::Ref<AIPlayerController> old = *first.front();
    RunOutTheClock();
    PlayerRunData::CurrentWave = 1;
    Match().EnterLevel();
    Step();
    // Wave index 1 has the base number plus one LIVE_BOTS_PER_WAVE. Bots left over from the first
    // wave would make the count larger.
    EXPECT_EQ(Bots().size(), static_cast<size_t>(GameManager::LIVE_BOTS + GameManager::LIVE_BOTS_PER_WAVE));
    EXPECT_EQ(old.Get(), nullptr) << "the first wave's bots are gone";
    EXPECT_NE(Participants().GetMyPlayer(), nullptr) << "the local player stays";
}

TEST_F(GameManagerSceneTest, ARetryRestartsTheRunWithTheDifficultyItKept) {
    LoadRun();
    PlayerRunData::CurrentWave = 4;
    Match().GameFinish(false);
    const int difficulty = GameManager::GameDifficulty;
    // Set before LoadRun, which uses up the flag and clears it. The participants are not cleared
    // in between, so the character and weapons of the lost run are still there to be kept.
    GameManager::GameIsRetry = true;
    LoadRun();
    EXPECT_FALSE(GameManager::GameIsRetry);
    EXPECT_EQ(PlayerRunData::CurrentWave, 0);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(GameManager::GameDifficulty, difficulty);
    EXPECT_FALSE(PlayerRunData::GetLocal()->Weapons.empty()) << "the run keeps its choices";
}

TEST_F(GameManagerSceneTest, TheCacheScenesGoWhenTheShopOpensAndTheNextWaveMakesThemAnew) {
    LoadRun();
    RunOutTheClock();
    // Makes sure there is something to unload, or the checks for missing scenes would prove
    // nothing.
    ASSERT_NE(engine.Scenes().GetSceneByName("ProjectilesScene"), nullptr);
    Match().UnloadAllCacheScene();
    EXPECT_TRUE(Match().UnloadAllCacheSceneOK());
    // The flag already reports success right after the unload, but the scenes are looked up only
    // after a step.
    Step();
    for (const char* name : {"ProjectilesScene", "ItemesScene", "ConsumablesScene", "EntitiesScene"})
        EXPECT_EQ(engine.Scenes().GetSceneByName(name), nullptr) << name;
    ++PlayerRunData::CurrentWave;
    Match().EnterLevel();
    // The flag turns false again once cache scenes exist, so it has to be read before the next
    // wave is entered.
    EXPECT_FALSE(Match().UnloadAllCacheSceneOK());
    EXPECT_NE(engine.Scenes().GetSceneByName("ItemesScene"), nullptr);
}

/// What the match asks of the ads and analytics.
class RecordedServices final : public ServicesPort {
public:
    void SendEvent(std::string_view id, std::string_view label) override {
        // Both views are copied into one string, since a string_view does not own its text and the
        // recorder outlives the call.
        events.push_back(std::string(id) + " " + std::string(label));
    }
    // Records the request, returns false and calls neither callback, so the match has to go on
    // without an ad having run.
    bool ShowAD(int kind, std::function<void()> /*onReward*/, std::function<void()> /*onClose*/) override {
        ads.push_back(kind);
        return false;
    }
    std::vector<std::string> events;
    std::vector<int> ads;
};

TEST_F(GameManagerSceneTest, TheRunTellsAnalyticsItsStartAndEndAndAsksForTheConfiguredWaveAds) {
    auto recorder = std::make_unique<RecordedServices>();
    // The reference is taken before the pointer is moved into the port. Moving a unique_ptr leaves
    // the object where it is, so the records can still be read here after the port owns it.
    RecordedServices& services = *recorder;
    Port<ServicesPort>::Install(std::move(recorder));
    // Two different kinds, so the recorded list tells the start ad from the end ad.
    ClientStaticConfig::Instance().EnableStartWaveAD = 4;
    ClientStaticConfig::Instance().EnableEndWaveAD = 2;
    LoadRun();
    RunOutTheClock();
    Step();
    Match().GameFinish(true);
    const std::string label = PlayerRunData::GetLocal()->Character->ItemName + "_0";
    EXPECT_EQ(services.events, (std::vector<std::string>{"StartGame " + label, "GameSuccess " + label}));
    // One ad for the wave's start and one for its end; finishing the run afterwards asks for no
    // further one.
    EXPECT_EQ(services.ads, (std::vector<int>{4, 2}));
}

}  // namespace
