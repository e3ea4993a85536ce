#pragma once

#include <memory>
#include <string>

#include "combat/cards/weapon_card.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/range_weapon.h"
#include "core/framework/game_layers.h"
#include "core/players/player_controller.h"
#include "core/run/player_manager.h"
#include "engine/core/scene_object.h"
#include "scenes/game_level/combat_templates.h"
#include "tests/combat/projectiles/projectile_fixture.h"

namespace test {

/// Projectiles and units (see `ProjectileTest`) with the game's layers and combat templates, an owner that is the
/// local participant, and weapons built from the game's weapon templates under it.
class WeaponTest : public ProjectileTest {
protected:
    WeaponTest() {
        GameLayers::Setup();
        CombatTemplates::Register(engine.Templates());
        engine::SceneObject& object = Create("Owner");
        owner = &object.AddComponent<PlayerController>();
        owner->Info = manager->players.front();
        owner->Stats = std::make_shared<UnitStats>();
    }

    static std::shared_ptr<WeaponCard> Card(AttackType type, std::shared_ptr<WeaponStats> stats) {
        auto card = std::make_shared<WeaponCard>();
        card->ItemName = "Txt_Weapon_Name_Test";
        card->AttackType = type;
        card->InGameSpritePath =
            type == AttackType::SHOOT ? "Sprites/Weapons/Pistol_InGame" : "Sprites/Weapons/Sword_InGame";
        card->Stats = std::move(stats);
        return card;
    }

    static std::shared_ptr<RangedWeaponStats> RangedStats(int coolDown = 60, int maxRange = 100) {
        auto stats = std::make_shared<RangedWeaponStats>();
        stats->coolDown = coolDown;
        stats->maxRange = maxRange;
        stats->critChance = 0.0f;
        stats->ProjectileSpeed = 600;
        return stats;
    }

    static std::shared_ptr<MeleeWeaponStats> MeleeStats(int maxRange = 150) {
        auto stats = std::make_shared<MeleeWeaponStats>();
        stats->maxRange = maxRange;
        stats->critChance = 0.0f;
        stats->RecoilDuration = 0.1f;
        return stats;
    }

    /// A weapon made from the game's template for the card, enabled for the owner and held by it.
    template <class W = WeaponBase>
    W& MakeWeapon(std::shared_ptr<WeaponCard> card) {
        const char* path = card->IsRangedWeapon() ? CombatTemplates::RANGED_WEAPON : CombatTemplates::MELEE_WEAPON;
        engine::SceneObject* object = engine::Instantiate(path, &owner->GetTransform());
        EXPECT_NE(object, nullptr);
        auto* weapon = object->GetComponent<W>();
        weapon->WeaponEnable(*owner, std::move(card));
        owner->CurrentWeapons().emplace_back(*weapon);
        return *weapon;
    }

    /// A unit on the enemies' layer, so weapon ranges see it.
    Unit& MakeEnemy(std::string name, engine::Vector2 position, int health = 100) {
        Unit& unit = MakeUnit(std::move(name), position, health);
        const int enemy = GameLayers::Layer(GameLayers::ENEMY);
        unit.GetSceneObject().SetLayer(enemy);
        unit.GetSceneObject().FindChild("HurtBox")->SetLayer(enemy);
        return unit;
    }

    PlayerController* owner = nullptr;
};

}  // namespace test
