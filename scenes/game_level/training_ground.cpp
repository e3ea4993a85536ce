#include "scenes/game_level/training_ground.h"

#include <cmath>
#include <numbers>

#include "combat/cards/character_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/map_mananger.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "scenes/game_level/combat_templates.h"

namespace {

struct Pick {
    std::shared_ptr<CharacterCard> character;
    std::shared_ptr<WeaponCard> weapon;
};

// The quickest-firing ranged starting weapon of an unlocked character, so the training shows the most of a fight;
// the first character's first weapon when none shoots.
Pick QuickestStart(const GameData& data) {
    Pick pick{data.AllCharacter.front(), nullptr};
    for (const auto& character : data.AllCharacter) {
        if (character->IsLock()) continue;
        for (const auto& weapon : character->FirstWeapons) {
            if (!weapon || !weapon->IsRangedWeapon() || !weapon->Stats) continue;
            if (!pick.weapon || weapon->Stats->coolDown < pick.weapon->Stats->coolDown) pick = {character, weapon};
        }
    }
    if (!pick.weapon && !pick.character->FirstWeapons.empty()) pick.weapon = pick.character->FirstWeapons.front();
    return pick;
}

}  // namespace

void TrainingGround::Start() {
    StartRoutine("EnterWave", EnterWave());
}

engine::Routine TrainingGround::EnterWave() {
    // The map picks its look at the end of its first frame; a wave enters after that.
    co_await engine::WaitForSeconds{0.1f};
    if (MapMananger* map = MapMananger::Instance()) map->SetMapSize(1.0f);
    if (ProjectilesPool* pool = ProjectilesPool::Instance()) pool->CreateCache();
    if (EffectPoolManager* effects = EffectPoolManager::Instance()) effects->SetCleanUpState(false);
    if (MainService* service = MainService::Instance()) service->OnWaveEnter();
    GameManager::SetMatchState(MatchState::Playing);
    PlaceDummies();
    EnterLocalPlayer();
}

void TrainingGround::PlaceDummies() {
    for (int i = 0; i < DUMMY_COUNT; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DUMMY_COUNT + 0.3f;
        PlaceDummy(engine::Vector2{std::cos(angle), std::sin(angle)} * DUMMY_RING_RADIUS, DUMMY_HEALTH);
    }
}

Unit* TrainingGround::PlaceDummy(engine::Vector2 position, int health) {
    engine::SceneObject* object = engine::Instantiate(CombatTemplates::TARGET_DUMMY);
    Unit* dummy = object ? object->GetComponent<Unit>() : nullptr;
    if (dummy == nullptr) return nullptr;
    object->GetTransform().SetPosition(position);
    dummy->Stats = std::make_shared<UnitStats>();
    dummy->Stats->Speed = 0;
    // Planted: hits do not push them out of reach.
    dummy->Stats->knockback_resistance = 1.0f;
    dummy->Init();
    dummy->MaxStats.health = dummy->CurrentStats.health = health;
    GameManager* match = GameManager::Instance();
    if (EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr) {
        spawner->AddEnemy(*dummy);
        // A new object, as the spawner announces its own: the run service gives its death loot.
        spawner->OnEntitySpawn.Raise(*dummy, UnitKind::ENEMY);
    }
    return dummy;
}

void TrainingGround::EnterLocalPlayer() {
    GameManager* match = GameManager::Instance();
    PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr;
    PlayerRunData* runData = player ? player->RunData() : nullptr;
    const GameData* data = GameData::Instance();
    if (runData == nullptr || data == nullptr || data->AllCharacter.empty()) {
        engine::Log::Error("{}: no local player, participant or character to train with", Name());
        return;
    }
    // Without the selection page nothing was chosen.
    if (runData->Weapons.empty()) {
        Pick pick = QuickestStart(*data);
        runData->SetCharacter(pick.character);
        if (pick.weapon) runData->AddWeapon(pick.weapon, true);
    }
    player->Init();
}
