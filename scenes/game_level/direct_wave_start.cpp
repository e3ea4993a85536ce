#include "scenes/game_level/direct_wave_start.h"

#include <memory>

#include "combat/cards/character_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/log.h"

namespace {

struct Pick {
    std::shared_ptr<CharacterCard> character;
    std::shared_ptr<WeaponCard> weapon;
};

// The quickest-firing ranged starting weapon of an unlocked character, so the run shows the most of a fight; the
// first character's first weapon when none shoots.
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

void DirectWaveStart::Start() {
    StartRoutine("EnterFirstWave", EnterFirstWave());
}

void DirectWaveStart::Update() {
    GameManager* match = GameManager::Instance();
    // The run service ends the run when the local player dies.
    if (!m_playing || match == nullptr || GameManager::MatchState() != MatchState::Playing) return;
    if (UIMatchInfor::GameTimeLeft > 0) return;
    EndWave();
    const GameData* data = GameData::Instance();
    const size_t next = static_cast<size_t>(PlayerRunData::CurrentWave) + 1;
    m_playing = data != nullptr && next < data->AllWaveData.size() && EnterWave(next);
    if (!m_playing) match->GameFinish(true);
}

engine::Routine DirectWaveStart::EnterFirstWave() {
    // The map picks its look at the end of its first frame; a wave enters after that.
    co_await engine::WaitForSeconds{0.1f};
    ChooseStart();
    m_playing = EnterWave(0);
}

bool DirectWaveStart::EnterWave(size_t index) {
    const GameData* data = GameData::Instance();
    GameManager* match = GameManager::Instance();
    EntitySpawnerManager* spawner = match ? match->EntitySpawnerManager.Get() : nullptr;
    UIMatchInfor* timer = UIMatchInfor::Instance();
    if (data == nullptr || index >= data->AllWaveData.size() || spawner == nullptr || timer == nullptr) {
        engine::Log::Error("{}: no wave {}, spawner or wave timer; no wave is entered", Name(), index + 1);
        return false;
    }
    PlayerRunData::CurrentWave = static_cast<int>(index);
    timer->InitData(data->GetDifficultySettings(GameManager::GameDifficulty), GameManager::GameDifficulty);
    match->EnterLevel();
    return true;
}

void DirectWaveStart::EndWave() {
    MainService* service = MainService::Instance();
    // What the clean-up removes was not killed: no loot, no boss win.
    if (service != nullptr) service->WaveEnding = true;
    if (GameManager* match = GameManager::Instance()) {
        if (EntitySpawnerManager* spawner = match->EntitySpawnerManager.Get()) spawner->CleanUpRoom();
    }
    if (service == nullptr) return;
    // Collecting takes a pickup off the list it lies in, so walk copies.
    for (auto pickups : {service->ActiveMaterials, service->ActiveConsumables}) {
        for (const engine::Ref<PickupBase>& pickup : pickups) {
            if (PickupBase* lying = pickup.Get()) lying->Pickup();
        }
    }
}

void DirectWaveStart::ChooseStart() {
    GameManager* match = GameManager::Instance();
    PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr;
    PlayerRunData* runData = player ? player->RunData() : nullptr;
    const GameData* data = GameData::Instance();
    if (runData == nullptr || data == nullptr || data->AllCharacter.empty()) {
        engine::Log::Error("{}: no local player, participant or character to choose a start for", Name());
        return;
    }
    // Without the selection page nothing was chosen.
    if (runData->Weapons.empty()) {
        Pick pick = QuickestStart(*data);
        runData->SetCharacter(pick.character);
        if (pick.weapon) runData->AddWeapon(pick.weapon, true);
    }
}
