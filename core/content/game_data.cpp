/*
 * Answers questions about the loaded content: colours by tier, settings by difficulty, Live-mode
 * limits, and records by name, id or number. Out-of-range indices fall back to an existing entry
 * or a default value instead of failing, and empty lists are logged. BuildEndlessWaveGroups is the
 * one generator here: it draws random templates from the endless lists and adjusts copies of them,
 * so the lists keep their values. ReleaseCachedAssets passes the release on to the records that
 * hold caches.
 */
#include "core/content/game_data.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "core/content/content_reader.h"
#include "core/framework/app_state.h"
#include "core/framework/game_utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

// The last bounds check for the colour getters: even their fallback entry 0 may be absent when an
// array is empty, and then a default colour is returned and the array named in the log.
engine::Color ColorAt(const std::vector<engine::Color>& colors, size_t index, std::string_view arrayName) {
    if (index >= colors.size()) {
        engine::Log::Error("GameData: {} has no entry {} (it holds {})", arrayName, index, colors.size());
        return engine::Color{};
    }
    return colors[index];
}

// Text and mask colours are indexed by tier, but bounded by the tier colours' length, as the game always did.
size_t TierIndex(int tier, size_t tierCount) {
    // The negative test comes before the cast, which would turn -1 into a huge size_t. With five
    // tier colours, tier 4 stays 4, while 5 and -1 give 0.
    return tier < 0 || static_cast<size_t>(tier) >= tierCount ? 0 : static_cast<size_t>(tier);
}

}  // namespace

const std::array<CardType, EnumNames<CardType>::members.size()>& GameData::CardTypeArray() {
    static const auto types = [] {
        std::array<CardType, EnumNames<CardType>::members.size()> all{};
        std::ranges::transform(EnumNames<CardType>::members, all.begin(),
                               [](const auto& member) { return member.second; });
        return all;
    }();
    return types;
}

std::unique_ptr<GameData> GameData::LoadAsset(const std::string& text, const std::string& path) {
    return ContentReader().ReadGameData(text, path);
}

std::optional<int> GameData::ParseLimitId(std::string_view piece) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!piece.empty() && isBlank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back()))
        piece.remove_suffix(1);
    // A plus sign is allowed, but only in front of a digit: from_chars itself takes a minus sign only.
    if (piece.size() > 1 && piece[0] == '+' && piece[1] >= '0' && piece[1] <= '9') piece.remove_prefix(1);
    int value = 0;
    // from_chars stops at the first character that does not fit and still succeeds, so the check
    // on end below is what rejects "12a". A number too large for int comes back as an error. " +7
    // " gives 7, while "+-7" keeps its plus sign and fails.
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

const GameDifficultySettings& GameData::GetDifficultySettings(int index) const {
    if (AllGameDifficultySettings.empty()) {
        engine::Log::Error("GameData: no difficulty settings for index {}", index);
        // Static because the method returns a reference, which must outlive the call.
        static const GameDifficultySettings none;
        return none;
    }
    size_t last = AllGameDifficultySettings.size() - 1;
    // With six entries, -1 gives entry 0 and 9 gives entry 5. The subtraction above is sound only
    // because the empty case has already returned.
    return AllGameDifficultySettings[index < 0 ? 0 : std::min(static_cast<size_t>(index), last)];
}

engine::Color GameData::GetLevelColor(int tier) const {
    int index = tier - 1;
    bool inside = index >= 0 && static_cast<size_t>(index) < LevelColors.size();
    return ColorAt(LevelColors, inside ? static_cast<size_t>(index) : 0, "LevelColors");
}

engine::Color GameData::GetLevelTextColor(int tier, float alpha) const {
    // The tier is bounded by one array and then used in another, so a shorter text array ends in
    // ColorAt's logged default, which still gets the requested alpha.
    return ColorAt(LevelTextColors, TierIndex(tier, LevelColors.size()), "LevelTextColors").WithAlpha(alpha);
}

engine::Color GameData::GetMaskColor(int tier) const {
    return ColorAt(MaskColors, TierIndex(tier, LevelColors.size()), "MaskColors");
}

