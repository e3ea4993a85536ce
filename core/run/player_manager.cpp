/*
 * Keeps the run's participants in one list, looked up by account id, and builds the entries for
 * the local player and the bots. Both kinds go through MakeEntry, AddPlayer and ResetForRun in
 * that order. InitMyPlayer clears the list, so it has to run before bots are added with
 * InitPlayer. Bots draw their character and weapons from GameData, and in Live mode both come from
 * a bot weapon set.
 */
#include "core/run/player_manager.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>

#include "combat/cards/character_card.h"
#include "combat/cards/weapon_card.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "core/run/random_names_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

void PlayerManager::Awake() {
    ins = engine::Ref<PlayerManager>(*this);
}

// Null until the local player's entry has been added.
PlayerEntry* PlayerManager::GetMyPlayer() const {
    return GetPlayer(AccountID);
}

PlayerEntry* PlayerManager::GetPlayer(int64_t id) const {
    auto it = std::ranges::find_if(players, [id](const auto& entry) { return entry->AccountID == id; });
    return it == players.end() ? nullptr : it->get();
}

// An id is listed once: if it is already there, the entry passed in is dropped and the listed one
// returned. Callers must therefore go on with the returned reference. `entry` must not be null.
PlayerEntry& PlayerManager::AddPlayer(std::shared_ptr<PlayerEntry> entry) {
    if (PlayerEntry* listed = GetPlayer(entry->AccountID)) return *listed;
    players.push_back(std::move(entry));
    return *players.back();
}

// An unknown id changes nothing. The entry itself lives on while another shared_ptr holds it.
void PlayerManager::RemovePlayer(int64_t id) {
    auto it = std::ranges::find_if(players, [id](const auto& entry) { return entry->AccountID == id; });
    if (it != players.end()) players.erase(it);
}

// The run data is built from the shared pointer, so the entry has to be owned by one first. The
// new entry is not in the list yet.
std::shared_ptr<PlayerEntry> PlayerManager::MakeEntry(int64_t id) const {
    auto entry = std::make_shared<PlayerEntry>();
    entry->AccountID = id;
    entry->RunData = std::make_unique<PlayerRunData>(entry);
    return entry;
}

// Starts past the local id by the number of players and steps over ids in use. With local id 100
// and 100 and 102 listed, it tries 102, finds it taken and returns 103.
int64_t PlayerManager::NextBotId() const {
    int64_t id = AccountID + static_cast<int64_t>(players.size());
    while (ContainsKey(id))
        ++id;
    return id;
}

PlayerEntry& PlayerManager::InitMyPlayer() {
    // Clearing comes first because AddPlayer would hand back a leftover entry with this id and
    // discard the new one.
    ClearPlayer();
    std::shared_ptr<PlayerEntry> entry = MakeEntry(AccountID);
    entry->Name = PrefsStore::Instance().GetPlayerName();
    PlayerEntry& mine = AddPlayer(std::move(entry));
    mine.RunData->ResetForRun(false);
    return mine;
}

// Returns null when there is no character or, in Live mode, no weapon set to draw from. Both
// checks come before AddPlayer, so a failed call leaves the list unchanged.
PlayerEntry* PlayerManager::InitPlayer() {
    GameData* data = GameData::Instance();
    if (!data || data->AllCharacter.empty()) {
        engine::Log::Error("PlayerManager: no character to give a bot");
        return nullptr;
    }
    std::shared_ptr<PlayerEntry> entry = MakeEntry(NextBotId());
    if (!Port<RandomNamesPort>::IsInstalled()) {
        engine::Log::Warning("PlayerManager: no nickname table installed; bot {} goes unnamed", entry->AccountID);
    }
    entry->Name = Port<RandomNamesPort>::Get().GetRandomName();
    bool live = AppState::Instance().IsLive();
    std::shared_ptr<CharacterCard> character;
    if (live) {
        if (data->AIWeapon.empty()) {
            engine::Log::Error("PlayerManager: no bot weapon set for a Live bot");
            return nullptr;
        }
        const GameData::AIWeaponConfig& config =
            data->AIWeapon[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(data->AIWeapon.size())))];
        // A Live bot's character follows from the weapon set drawn, so AIPlayerAddWeapon can find
        // a set for it later. If no card has that number, the bot joins without a character or
        // weapons.
        auto found = std::ranges::find_if(
            data->AllCharacter, [&](const auto& card) { return card && card->CardNumber == config.CardNumber; });
        if (found != data->AllCharacter.end()) character = *found;
    } else {
        character = data->AllCharacter[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(data->AllCharacter.size())))];
    }
    // A copy, so that changes to the bot's card never reach the shared content.
    if (character) entry->Character = std::make_shared<CharacterCard>(*character);
    PlayerEntry& bot = AddPlayer(std::move(entry));
    bot.RunData->ResetForRun(false);
    bot.RunData->SetCharacter(bot.Character);
    if (live) {
        // Multiplies what the stat holds by now, so it must follow the reset and SetCharacter: 15
        // becomes 150.
        bot.RunData->SetInt("stat_max_hp", bot.RunData->GetInt("stat_max_hp") * 10);
        AIPlayerAddWeapon(bot);
    } else if (bot.Character && !bot.Character->FirstWeapons.empty()) {
        const auto& first = bot.Character->FirstWeapons;
        bot.RunData->AddWeapon(first[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(first.size())))],
                               true);
    }
    return &bot;
}

// Adds the weapons listed for the current wave to those the entry already has. The first set with
// the character's CardNumber is the one used.
void PlayerManager::AIPlayerAddWeapon(PlayerEntry& entry) const {
    GameData* data = GameData::Instance();
    if (!data || !entry.Character) return;
    auto config = std::ranges::find(data->AIWeapon, entry.Character->CardNumber, &GameData::AIWeaponConfig::CardNumber);
    if (config == data->AIWeapon.end()) {
        engine::Log::Warning("PlayerManager: no bot weapon set for character {}", entry.Character->CardNumber);
        return;
    }
    // CurrentWave is the index into WeaponIds, with negative values taken as 0. A wave past the
    // end of the list, or one with an empty text, adds nothing.
    size_t wave = static_cast<size_t>(std::max(0, PlayerRunData::CurrentWave));
    if (wave >= config->WeaponIds.size() || config->WeaponIds[wave].empty()) return;
    std::string_view list = config->WeaponIds[wave];
    for (auto piece : std::views::split(list, ',')) {
        std::optional<int> number = GameData::ParseLimitId(std::string_view(piece.begin(), piece.end()));
        // A piece that is not a number, or matches no weapon card, is skipped and the rest still
        // count. For "3,17" cards 3 and 17 are looked up in turn, and a number listed twice is
        // added twice.
        if (!number) continue;
        auto weapon = std::ranges::find_if(data->AllWeapon,
                                           [&](const auto& card) { return card && card->CardNumber == *number; });
        if (weapon != data->AllWeapon.end()) entry.RunData->AddWeapon(*weapon, false);
    }
}
