/*
 * Raises a weapon's numbers by property name and renders them as tooltip text measured against a
 * second record. GetText joins the lines in a fixed order, and an optional line that does not
 * apply comes back as an empty string. Colour is decided in one way: PickCompareFormat chooses a
 * format held by this record and Apply puts the text into it, so the comparison supplies only
 * numbers. FormatDamageWithScaling and CountWithReduction are building blocks for the text
 * functions that are empty in the base class.
 */
#include "combat/weapons/weapon_stats.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "combat/text/game_ui_text.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/framework/game_utils.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"

namespace {

constexpr std::string_view LINE_END = "\r\n";

}  // namespace

WeaponStats::WeaponStats()
    : col(GameUIText::StatFormat),
      col_pos(GameUIText::PositiveFormat),
      col_neg(GameUIText::NegativeFormat),
      init(GameUIText::DisabledFormat) {}

bool WeaponStats::RaiseProperty(std::string_view name, float amount) {
    // The cast drops the fraction toward zero, so 0.9 adds nothing and -1.5 takes off 1; small
    // raises of an int property do not add up over several calls.
    auto raiseInt = [amount](int& field) { field += static_cast<int>(amount); };
    if (name == "CoolDown")
        raiseInt(coolDown);
    else if (name == "Damage")
        raiseInt(damage);
    else if (name == "Accuracy")
        accuracy += amount;
    else if (name == "CritChance")
        critChance += amount;
    else if (name == "CritDamage")
        critDamage += amount;
    else if (name == "MinRange")
        raiseInt(minRange);
    else if (name == "MaxRange")
        raiseInt(maxRange);
    else if (name == "Knockback")
        raiseInt(knockback);
    else if (name == "EffectScale")
        effectScale += amount;
    else if (name == "LifeSteal")
        lifeSteal += amount;
    else if (name == "AttackSpeedMod")
        AttackSpeedMod += amount;
    else if (name == "DamageStack")
        raiseInt(DamageStack);
    else {
        engine::Log::Warning("WeaponStats: \"{}\" names no weapon stat property", name);
        return false;
    }
    return true;
}

std::string WeaponStats::Apply(const std::string& format, const std::string& text) {
    std::vector<std::string> args{text};
    return GameUIText::Fill(format, args);
}

std::string WeaponStats::Label(std::string_view term) const {
    return Apply(col, engine::Localizer::Translate(term));
}

// Compares exactly, with no tolerance. The result refers to a member of this record, so it must
// not be kept longer than the record lives.
const std::string& WeaponStats::PickCompareFormat(float a, float b) const {
    if (a > b) return col_pos;
    if (a != b) return col_neg;
    return col_neutral;
}

std::string WeaponStats::GetText(const PlayerRunData& runData, const WeaponStats& comparison) const {
    std::string text;
    text += fmt::format("{} : {}{}", Label("Txt_GameUI_Damage"), GetDamageText(comparison), LINE_END);
    text += fmt::format("{} : {}{}{}", Label("Txt_GameUI_Critical"), GetCritDamageText(comparison),
                        GetCritChanceText(comparison), LINE_END);
    text +=
        fmt::format("{} : {}{}", Label("Txt_GameUI_Cooldown"), GetCooldownText(runData, comparison, 1.0f), LINE_END);
    // From here on each helper brings its own label and line ending, so an empty result leaves no
    // blank line. The three lines above are written even when their value text is empty.
    text += GetKnockbackText(comparison);
    text += GetRangeText(comparison);
    text += GetBounceText(comparison);
    text += GetPiercingText(comparison);
    text += GetLifeStealText(comparison);
    text += GetAdditionalCooldownText(runData, comparison);
    return text;
}

// With damage 12 against 10 and 3 projectiles, the result is 12 in the positive format, then X3,
// then "| 10X3" in the init format, then the scaling icons in parentheses. Equal damage leaves out
// the part after the bar. The one projectile count serves both sides.
std::string WeaponStats::FormatDamageWithScaling(const WeaponStats& comparison, int projectiles) const {
    std::string value = Apply(PickCompareFormat(static_cast<float>(damage), static_cast<float>(comparison.damage)),
                              fmt::format("{}", damage));
    if (projectiles > 1) value = fmt::format("{}X{}", value, projectiles);
    if (damage != comparison.damage) {
        std::string base = projectiles > 1 ? fmt::format("{}X{}", comparison.damage, projectiles)
                                           : fmt::format("{}", comparison.damage);
        value = fmt::format("{}| {}", value, Apply(init, base));
    }
    return fmt::format("{} ({})", value, WeaponStatCalculator::FormatScalingStats(ScalingStats));
}

