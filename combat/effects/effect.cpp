/*
 * Carries the default behaviour of effects: changing a run's stats, undoing that change and
 * describing it. An effect either enters a named list or changes one integer stat, and unapplying
 * follows the same branch as applying. For text, GetText takes the arguments of the virtual
 * GetTextArgs, lets custom arguments override them, and hands them with their signs to the
 * formatter.
 */
#include "combat/effects/effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/effects/effect_text_formatter.h"
#include "combat/text/game_ui_text.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/effect_kind_registry.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"

void Effect::ApplyEffect(PlayerRunData& runData) {
    // A CustomKey takes precedence over Storage, so a listed effect leaves the integer stat
    // untouched.
    if (!CustomKey.empty()) {
        AddToList(runData, CustomKey);
        return;
    }
    switch (Storage) {
        case EffectStorage::SUM:
            runData.SetInt(Key, runData.GetInt(Key) + value);
            break;
        case EffectStorage::REPLACE:
            // The old number is kept in the effect itself. Two replacements of one key must be
            // undone in reverse order: 10 becomes 20, then 30; undoing the second gives 20, and
            // the first 10.
            BaseValue = runData.GetInt(Key);
            runData.SetInt(Key, value);
            break;
        case EffectStorage::KEY_VALUE:
            engine::Log::Error("Effect \"{}\": KEY_VALUE storage without a CustomKey", Id);
            break;
    }
}

// Key, value, Storage and CustomKey must be as they were on applying, since the change is worked
// out again from them.
void Effect::UnapplyEffect(PlayerRunData& runData) {
    if (!CustomKey.empty()) {
        RemoveFromList(runData, CustomKey);
        return;
    }
    switch (Storage) {
        case EffectStorage::SUM:
            runData.SetInt(Key, runData.GetInt(Key) - value);
            break;
        case EffectStorage::REPLACE:
            runData.SetInt(Key, BaseValue);
            break;
        case EffectStorage::KEY_VALUE:
            engine::Log::Error("Effect \"{}\": KEY_VALUE storage without a CustomKey", Id);
            break;
    }
}

void Effect::AddToList(PlayerRunData& runData, std::string_view key) {
    auto list = runData.GetContainer<EffectList>(key);
    if (!list) {
        engine::Log::Error("Effect \"{}\": the stat table has no effect list \"{}\"", Id, key);
        return;
    }
    // Needs the effect to be owned by a shared_ptr already. Applying twice lists it twice.
    list->push_back(shared_from_this());
}

void Effect::RemoveFromList(PlayerRunData& runData, std::string_view key) {
    auto list = runData.GetContainer<EffectList>(key);
    if (!list) {
        engine::Log::Error("Effect \"{}\": the stat table has no effect list \"{}\"", Id, key);
        return;
    }
    // Matches by address, so an equal clone is not taken for this effect. Only the first match is
    // erased, which pairs each removal with one addition; no match is no error.
    auto it = std::ranges::find_if(*list, [this](const std::shared_ptr<Effect>& entry) { return entry.get() == this; });
    if (it != list->end()) list->erase(it);
}

std::vector<std::string> Effect::GetTextArgs(PlayerRunData& /*runData*/) {
    return {fmt::format("{}", value), Key};
}

::EffectSign Effect::SignOf(int number) {
    if (number > 0) return ::EffectSign::POSITIVE;
    if (number < 0) return ::EffectSign::NEGATIVE;
    return ::EffectSign::NEUTRAL;
}

std::string Effect::GetText(PlayerRunData& runData, bool colored) {
    // TextKey is optional; the stat key serves as text key without it.
    const std::string& textKey = TextKey.empty() ? Key : TextKey;
    std::vector<std::string> args = GetTextArgs(runData);
    ::EffectSign own =
        EffectSign == ::EffectSign::FROM_VALUE || EffectSign == ::EffectSign::FROM_ARG ? SignOf(value) : EffectSign;
    // Starts with one sign per argument; the loop below must grow both vectors together.
    std::vector<::EffectSign> signs(args.size(), own);
    for (const CustomArg& arg : CustomArgs) {
        if (arg.Index < 0) {
            engine::Log::Warning("Effect \"{}\": custom argument with negative index {}", Id, arg.Index);
            continue;
        }
        size_t index = static_cast<size_t>(arg.Index);
        // Fills gaps up to the index: with two arguments, index 3 adds blank ones at 2 and 3.
        while (args.size() < index + 1) {
            args.emplace_back();
            signs.push_back(::EffectSign::NEUTRAL);
        }
        args[index] = ResolveCustomArg(runData, arg.Value, args[index]);
        // This is the number of the enum member, not the resolved text; only ARG_VALUE_AS_NUMBER
        // prints it.
        int number = static_cast<int>(arg.Value);
        if (arg.Sign == ::EffectSign::FROM_ARG) {
            // Here the sign depends on the kind of argument, not on its number: replaced arguments
            // count as positive, usual ones as neutral.
            signs[index] = arg.Value == CustomArgValue::USUAL ? ::EffectSign::NEUTRAL : ::EffectSign::POSITIVE;
        } else if (arg.Sign == ::EffectSign::FROM_VALUE) {
            signs[index] = SignOf(value);
        } else {
            signs[index] = arg.Sign;
        }
        args[index] = FormatCustomArg(arg.Format, args[index], number);
    }
    // Uncoloured text is requested by passing no signs at all.
    if (!colored) signs.clear();
    return EffectTextFormatter::FormatEffectText(textKey, args, signs);
}

