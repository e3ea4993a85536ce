#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "core/framework/game_layers.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_joystick.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "scenes/game_level/combat_templates.h"
#include "scenes/game_level/pickup_templates.h"
#include "scenes/game_level/player_template.h"
#include "scenes/game_level/spawner_templates.h"
#include "tests/combat/projectiles/projectile_fixture.h"

namespace test {

/// A unit the loot treats as a boss.
class StandInBoss final : public Unit {
public:
    bool IsBoss() const override { return true; }
};

/// A unit the loot treats as a bot player.
class StandInBot final : public PlayerController {
public:
    bool IsBotPlayer() const override { return true; }
};

/// Projectiles (see `ProjectileTest`) plus the run service with its pickup template, the spawner's birth marker,
/// the wave timer of a 20-wave difficulty, and the local player from its template at the origin with 10 health, in a
/// playing first wave whose pickup caches exist. Every float draw is `random->fallback` (0.99) unless a test scripts
/// more.
class MainServiceTest : public ProjectileTest {
protected:
    static constexpr int REGULAR_WAVES = 20;
    /// Far enough from the player that nothing dropped there is attracted.
    static constexpr engine::Vector2 FAR_AWAY{600.0f, 0.0f};

    MainServiceTest() {
        GameLayers::Setup();
        CombatTemplates::Register(engine.Templates());
        PlayerTemplate::Register(engine.Templates());
        PickupTemplates::Register(engine.Templates());
        SpawnerTemplates::Register(engine.Templates());
        SpawnerTemplates::Configure(*spawner);
        auto items = std::make_unique<ItemService>();
        items->PickTemplate = PickupTemplates::PICK;
        items->BoxSprite = BOX;
        items->LegendaryBoxSprite = LEGENDARY_BOX;
        ItemService::SetInstance(std::move(items));
        GameData::Instance()->GOLDCOLOR = GOLD;
        timer = &match->GetSceneObject().AddComponent<UIMatchInfor>();
        timer->DifficultySettings.LevelTime.assign(REGULAR_WAVES, 60);

        engine::SceneObject& object = Create("MainService");
        auto& joystick = object.CreateChild("MoveJoystick").AddComponent<PlayerUIInput::UIJoystick>();
        service = &object.AddComponent<MainService>();
        service->UIMoveJoystick = joystick;
        service->SpawnerManager = *spawner;
        service->GoldSprites = {engine::SpriteLibrary::Load("shapes/material")};
        service->ConsumableSprite = engine::SpriteLibrary::Load("shapes/food");

        player = engine::Instantiate(PlayerTemplate::PATH)->GetComponent<FirstPlayerController>();
        player->Info = manager->players.front();
        player->Info->Controller = *player;
        player->Stats = std::make_shared<UnitStats>();
        match->LocalPlayerReferences = player->PlayerReferences;
        GameManager::SetMatchState(MatchState::Playing);
        service->OnWaveEnter();
        Step();
        player->Init();
    }

    /// An enemy (or the kind's unit) at `position` that drops `coins` pickups' worth and no consumables, its
    /// death handlers subscribed as the spawner's announcement does.
    template <class U = Unit>
    U& MakeEnemy(engine::Vector2 position = FAR_AWAY, int coins = 1, UnitKind kind = UnitKind::ENEMY) {
        U& unit = MakeUnit<U>("Enemy", position, 100);
        unit.Stats->CoinsDropped = coins;
        unit.Stats->can_drop_consumables = false;
        if (kind != UnitKind::NEUTRAL) spawner->AddEnemy(unit);
        spawner->OnEntitySpawn.Raise(unit, kind);
        return unit;
    }

    /// A bot participant whose arena unit stands at `position`.
    StandInBot& MakeBot(engine::Vector2 position = FAR_AWAY) {
        AddBot();
        StandInBot& bot = MakeUnit<StandInBot>("Bot", position, 100);
        std::shared_ptr<PlayerEntry> entry = manager->players.back();
        bot.Info = entry;
        entry->Controller = bot;
        return bot;
    }

    /// One material pickup dropped far away by an enemy that stays alive; draws at 0.5 from here on.
    PickupBase& DropMaterial() {
        random->fallback = 0.5f;
        Unit& source = MakeUnit("Source", FAR_AWAY);
        service->SpawnGold(source, UnitKind::ENEMY);
        return *Materials().back();
    }

    PickupBase& DropFood() {
        service->OnStructureWantedToSpawnFruit(FAR_AWAY);
        return *Consumables().back();
    }

    PickupBase& DropLegendaryBox() {
        random->fallback = 0.5f;
        auto& boss = MakeUnit<test::StandInBoss>("Boss", FAR_AWAY);
        service->SpawnConsumables(boss);
        return *Consumables().back();
    }

    /// The materials on the ground, in drop order.
    std::vector<PickupBase*> Materials() const { return Live(service->ActiveMaterials); }
    std::vector<PickupBase*> Consumables() const { return Live(service->ActiveConsumables); }

    int TotalValue() const {
        int total = 0;
        for (const PickupBase* pickup : Materials())
            total += pickup->Value;
        return total;
    }

    static constexpr const char* BOX = "shapes/box";
    static constexpr const char* LEGENDARY_BOX = "shapes/fx_star";
    static constexpr engine::Color GOLD{1.0f, 0.8f, 0.2f, 1.0f};

    MainService* service = nullptr;
    UIMatchInfor* timer = nullptr;
    FirstPlayerController* player = nullptr;

private:
    static std::vector<PickupBase*> Live(const std::vector<engine::Ref<PickupBase>>& list) {
        std::vector<PickupBase*> pickups;
        for (const engine::Ref<PickupBase>& entry : list) {
            if (PickupBase* pickup = entry.Get()) pickups.push_back(pickup);
        }
        return pickups;
    }
};

}  // namespace test
