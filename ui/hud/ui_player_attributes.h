#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "ui/hud/stat_row.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class EmojiText;

/// The panel of the local player's sixteen stats shown on the level-up page, the shop, the pause page and the end
/// page: per row an icon and a translated name (an emoji text) and the value, coloured by its sign. Hidden until
/// a page shows it; it follows the attributes-changed event.
class UIPlayerAttributes final : public engine::Component {
public:
    /// One row: the stat it shows and its label, the translated term filling {0} after the row's icon code.
    struct StatRowEntry {
        StatRow Row;
        std::string_view Key;
        std::string_view LabelFormat;
        std::string_view Term;
    };
    static constexpr std::array<StatRowEntry, STAT_ROW_COUNT> StatRows{{
        {StatRow::MaxHealth, "stat_max_hp", "[9]   {0}", "Txt_Stats_Name_MaxHP"},
        {StatRow::LifeRegeneration, "stat_hp_regeneration", "[14]   {0}", "Txt_Stats_Name_HPRegeneration"},
        {StatRow::LifeSteal, "stat_lifesteal", "[2]   {0}", "Txt_Stats_Name_LifeSteal"},
        {StatRow::Damage, "stat_percent_damage", "[4]   {0}", "Txt_Stats_Name_Damage"},
        {StatRow::MeleeDamage, "stat_melee_damage", "[11]   {0}", "Txt_Stats_Name_MeleeDamage"},
        {StatRow::RangedDamage, "stat_ranged_damage", "[13]   {0}", "Txt_Stats_Name_RangedDamage"},
        {StatRow::PropertyDamage, "stat_elemental_damage", "[6]   {0}", "Txt_Stats_Name_ElementalDamage"},
        {StatRow::AttackSpeed, "stat_attack_speed", "[1]   {0}", "Txt_Stats_Name_AttackSpeed"},
        {StatRow::Crit, "stat_crit_chance", "[3]   {0}", "Txt_Stats_Name_CritChance"},
        {StatRow::EngineeringScience, "stat_engineering", "[7]   {0}", "Txt_Stats_Name_Engineering"},
        {StatRow::Range, "stat_range", "[12]   {0}", "Txt_Stats_Name_Range"},
        {StatRow::Armor, "stat_armor", "[0]   {0}", "Txt_Stats_Name_Armor"},
        {StatRow::Dodge, "stat_dodge", "[5]   {0}", "Txt_Stats_Name_Dodge"},
        {StatRow::Speed, "stat_speed", "[15]   {0}", "Txt_Stats_Name_Speed"},
        {StatRow::Lucky, "stat_luck", "[10]   {0}", "Txt_Stats_Name_Luck"},
        {StatRow::Harvest, "stat_harvesting", "[8]   {0}", "Txt_Stats_Name_Harvesting"},
    }};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

    /// White for 0, green above, red below.
    static engine::Color ColorBySign(int value);

    /// Hides the panel, zeroes the values and follows the attributes-changed event. The labels must be set by
    /// then; a label without a second text in its hierarchy (its value) is logged.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows the panel with fresh stats, or hides it; only a shown panel takes input and raycasts.
    void ShowPage(bool show);
    /// Every row from the local player's total stats, truncated toward zero; nothing without a local player.
    void UpdateStats();
    /// Row `row` shows `value` in the colour of its sign; the dodge above the local "dodge_cap" shows "v|cap".
    void SetStatRow(StatRow row, int value);
    /// Where a page holds the panel: at `portrait` (anchored position) on a portrait screen; on a landscape one
    /// its anchors and pivot at `anchor` of the screen and its pivot `landscape` from there.
    void Place(engine::Vector2 portrait, engine::Vector2 anchor, engine::Vector2 landscape);
    /// Writes the translated labels; once, on the first frame, so a later language change keeps them.
    void LocaliseStatLabels();

    /// The label of each row, by `StatRow` value.
    std::array<engine::Ref<EmojiText>, STAT_ROW_COUNT> Labels;

private:
    std::array<engine::Ref<engine::ui::Text>, STAT_ROW_COUNT> m_values;
    engine::Ref<engine::ui::CanvasGroup> m_fadeGroup;
};
