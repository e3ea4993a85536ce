/*
 * Runs bots in the loaded run scene frame by frame and checks their part in a wave: fighting,
 * walking, collecting, being hurt, dying and returning. A bot from MakeBot is listed but has not
 * entered a wave; PlaceBot also gives it a weapon and calls Init, the same call that later revives
 * a fallen bot. AIPlayerHealthTest writes the stats into the bot's run data before Init, so that
 * damage, regeneration and invulnerability give exact numbers. A step is a frame of a sixtieth of
 * a second. The current wave is static, so the tests that change it put it back to 0.
 */
#include "core/players/ai_player_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "combat/hit/hurt_box.h"
#include "combat/weapons/weapon_base.h"
#include "core/framework/app_state.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "scenes/game_level/training_ground.h"
#include "tests/core/players/ai_player_fixture.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

/// Remembers who died.
class DeathListener final : public engine::Component {
public:
    void OnDead(Unit& unit, Unit* /*killer*/) { dead = &unit; }
    // Stays null until the death event arrives, so comparing it with the bot proves both that the
    // event was raised and for whom.
    Unit* dead = nullptr;
};

using AIPlayerControllerTest = test::AIPlayerTest;

TEST_F(AIPlayerControllerTest, ABotWithAWeaponShootsADummyInRangeDead) {
    AIPlayerController& bot = PlaceBot();
    ASSERT_EQ(bot.CurrentWeapons().size(), 1u);
    Unit* dummy = TrainingGround::PlaceDummy(BOT_SPOT + engine::Vector2{120.0f, 0.0f}, 30);
    ASSERT_NE(dummy, nullptr);
    // Gives the bot at most 20 seconds of 60 frames each. The loop ends with the dummy's death,
    // and running out of frames shows as a failed expectation instead of a hang.
    for (int frame = 0; frame < 60 * 20 && !dummy->IsDead; ++frame)
        Step();
    EXPECT_TRUE(dummy->IsDead);
    EXPECT_TRUE(bot.FaceRight) << "it faces the way it fights";
}

TEST_F(AIPlayerControllerTest, TheTemplatesBehaviourStandsAndAWalkingOneWalksAtTheBotsSpeed) {
    AIPlayerController& stander = PlaceBot();
    AIPlayerController& walker = PlaceBot(WALKING_BOT);
    // PlaceBot puts both bots on BOT_SPOT, so the walker is moved 200 units aside before its
    // starting position is read.
    walker.GetTransform().SetPosition(BOT_SPOT + engine::Vector2{0.0f, 200.0f});
    const engine::Vector2 from = At(walker);
    Step(30);
    EXPECT_NEAR(At(stander).x, BOT_SPOT.x, 1.0f);
    EXPECT_EQ(stander.CurrentMoveState, MoveState::Idle);
    // 30 frames at a speed of 200 make 100 units; 15 units of slack are allowed.
    EXPECT_NEAR(At(walker).x - from.x, BOT_SPEED * 0.5f, 15.0f) << "half a second at its speed";
    EXPECT_NEAR(At(walker).y, from.y, 1.0f);
    EXPECT_EQ(walker.CurrentMoveState, MoveState::Move);

    // The flag changes after Init and without a stat refresh, so the walker has to pick it up from
    // its run data while the wave is running.
    walker.RunData()->SetInt("can_attack_while_moving", 0);
    Step();  // the physics step before this frame's update still moves it
    const engine::Vector2 stopped = At(walker);
    Step(30);
    EXPECT_NEAR(At(walker).x, stopped.x, 2.0f) << "without can_attack_while_moving it stays and fights from there";
}