bool GameData::IsAllowedInLiveMode(int kind, int id) const {
    if (!AppState::Instance().IsLive()) return true;
    std::string_view limits;
    switch (kind) {
        case 0:
            limits = LimitWeaponIds;
            break;
        case 1:
            limits = LimitPropIds;
            break;
        case 2:
            limits = LimitUpgradeIds;
            break;
        default:
            return true;
    }
    for (auto piece : std::views::split(limits, ',')) {
        // A piece that does not parse yields an empty optional, which never equals an id, so blank
        // or malformed pieces exclude nothing. In "3, 7" the second piece is " 7", which the
        // parser trims before comparing.
        if (ParseLimitId(std::string_view(piece.begin(), piece.end())) == id) return false;
    }
    return true;
}

std::vector<WaveGroupData> GameData::BuildEndlessWaveGroups(int level, int duration) const {
    std::vector<WaveGroupData> groups;
    // Level 12 gives 12 / 5 = 2.4 and so two groups.
    int count = GameUtils::ToInt(static_cast<float>(level) / 5.0f);
    if (count <= 0) return groups;
    if (EndlessGroups.empty() || EndlessUnitGroups.empty() || EndlessEnemy.empty()) {
        engine::Log::Error(
            "GameData: endless groups need EndlessGroups ({}), EndlessUnitGroups ({}) and EndlessEnemy ({})",
            EndlessGroups.size(), EndlessUnitGroups.size(), EndlessEnemy.size());
        return groups;
    }
    for (int i = 0; i < count; ++i) {
        WaveGroupData group = GameUtils::RandomElement(EndlessGroups).Clone();
        // Spreads the groups in steps of (duration - 10) / level, starting at 1, and truncates.
        // For duration 60 and level 20 the step is 2.5, so the four groups start at 1, 3, 6 and 8.
        group.spawn_timing = static_cast<int>(
            static_cast<float>(duration - 10) / static_cast<float>(level) * static_cast<float>(i) + 1.0f);
        // Two separate draws, so the edge choice and the area choice do not depend on each other.
        float edge = engine::Random::Value();
        float spread = engine::Random::Value();
        group.spawn_edge_of_map = edge > 0.5f;
        group.area = spread > 0.5f ? -1 : engine::Random::Range(200, 300);
        group.repeating_interval = engine::Random::Range(6, 8);
        WaveUnitData unit = GameUtils::RandomElement(EndlessUnitGroups);
        // The unit is a copy, so these numbers do not reach EndlessUnitGroups. Two groups give a
        // range of 3 to 5 per unit, four groups 5 to 9.
        unit.min_number = count + 1;
        unit.max_number = 2 * count + 1;
        unit.UnitData = GameUtils::RandomElement(EndlessEnemy);
        group.wave_units_data.push_back(std::move(unit));
        groups.push_back(std::move(group));
    }
    return groups;
}

void GameData::ReleaseCachedAssets() {
    for (const std::shared_ptr<PropCard>& prop : std::views::reverse(AllProp)) {
        if (prop) prop->ReleaseCachedAssets();
    }
    for (const std::shared_ptr<WeaponCard>& weapon : std::views::reverse(AllWeapon)) {
        if (weapon) weapon->ReleaseCachedAssets();
    }
    for (const std::shared_ptr<MonsterSettings>& monster : std::views::reverse(AllMonsters)) {
        // The stats are a separate pointer that may be null even when the monster is not.
        if (monster && monster->Settings) monster->Settings->ReleaseCachedTemplate();
    }
}

std::shared_ptr<MonsterSettings> GameData::FindMonster(std::string_view name) const {
    // A linear search that skips null entries; when names repeat, the first in list order wins.
    auto it = std::ranges::find_if(AllMonsters, [&](const auto& monster) { return monster && monster->Name == name; });
    return it == AllMonsters.end() ? nullptr : *it;
}

std::shared_ptr<Effect> GameData::FindEffect(std::string_view id) const {
    auto it = std::ranges::find_if(AllEffects, [&](const auto& effect) { return effect && effect->Id == id; });
    return it == AllEffects.end() ? nullptr : *it;
}

std::shared_ptr<CardBase> GameData::FindCard(int number) const {
    std::shared_ptr<CardBase> found;
    auto search = [&](const auto& cards) {
        // Once a list has produced a match the later ones are skipped, so if a weapon and an item
        // share a number, the weapon is returned.
        if (found) return;
        auto it = std::ranges::find_if(cards, [&](const auto& card) { return card && card->CardNumber == number; });
        if (it != cards.end()) found = *it;
    };
    search(AllWeapon);
    search(AllCharacter);
    search(AllProp);
    search(AllDifficulty);
    search(AllLevelUpCards);
    return found;
}