std::string Effect::ResolveCustomArg(PlayerRunData& runData, CustomArgValue kind, const std::string& current) const {
    switch (kind) {
        case CustomArgValue::USUAL:
        case CustomArgValue::TIER:
            return current;
        case CustomArgValue::VALUE:
            return fmt::format("{}", value);
        case CustomArgValue::KEY:
            return Key;
        case CustomArgValue::UNIQUE_WEAPONS:
            // The size is cast before multiplying so that a negative value stays negative: 3
            // entries with value -2 give -6.
            return fmt::format("{}", static_cast<int>(runData.UniqueWeaponBonuses.size()) * value);
        case CustomArgValue::ADDITIONAL_WEAPONS:
            return fmt::format("{}", static_cast<int>(runData.Weapons.size()) * value);
        case CustomArgValue::SCALING_STAT:
            // The value is a percentage and the icon takes a fraction: 50 becomes 0.5.
            return WeaponStatCalculator::FormatScalingStatIcon(Key, static_cast<float>(value) * 0.01f);
        case CustomArgValue::SCALING_STAT_VALUE: {
            std::vector<ScalingStat> one{ScalingStat(Key, static_cast<float>(value) * 0.01f)};
            return GameUIText::Number(WeaponStatCalculator::GetScalingBonus(runData, one));
        }
        case CustomArgValue::MAX_NB_OF_WAVES:
            return fmt::format("{}", PlayerRunData::RegularWaveCount);
    }
    return current;
}

std::string Effect::FormatCustomArg(CustomArgFormat format, const std::string& text, int number) {
    switch (format) {
        case CustomArgFormat::ARG_VALUE_AS_NUMBER:
            return fmt::format("{}", number);
        case CustomArgFormat::PERCENT:
            // Turns a percentage into a fraction, so "25" becomes 0.25; text that is no number
            // counts as 0.
            return GameUIText::Number(GameUtils::ParseFloat(text, 0.0f) * 0.01f);
        case CustomArgFormat::USUAL:
            break;
    }
    return text;
}

std::string Effect::TranslateStat(std::string_view key) {
    return engine::Localizer::Translate(GameUIText::StatTextKey(key));
}

int Effect::ScaledDamage(const PlayerRunData& runData, std::string_view stat, int percent) {
    // A stat of 40 at 25 percent gives 10, which then goes through the run's percent damage.
    return runData.ApplyPercentDamage(runData.GetTotalStat(stat) * static_cast<float>(percent) * 0.01f);
}

std::string Effect::ScalingIcon(std::string_view stat, int percent) {
    return WeaponStatCalculator::FormatScalingStatIcon(stat, static_cast<float>(percent) / 100.0f);
}

// Yields four arguments: value, damage, hits and scaling icons, with the stats computed for the
// run first.
std::vector<std::string> Effect::ProjectileArgs(PlayerRunData& runData, const RangedWeaponStats* stats) const {
    auto computed = WeaponStatCalculator::ComputeRangedWeaponStats(runData, stats, 0, nullptr, nullptr, false);
    // One is added to the bounces, so a projectile that never bounces shows 1.
    return {fmt::format("{}", value), fmt::format("{}", computed->damage), fmt::format("{}", computed->Bounce + 1),
            WeaponStatCalculator::FormatScalingStats(computed->ScalingStats)};
}

void Effect::RegisterKind(EffectKindRegistry& kinds) {
    // Registered without a reader, as the plain effect has no fields beyond the common ones.
    kinds.Register<Effect>("Effect");
}