TEST_F(AIPlayerControllerTest, ABotWhoseHealthIsGoneDiesAtOnceAndDropsOutOfTheArena) {
    AIPlayerController& bot = PlaceBot();
    auto& listener = engine.Scenes().GetActiveScene()->CreateObject("Listener").AddComponent<DeathListener>();
    bot.AddUnitDead(listener, &DeathListener::OnDead);
    // With rebirths left, a death without an offer follows from the unit being a bot and not from
    // an empty counter.
    PlayerRunData::RebirthsLeft = 2;
    // The hit can be neither dodged nor reduced by armour (third and fourth arguments), so damage
    // equal to the current health is exactly enough to kill.
    DamageResult result = bot.TakeDamage(bot.CurrentStats.health, nullptr, false, false, {}, 1.0f, false);
    // Index 1 of the result is the health removed. The bot was at full health, so this equals its
    // maximum.
    EXPECT_EQ(result[1], bot.MaxStats.health);
    EXPECT_TRUE(bot.IsDead);
    EXPECT_EQ(listener.dead, &bot) << "a bot is never offered a rebirth";
    EXPECT_TRUE(bot.CurrentWeapons().empty());
    EXPECT_FALSE(bot.MainCollider()->IsEnabled());
    EXPECT_FALSE(bot.Body()->IsEnabled());
    EXPECT_FALSE(bot.LifeBarObject->IsActiveSelf());
    Step(60);
    EXPECT_FALSE(bot.GetSceneObject().IsActiveSelf()) << "gone once its death clip has played";

    // The same call that entered the first wave has to undo what the death switched off or
    // emptied: collider, life bar, health and weapons.
    bot.Init();
    EXPECT_FALSE(bot.IsDead) << "the next wave brings it back";
    EXPECT_TRUE(bot.MainCollider()->IsEnabled());
    EXPECT_TRUE(bot.LifeBarObject->IsActiveSelf());
    EXPECT_EQ(bot.CurrentStats.health, bot.MaxStats.health);
    EXPECT_EQ(bot.CurrentWeapons().size(), 1u);
}

TEST_F(AIPlayerControllerTest, NoDamageReachesABotOutsideAPlayedWave) {
    AIPlayerController& bot = PlaceBot();
    GameManager::SetMatchState(MatchState::Shoping);
    // Without dodge and armour these 5 points would land in a playing match, so the zeros come
    // from the match state.
    EXPECT_EQ(bot.TakeDamage(5, nullptr, false, false, {}, 1.0f, false), (DamageResult{0, 0, 0}));
    EXPECT_EQ(bot.CurrentStats.health, bot.MaxStats.health);
}

