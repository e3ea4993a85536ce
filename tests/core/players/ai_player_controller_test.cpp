#include "core/players/ai_player_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "combat/enemies/movement_behavior.h"
#include "combat/weapons/weapon_base.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_layers.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "scenes/game_level/player_template.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"

namespace {

// Out of the local player's reach and away from the training dummies around the origin.
constexpr engine::Vector2 BOT_SPOT{800.0f, -800.0f};
constexpr const char* WALKING_BOT = "Test/WalkingBot";
constexpr int BOT_SPEED = 200;

/// Wants to go right, always.
class HeadRight final : public MovementBehavior {
public:
    engine::Vector2 GetMovement() override { return {1.0f, 0.0f}; }
};

/// Ticks a bot every frame and fixed step, as the spawner does.
class BotTicker final : public engine::Component {
public:
    void Update() override {
        if (AIPlayerController* bot = Bot.Get()) bot->OnUpdate();
    }
    void FixedUpdate() override {
        if (AIPlayerController* bot = Bot.Get()) bot->OnFixUpdate();
    }
    engine::Ref<AIPlayerController> Bot;
};

/// Remembers who died.
class DeathListener final : public engine::Component {
public:
    void OnDead(Unit& unit, Unit* /*killer*/) { dead = &unit; }
    Unit* dead = nullptr;
};

class AIPlayerControllerTest : public test::RunSceneTest {
protected:
    AIPlayerControllerTest() {
        // A bot template whose behaviour walks: found before the template's own, which stands.
        engine.Templates().Register(WALKING_BOT, [](engine::SceneObject& root) {
            root.AddComponent<HeadRight>();
            PlayerTemplate::BuildAIPlayer(root, PlayerTemplate::MakeAnimatorController());
        });
        LoadRun();
    }

    /// A bot of `path` at `BOT_SPOT` with the local player's starting weapon, its wave entered.
    AIPlayerController& PlaceBot(const char* path = PlayerTemplate::AI_PATH) {
        engine::SceneObject* object = engine::Instantiate(path);
        EXPECT_NE(object, nullptr);
        auto* bot = object->GetComponent<AIPlayerController>();
        PlayerManager* participants = PlayerManager::ins.Get();
        std::shared_ptr<PlayerEntry> entry = participants->MakeEntry(participants->NextBotId());
        participants->AddPlayer(entry);
        entry->RunData->ResetForRun(false);
        entry->RunData->AddWeapon(LocalPlayer().RunData()->Weapons.front(), true);
        bot->Info = entry;
        bot->Stats = std::make_shared<UnitStats>(*GameData::Instance()->AIPlayerStats);
        bot->Stats->Speed = BOT_SPEED;
        bot->Stats->SpeedRandomization = 0;
        object->GetTransform().SetPosition(BOT_SPOT);
        bot->Init();
        engine::Scene* arena = engine.Scenes().GetActiveScene();
        arena->CreateObject("BotTicker").AddComponent<BotTicker>().Bot = *bot;
        return *bot;
    }

    FirstPlayerController& LocalPlayer() { return *GameManager::Instance()->LocalPlayerReferences->FirstPlayer.Get(); }

    PickupBase& Drop(DropType kind, engine::Vector2 at) {
        engine::SceneObject& object = engine.Scenes().GetActiveScene()->CreateObject("Pickup");
        object.SetLayer(GameLayers::Layer(GameLayers::PICKUP));
        object.AddComponent<engine::CircleCollider2D>(5.0f).SetTrigger(true);
        object.GetTransform().SetPosition(at);
        auto& pickup = object.AddComponent<PickupBase>();
        pickup.PickupType = kind;
        return pickup;
    }

    engine::Vector2 At(const AIPlayerController& bot) const { return bot.GetTransform().Position(); }
};

TEST_F(AIPlayerControllerTest, ABotWithAWeaponShootsADummyInRangeDead) {
    AIPlayerController& bot = PlaceBot();
    ASSERT_EQ(bot.CurrentWeapons().size(), 1u);
    Unit* dummy = TrainingGround::PlaceDummy(BOT_SPOT + engine::Vector2{120.0f, 0.0f}, 30);
    ASSERT_NE(dummy, nullptr);
    for (int frame = 0; frame < 60 * 20 && !dummy->IsDead; ++frame)
        Step();
    EXPECT_TRUE(dummy->IsDead);
    EXPECT_TRUE(bot.FaceRight) << "it faces the way it fights";
}

TEST_F(AIPlayerControllerTest, TheTemplatesBehaviourStandsAndAWalkingOneWalksAtTheBotsSpeed) {
    AIPlayerController& stander = PlaceBot();
    AIPlayerController& walker = PlaceBot(WALKING_BOT);
    walker.GetTransform().SetPosition(BOT_SPOT + engine::Vector2{0.0f, 200.0f});
    const engine::Vector2 from = At(walker);
    Step(30);
    EXPECT_NEAR(At(stander).x, BOT_SPOT.x, 1.0f);
    EXPECT_EQ(stander.CurrentMoveState, MoveState::Idle);
    EXPECT_NEAR(At(walker).x - from.x, BOT_SPEED * 0.5f, 15.0f) << "half a second at its speed";
    EXPECT_NEAR(At(walker).y, from.y, 1.0f);
    EXPECT_EQ(walker.CurrentMoveState, MoveState::Move);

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
    PlayerRunData::RebirthsLeft = 2;
    DamageResult result = bot.TakeDamage(bot.CurrentStats.health, nullptr, false, false, {}, 1.0f, false);
    EXPECT_EQ(result[1], bot.MaxStats.health);
    EXPECT_TRUE(bot.IsDead);
    EXPECT_EQ(listener.dead, &bot) << "a bot is never offered a rebirth";
    EXPECT_TRUE(bot.CurrentWeapons().empty());
    EXPECT_FALSE(bot.MainCollider()->IsEnabled());
    EXPECT_FALSE(bot.Body()->IsEnabled());
    EXPECT_FALSE(bot.LifeBarObject->IsActiveSelf());
    Step(60);
    EXPECT_FALSE(bot.GetSceneObject().IsActiveSelf()) << "gone once its death clip has played";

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
    EXPECT_EQ(bot.TakeDamage(5, nullptr, false, false, {}, 1.0f, false), (DamageResult{0, 0, 0}));
    EXPECT_EQ(bot.CurrentStats.health, bot.MaxStats.health);
}

TEST_F(AIPlayerControllerTest, FoodIsHeldAtFullHealthUntilAHitAndWhatReachesTheBotIsCollected) {
    AIPlayerController& bot = PlaceBot();
    Step();  // its areas listen from its first frame on
    PickupBase& food = Drop(DropType::Food, BOT_SPOT + engine::Vector2{0.0f, 100.0f});
    PickupBase& gold = Drop(DropType::Gold, BOT_SPOT + engine::Vector2{0.0f, -100.0f});
    Step(2);
    ASSERT_EQ(bot.HeldPickups.size(), 1u);
    EXPECT_EQ(bot.HeldPickups.front().Get(), &food);
    EXPECT_FALSE(food.AttractedBy) << "held back, not pulled";
    EXPECT_FALSE(gold.AttractedBy) << "nothing is ever pulled toward a bot";

    bot.TakeDamage(3, nullptr, false, false, {}, 1.0f, false);
    EXPECT_EQ(food.AttractedBy.Get(), &bot.GetTransform()) << "hurt, it wants the food after all";

    PickupBase& box = Drop(DropType::Box, BOT_SPOT + engine::Vector2{5.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(box.IsCollected()) << "collected on reaching the pickup area";
}

}  // namespace