std::string WeaponStats::GetCritDamageText(const WeaponStats& comparison) const {
    return fmt::format("X{}",
                       Apply(PickCompareFormat(critDamage, comparison.critDamage), GameUIText::Number(critDamage)));
}

std::string WeaponStats::GetCritChanceText(const WeaponStats& comparison) const {
    // The text shows a whole percent but the colour follows the raw fraction, so two chances that
    // print alike can still be coloured as different.
    int percent = GameUtils::ToInt(critChance * 100.0f);
    return fmt::format(" ({}%) ",
                       Apply(PickCompareFormat(critChance, comparison.critChance), fmt::format("{}", percent)));
}

std::string WeaponStats::GetKnockbackText(const WeaponStats& comparison) const {
    // Depends on this record alone: knockback 0 drops the line even when the comparison has some.
    if (knockback <= 0) return {};
    return fmt::format("{} : {}{}", Label("Txt_Stats_Name_Knockback"),
                       Apply(PickCompareFormat(static_cast<float>(knockback), static_cast<float>(comparison.knockback)),
                             fmt::format("{}", knockback)),
                       LINE_END);
}

std::string WeaponStats::GetRangeText(const WeaponStats& comparison) const {
    std::string value = Apply(PickCompareFormat(static_cast<float>(maxRange), static_cast<float>(comparison.maxRange)),
                              fmt::format("{}", maxRange));
    if (maxRange != comparison.maxRange) value += " | " + Apply(init, fmt::format("{}", comparison.maxRange));
    return fmt::format("{} : {}{}", Label("Txt_Stats_Name_Range"), value, LINE_END);
}

std::string WeaponStats::GetLifeStealText(const WeaponStats& comparison) const {
    if (lifeSteal <= 0.0f) return {};
    // Rounded to a whole percent, halves away from zero: 0.125 shows 13%, and 0.004 still gets a
    // line, showing 0%.
    std::string percent = fmt::format("{}%", static_cast<int>(std::round(lifeSteal * 100.0f)));
    return fmt::format("{} : {}{}", Label("Txt_GameUI_LifeSteal"),
                       Apply(PickCompareFormat(lifeSteal, comparison.lifeSteal), percent), LINE_END);
}

std::string WeaponStats::GetAdditionalCooldownText(const PlayerRunData& runData, const WeaponStats& comparison) const {
    // -1 is the field's default and turns the line off; any other value, 0 included, produces it.
    if (AdditionalCooldownEveryXShots == -1) return {};
    // The order must match the placeholders of the translated text: cooldown first, shot count
    // second.
    std::vector<std::string> args{GetCooldownText(runData, comparison, AdditionalCooldownMultiplier),
                                  fmt::format("{}", AdditionalCooldownEveryXShots)};
    return GameUIText::Fill(engine::Localizer::Translate("Txt_Effect_AdditionalCooldwonText"), args) +
           std::string(LINE_END);
}

std::string WeaponStats::CountWithReduction(std::string_view labelTerm, int count, int comparisonCount, float reduction,
                                            float comparisonReduction) const {
    if (count <= 0) return {};
    std::string countText = Apply(PickCompareFormat(static_cast<float>(count), static_cast<float>(comparisonCount)),
                                  fmt::format("{}", count));
    // Negated because a smaller reduction is better: 0.2 against 0.5 compares -0.2 > -0.5 and gets
    // col_pos, while the number shown is the plain reduction times 100, here 20.
    std::string reductionText =
        Apply(PickCompareFormat(-reduction, -comparisonReduction), GameUIText::Number(reduction * 100.0f));
    std::string value =
        fmt::format("{} (-{}{})", countText, reductionText, engine::Localizer::Translate("Txt_Stats_Name_Damage"));
    return fmt::format("{} : {}{}", Label(labelTerm), value, LINE_END);
}
