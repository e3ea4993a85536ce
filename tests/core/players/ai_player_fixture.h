#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/enemies/movement_behavior.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_layers.h"
#include "core/players/ai_player_controller.h"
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
#include "tests/support/run_scene_fixture.h"

namespace test {

/// Wants to go right, always.
class HeadRight final : public MovementBehavior {
public:
    engine::Vector2 GetMovement() override { return {1.0f, 0.0f}; }
};

/// The run scene past its first wave's entry, with a bot template whose behaviour walks right. Bots are placed
/// as the match places them: listed participants whose controller the spawner ticks.
class AIPlayerTest : public RunSceneTest {
protected:
    // Out of the local player's reach and away from the training dummies around the origin.
    static constexpr engine::Vector2 BOT_SPOT{800.0f, -800.0f};
    static constexpr const char* WALKING_BOT = "Test/WalkingBot";
    static constexpr int BOT_SPEED = 200;

    AIPlayerTest() {
        // Found before the template's own behaviour, which stands.
        engine.Templates().Register(WALKING_BOT, [](engine::SceneObject& root) {
            root.AddComponent<HeadRight>();
            PlayerTemplate::BuildAIPlayer(root, PlayerTemplate::MakeAnimatorController());
        });
        LoadRun();
    }

    /// A bot of `path` at `BOT_SPOT`, made and listed as the match makes it, not yet in a wave.
    AIPlayerController& MakeBot(const char* path = PlayerTemplate::AI_PATH) {
        engine::SceneObject* object = engine::Instantiate(path);
        EXPECT_NE(object, nullptr);
        auto* bot = object->GetComponent<AIPlayerController>();
        PlayerManager* participants = PlayerManager::ins.Get();
        std::shared_ptr<PlayerEntry> entry = participants->MakeEntry(participants->NextBotId());
        participants->AddPlayer(entry);
        entry->RunData->ResetForRun(false);
        entry->Controller = *bot;
        bot->Info = entry;
        bot->Stats = std::make_shared<UnitStats>(*GameData::Instance()->AIPlayerStats);
        bot->Stats->Speed = BOT_SPEED;
        bot->Stats->SpeedRandomization = 0;
        object->GetTransform().SetPosition(BOT_SPOT);
        return *bot;
    }

    /// A bot of `path` at `BOT_SPOT` with the local player's starting weapon, its wave entered.
    AIPlayerController& PlaceBot(const char* path = PlayerTemplate::AI_PATH) {
        AIPlayerController& bot = MakeBot(path);
        bot.RunData()->AddWeapon(LocalPlayer().RunData()->Weapons.front(), true);
        bot.Init();
        return bot;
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

}  // namespace test