TEST_F(AIPlayerControllerTest, FoodIsHeldAtFullHealthUntilAHitAndWhatReachesTheBotIsCollected) {
    AIPlayerController& bot = PlaceBot();
    Step();  // its areas listen from its first frame on
    PickupBase& food = Drop(DropType::Food, BOT_SPOT + engine::Vector2{0.0f, 100.0f});
    PickupBase& gold = Drop(DropType::Gold, BOT_SPOT + engine::Vector2{0.0f, -100.0f});
    Step(2);
    // A single entry also shows that the gold, dropped just as far away, is not held.
    ASSERT_EQ(bot.HeldPickups.size(), 1u);
    EXPECT_EQ(bot.HeldPickups.front().Get(), &food);
    EXPECT_FALSE(food.AttractedBy) << "held back, not pulled";
    EXPECT_FALSE(gold.AttractedBy) << "nothing is ever pulled toward a bot";

    // Losing 3 health ends the reason to hold the food back. The release happens inside
    // TakeDamage, since no frame runs before the next check.
    bot.TakeDamage(3, nullptr, false, false, {}, 1.0f, false);
    EXPECT_EQ(food.AttractedBy.Get(), &bot.GetTransform()) << "hurt, it wants the food after all";

    // At 5 units the box is within reach without any pull.
    PickupBase& box = Drop(DropType::Box, BOT_SPOT + engine::Vector2{5.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(box.IsCollected()) << "collected on reaching the pickup area";
}

/// A bot in its wave with `maxHealth` from its table and no dodge, so every hit lands.
class AIPlayerHealthTest : public test::AIPlayerTest {
protected:
    // The stats have to be in the table before Init, which reads them and fills the health to the
    // new maximum. The bot is given no weapon, and regeneration is 0 unless asked for, so its
    // health moves by the hits a test deals.
    AIPlayerController& PlaceBotWith(int maxHealth, int regeneration = 0) {
        AIPlayerController& bot = MakeBot();
        PlayerRunData& data = *bot.RunData();
        data.SetInt("stat_max_hp", maxHealth);
        data.SetInt("stat_dodge", 0);
        data.SetInt("stat_armor", 0);
        data.SetInt("stat_hp_regeneration", regeneration);
        bot.Init();
        return bot;
    }

    // Dealt as a dodgeable hit, the kind that opens the invulnerability window; with a dodge stat
    // of 0 it still lands.
    static DamageResult Hit(AIPlayerController& bot, int damage, bool armorApplies = false) {
        return bot.TakeDamage(damage, nullptr, true, armorApplies, {}, 1.0f, false);
    }

    void TearDown() override { PlayerRunData::CurrentWave = 0; }
};

TEST_F(AIPlayerHealthTest, ABotReadsItsTableWithItsGainButWithoutTemporaryOrLinkedBonuses) {
    AIPlayerController& bot = PlaceBotWith(20);
    PlayerRunData& data = *bot.RunData();
    data.TempStats.Add("stat_max_hp", 50);
    data.SetInt("gain_stat_max_hp", 50);
    bot.UpdatePlayerStats();
    EXPECT_EQ(bot.MaxStats.health, 30) << "20 with a gain of 50 %, the temporary 50 left out";
    // The local player is the counterpart: its reading equals the total stat, so leaving bonuses
    // out is a rule for bots.
    EXPECT_EQ(LocalPlayer().ReadStat("stat_max_hp"), LocalPlayer().RunData()->GetTotalStat("stat_max_hp"));
}

TEST_F(AIPlayerHealthTest, ABotsWindowAfterAHitStaysBetweenAFifthAndTwoFifthsOfASecondAlsoInEndlessWaves) {
    AIPlayerController& bot = PlaceBotWith(100);
    struct Case {
        int removed;
        int wave;
        float seconds;
    };
    // Wave index 33 shrinks the local player's window by 2.1; a bot's keeps its length.
    const std::vector<Case> cases{{10, 0, 0.268f}, {1, 0, 0.2f}, {50, 0, 0.4f}, {50, 33, 0.4f}, {1, 33, 0.2f}};
    for (const Case& c : cases) {
        // The wave changes between calls without a new Init, so two cases with the same loss
        // differ in nothing but the wave: 50 removed gives 0.4 s at index 0 and again at index 33.
        PlayerRunData::CurrentWave = c.wave;
        EXPECT_NEAR(bot.Vitality.GetInvulnerabilityTime(c.removed), c.seconds, 1e-4f)
            << c.removed << " of 100 in wave index " << c.wave;
    }
}

TEST_F(AIPlayerHealthTest, AHitOpensTheWindowShowsOnTheLifeBarAndRegenerationHealsItBack) {
    AIPlayerController& bot = PlaceBotWith(100, 10);
    EXPECT_EQ(Hit(bot, 10), (DamageResult{10, 10, 0}));
    EXPECT_FLOAT_EQ(bot.CurHp, 90.0f);
    EXPECT_FLOAT_EQ(bot.CurMaxHp, 100.0f);
    EXPECT_TRUE(bot.Vitality.Invulnerable);
    EXPECT_EQ(Hit(bot, 10), (DamageResult{0, 0, 0})) << "inside the window";
    // 20 frames are 0.33 s, past the 0.268 s window that a loss of 10 in 100 gives.
    Step(20);
    EXPECT_FALSE(bot.Vitality.Invulnerable);
    EXPECT_FALSE(bot.GetHurtBox()->ColliderIsDisable());
    Step(170);  // past 3 s: a regeneration of 10 heals 1 every second
    // After 190 frames, 3.17 s, regeneration has ticked three times: 90 + 3 = 93.
    EXPECT_EQ(bot.CurrentStats.health, 93);
    EXPECT_FLOAT_EQ(bot.CurHp, 93.0f);
}

TEST_F(AIPlayerHealthTest, ArmourCutsABotsDamageByItsFactor) {
    AIPlayerController& bot = PlaceBotWith(100);
    // PlaceBotWith sets the armour to 0 and has already run Init, so the new value needs a stat
    // refresh before the hit.
    bot.RunData()->SetInt("stat_armor", 15);
    bot.UpdatePlayerStats();
    EXPECT_EQ(Hit(bot, 10, true)[1], 5) << "15 armour halves a hit";
}

TEST_F(AIPlayerHealthTest, ABotStealsLifeAtMostOnceInATenthOfASecond) {
    AIPlayerController& bot = PlaceBotWith(100);
    bot.CurrentStats.health = 50;
    bot.OnLifeStealEffect(1);
    // A second steal in the same frame is refused, so 50 becomes 51 and not 52.
    bot.OnLifeStealEffect(1);
    EXPECT_EQ(bot.CurrentStats.health, 51);
    // 7 frames are 0.117 s, just past the tenth of a second.
    Step(7);
    bot.OnLifeStealEffect(1);
    EXPECT_EQ(bot.CurrentStats.health, 52);
}

TEST_F(AIPlayerHealthTest, AKillingHitLeavesTheFallenBotsHurtBoxOffAndItsRegenerationStill) {
    AIPlayerController& bot = PlaceBotWith(20, 10);
    // Leaves 1 of 20 health. The window lasts at most 0.4 s, less than the 30 frames stepped next.
    Hit(bot, 19);
    Step(30);  // the window is over; it regenerates
    ASSERT_FALSE(bot.IsDead);
    // The damage is read from the current health, so it kills whatever regeneration has added in
    // the meantime.
    Hit(bot, bot.CurrentStats.health);
    ASSERT_TRUE(bot.IsDead);
    const int health = bot.CurrentStats.health;
    Step(30);  // longer than any window, shorter than the death clip
    EXPECT_TRUE(bot.GetHurtBox()->ColliderIsDisable()) << "no window may switch a fallen bot's hurt box on";
    EXPECT_EQ(bot.CurrentStats.health, health);
}

TEST_F(AIPlayerHealthTest, TheNextWaveStartsAtTheShareHpStartNextWaveAsksOnce) {
    AIPlayerController& bot = PlaceBotWith(100);
    // Written after the Init in PlaceBotWith, so the next Init is the first to see it. That one
    // starts the bot at 50 % of 100 health and puts the key back to 100, which is why the Init
    // after it starts full.
    bot.RunData()->SetInt("hp_start_next_wave", 50);
    bot.Init();
    EXPECT_EQ(bot.CurrentStats.health, 50);
    EXPECT_EQ(bot.RunData()->GetInt("hp_start_next_wave"), 100);
    bot.Init();
    EXPECT_EQ(bot.CurrentStats.health, 100);
}

TEST_F(AIPlayerControllerTest, TheWaveEndStopsAWalkingBotAndItsCleanUpKeepsItStill) {
    AIPlayerController& walker = PlaceBot(WALKING_BOT);
    Step(10);
    ASSERT_EQ(walker.CurrentMoveState, MoveState::Move);
    walker.GameRoundOver();
    EXPECT_EQ(walker.CurrentMoveState, MoveState::Idle);
    EXPECT_EQ(walker.GetRigidbody()->Velocity(), engine::Vector2::Zero());

    // Put into the list by hand, 400 units off the walker's path, so CleanUp has something to let
    // go of.
    walker.HeldPickups.emplace_back(Drop(DropType::Food, BOT_SPOT + engine::Vector2{0.0f, 400.0f}));
    walker.CleanUp();
    EXPECT_TRUE(walker.HeldPickups.empty());
    const engine::Vector2 stopped = At(walker);
    Step(30);
    EXPECT_NEAR(At(walker).x, stopped.x, 1.0f) << "no movement after the clean-up";
    EXPECT_FALSE(walker.CanMove);
    walker.Init();
    Step(30);
    // Half a second at a speed of 200 is about 100 units, so 50 is a wide margin for telling
    // walking from standing.
    EXPECT_GT(At(walker).x, stopped.x + 50.0f) << "the next wave walks again";
}

TEST_F(AIPlayerControllerTest, TwoBotsInTheArenaWalkFightAreHurtFallAndReturnAtTheNextWave) {
    QuietArena();
    DisarmPlayer();
    AIPlayerController& walker = PlaceBot(WALKING_BOT);
    AIPlayerController& fighter = PlaceBot();
    walker.GetTransform().SetPosition(BOT_SPOT + engine::Vector2{0.0f, 300.0f});
    Unit* dummy = TrainingGround::PlaceDummy(BOT_SPOT + engine::Vector2{120.0f, 0.0f}, 30);
    ASSERT_NE(dummy, nullptr);
    const engine::Vector2 from = At(walker);
    ASSERT_TRUE(StepUntil(20.0f, [&] { return dummy->IsDead; })) << "the fighter shoots the dummy dead";
    EXPECT_GT(At(walker).x, from.x + 100.0f) << "the walker walked";
    // Both stand outside the move area: the first wave costs 1 health a second, whatever dodge and armour say.
    for (AIPlayerController* bot : {&walker, &fighter}) {
        // With 3 health and a cost of 1 a second both bots fall after about three seconds, without
        // any attacker.
        bot->CurrentStats.health = 3;
        bot->SetInMoveArea(false);
    }
    // 70 frames are 1.17 s, so one full second has been charged: 3 - 1 = 2.
    Step(70);
    EXPECT_EQ(fighter.CurrentStats.health, 2) << "hurt once";
    ASSERT_TRUE(StepUntil(3.0f, [&] { return walker.IsDead && fighter.IsDead; }));
    EXPECT_TRUE(walker.CurrentWeapons().empty());
    Step(60);
    EXPECT_FALSE(fighter.GetSceneObject().IsActiveSelf()) << "out of the arena for the rest of the wave";

    PlayerRunData::CurrentWave = 1;
    for (AIPlayerController* bot : {&walker, &fighter}) {
        // Put back inside before Init, so the new wave does not begin with the charge for standing
        // outside.
        bot->SetInMoveArea(true);
        bot->Init();
        EXPECT_FALSE(bot->IsDead);
        EXPECT_TRUE(bot->GetSceneObject().IsActiveSelf());
        // Compared with the bot's own maximum, and below with its own card list, because the Init
        // of a later wave can raise both.
        EXPECT_EQ(bot->CurrentStats.health, bot->MaxStats.health);
        EXPECT_EQ(bot->CurrentWeapons().size(), bot->RunData()->Weapons.size());
    }
    // Placed anew, as the match does after `Init`.
    walker.GetTransform().SetPosition(from);
    Step(30);
    EXPECT_GT(At(walker).x, from.x + 50.0f) << "ticked again by the spawner";
    // The assertions that can end this test early all come before the wave is changed, so this
    // reset is reached.
    PlayerRunData::CurrentWave = 0;
}

TEST_F(AIPlayerControllerTest, WithVersusPlayOnTheBotsHurtBoxTakesThePlayersAttacksLikeANeutrals) {
    // The switch matters while the bot is being built: it is off again before the layers are
    // checked, yet the hurt box keeps the neutral layer.
    AppState::Instance().PvpEnabled = true;
    AIPlayerController& bot = MakeBot();
    AppState::Instance().PvpEnabled = false;
    // The bot's own object stays on its usual layer; it is the hurt box that moves.
    EXPECT_EQ(bot.GetSceneObject().Layer(), GameLayers::Layer(GameLayers::AI_PLAYER));
    EXPECT_EQ(bot.GetHurtBox()->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::NEUTRAL_PROJECTILES));
    EXPECT_NE(MakeBot().GetHurtBox()->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::NEUTRAL_PROJECTILES))
        << "without it the bot's hurt box stays as its template made it";
}

TEST_F(AIPlayerHealthTest, ABotKilledWhileItsLifeBarFlashesComesBackWithTheBarInItsColour) {
    AIPlayerController& bot = PlaceBotWith(20);
    auto* bar = bot.GetSceneObject().GetComponentInChildren<UIProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    Hit(bot, 5);
    Step(10);  // the first drop only arms the bar's flash
    // 10 frames are 0.17 s, less than the shortest window of 0.2 s, so the flag is cleared by hand
    // to let the killing hit land.
    bot.Vitality.Invulnerable = false;
    Hit(bot, bot.CurrentStats.health);
    ASSERT_TRUE(bot.IsDead);
    Step(60);
    bot.Init();
    // The death cuts the flash short, so Init has to restore the bar's own colour as well as its
    // fill.
    EXPECT_EQ(bar->ProgressImage->GetColor(), bar->ProgressColor);
    EXPECT_FLOAT_EQ(bar->ProgressImage->FillAmount(), 1.0f);
}

}  // namespace
