/*
 * Sets up a run that skips the menus. The local entry is made first, because the character and
 * weapon are written into its run data, and Cooperation then adds its bots. The weapon search
 * changes nothing, and the difficulty is a separate query that the caller makes itself.
 */
#include "core/run/direct_run_choices.h"

#include <memory>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

PlayerEntry& DirectRunChoices::Choose(PlayerManager& manager, const GameData& data) {
    // Making the local entry starts a fresh run, which clears the endless choice made on the command line.
    const bool endless = PlayerRunData::IsEndless;
    PlayerEntry& mine = manager.InitMyPlayer();
    PlayerRunData::IsEndless = endless && !AppState::Instance().IsLive();
    ChooseCharacter(mine, data);
    if (AppState::Instance().Mode == PlayMode::Cooperation) {
        for (int i = 0; i < COOPERATION_BOTS; ++i)
            manager.InitPlayer();
    }
    return mine;
}

int DirectRunChoices::ChooseDifficulty(const GameData& data) {
    const int count = static_cast<int>(data.AllDifficulty.size());
    // With an empty difficulty list this gives -1, while the Single path below gives 0.
    if (AppState::Instance().Mode != PlayMode::Single) return count - 1;
    int hardest = 0;
    for (int i = 0; i < count; ++i) {
        // Later unlocked entries overwrite earlier ones and gaps do not stop the search: with 0, 1
        // and 3 open the result is 3.
        if (data.AllDifficulty[static_cast<size_t>(i)] && !data.AllDifficulty[static_cast<size_t>(i)]->IsLock())
            hardest = i;
    }
    return hardest;
}

DirectRunChoices::StartingPick DirectRunChoices::QuickestStart(const GameData& data) {
    if (data.AllCharacter.empty()) return {};
    StartingPick pick{data.AllCharacter.front(), nullptr};
    for (const auto& candidate : data.AllCharacter) {
        if (!candidate || candidate->IsLock()) continue;
        for (const auto& first : candidate->FirstWeapons) {
            if (!first || !first->IsRangedWeapon() || !first->Stats) continue;
            // The strict comparison keeps the earlier of two equal weapons: cooldowns 40, 25 and
            // 25 pick the second.
            if (!pick.weapon || first->Stats->coolDown < pick.weapon->Stats->coolDown) pick = {candidate, first};
        }
    }
    // The fallback stays with the first character listed, whether it is locked or not.
    if (!pick.weapon && pick.character && !pick.character->FirstWeapons.empty())
        pick.weapon = pick.character->FirstWeapons.front();
    return pick;
}

void DirectRunChoices::ChooseCharacter(PlayerEntry& mine, const GameData& data) {
    const StartingPick pick = QuickestStart(data);
    if (!pick.character) {
        engine::Log::Error("DirectRunChoices: the game data has no character for the local player");
        return;
    }
    mine.Character = pick.character;
    mine.RunData->SetCharacter(pick.character);
    if (pick.weapon) mine.RunData->AddWeapon(pick.weapon, true);
}
