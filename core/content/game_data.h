#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/card_type.h"
#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/effects/effect.h"
#include "core/content/appearance_data.h"
#include "core/content/game_difficulty_settings.h"
#include "core/content/monster_settings.h"
#include "core/content/unit_stats.h"
#include "core/content/wave_data.h"
#include "core/content/wave_group_data.h"
#include "core/content/wave_unit_data.h"
#include "core/framework/signletons_data_base.h"
#include "engine/core/color.h"

/// The game's built-in content: cards, monsters, waves and groups, difficulty settings, tier colours and the
/// Live-mode exclusions. Loaded once from "Singletons/GameData" (see ContentReader for the format) and kept.
class GameData final : public SignletonsDataBase<GameData> {
public:
    /// The weapons a bot playing one character carries.
    struct AIWeaponConfig {
        int CardNumber = 0;
        std::vector<std::string> WeaponIds;
    };

    /// Every value of `CardType` in declaration order.
    static const std::array<CardType, EnumNames<CardType>::members.size()>& CardTypeArray();

    /// The asset read from `text` (the document at resources path `path`); null, logged, when unreadable.
    static std::unique_ptr<GameData> LoadAsset(const std::string& text, const std::string& path);
    /// One piece of a Live-mode limit string as a card number: a decimal integer with an optional sign and
    /// surrounding blanks; none for anything else.
    static std::optional<int> ParseLimitId(std::string_view piece);

    /// The settings of difficulty `index`: a negative index gives the first entry, one at or past the end the
    /// last. With no settings at all, logs an error and gives default settings.
    const GameDifficultySettings& GetDifficultySettings(int index) const;
    /// The colour of tier `tier` (entry tier − 1 of `LevelColors`); entry 0 when that is outside the array.
    engine::Color GetLevelColor(int tier) const;
    /// Entry `tier` of `LevelTextColors` with its alpha replaced; entry 0 when `tier` is negative or not below
    /// the length of `LevelColors` (not of the text colours).
    engine::Color GetLevelTextColor(int tier, float alpha) const;
    /// Entry `tier` of `MaskColors`; entry 0 under the same rule as `GetLevelTextColor`.
    engine::Color GetMaskColor(int tier) const;
    /// Whether the card `id` of `kind` (0 weapon, 1 item, 2 upgrade) may be used. Always true outside Live mode
    /// and for other kinds; in Live mode false when a piece of the kind's comma-separated limit string reads as
    /// that id. Pieces that are not numbers are skipped.
    bool IsAllowedInLiveMode(int kind, int id) const;
    /// Generated groups of an endless wave of `duration` seconds: round(level / 5) groups (none below 2.5),
    /// each shaped from a random `EndlessGroups` entry, holding one random `EndlessUnitGroups` entry of a random
    /// `EndlessEnemy`. Empty, logged, when one of those lists is empty.
    std::vector<WaveGroupData> BuildEndlessWaveGroups(int level, int duration) const;
    /// Forgets the cached assets of the items, the weapons and the monsters (when the run's cache scenes go).
    void ReleaseCachedAssets();
    /// The effect whose `Id` is `id`, or null.
    std::shared_ptr<Effect> FindEffect(std::string_view id) const;
    /// The card of any kind whose `CardNumber` is `number`, or null.
    std::shared_ptr<CardBase> FindCard(int number) const;
    /// The monster whose `Name` is `name`, or null.
    std::shared_ptr<MonsterSettings> FindMonster(std::string_view name) const;

    engine::Color GOLDCOLOR;
    std::vector<engine::Color> LevelColors;
    std::vector<engine::Color> LevelTextColors;
    std::vector<engine::Color> MaskColors;
    /// Resources paths of the outline and hit-flash looks of enemies.
    std::string OutLineMaterial;
    std::string FlashMaterial;
    /// The local player's stats, used as they are. Never null.
    std::shared_ptr<UnitStats> PlayerStats = std::make_shared<UnitStats>();
    /// Resources paths of the player and bot templates.
    std::string LocalPlayerTemplate;
    std::string AIPlayerTemplate;
    /// The bots' stats, copied per bot. Never null.
    std::shared_ptr<UnitStats> AIPlayerStats = std::make_shared<UnitStats>();
    /// Resources path of the burning particles template, created under every unit that has none.
    std::string BurningParticles = "Prefabs/Particles/Burning";
    /// The effects by owner type (authoring lists; the run does not read them).
    std::vector<std::shared_ptr<Effect>> CharacterEffects;
    std::vector<std::shared_ptr<Effect>> WeaponEffects;
    std::vector<std::shared_ptr<Effect>> PropEffects;
    /// Every effect record of the content, in document order; cards, sets and structures share them.
    std::vector<std::shared_ptr<Effect>> AllEffects;
    std::vector<std::shared_ptr<CharacterCard>> AllCharacter;
    std::vector<std::shared_ptr<WeaponCard>> AllWeapon;
    std::vector<std::shared_ptr<PropCard>> AllProp;
    std::vector<std::shared_ptr<DifficultyCard>> AllDifficulty;
    std::vector<std::shared_ptr<LevelUpCard>> AllLevelUpCards;
    std::vector<std::shared_ptr<MonsterSettings>> AllMonsters;
    std::vector<WaveData> AllWaveData;
    std::vector<WaveGroupData> GroupsDataInAllWaves;
    std::vector<WaveGroupData> HordeGroups;
    std::vector<WaveGroupData> ExtraGroups;
    std::vector<WaveGroupData> EndlessGroups;
    std::vector<WaveUnitData> EndlessUnitGroups;
    std::vector<std::shared_ptr<MonsterSettings>> EndlessEnemy;
    WaveGroupData EliteGroup;
    std::vector<WaveUnitData> AllWaveUnitData;
    std::vector<GameDifficultySettings> AllGameDifficultySettings;
    std::vector<std::shared_ptr<::AppearanceData>> AppearanceData;
    std::vector<AIWeaponConfig> AIWeapon;
    /// Comma-separated card numbers left out in Live mode.
    std::string LimitWeaponIds;
    std::string LimitPropIds;
    std::string LimitUpgradeIds;
};
