/*
 * Builds the text arguments of a turret and reads its content record. The order of the checks
 * matters: burning is asked first, then spawning, and a turret with neither flag is described as a
 * shooter. Each mode returns its own number of arguments: three, one or four.
 */
#include "combat/effects/turret_effect.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "combat/effects/burning_effect.h"
#include "combat/text/game_ui_text.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/content_ranges.h"
#include "core/content/effect_kind_registry.h"
#include "core/framework/game_utils.h"
#include "core/framework/ticks.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"

std::vector<std::string> TurretEffect::GetTextArgs(PlayerRunData& runData) {
    std::vector<ScalingStat> scaling = Stats ? Stats->ScalingStats : std::vector<ScalingStat>{};
    std::string scalingText = WeaponStatCalculator::FormatScalingStats(scaling);
    if (IsBurning) {
        // Only the first effect is looked at; a `BurningEffect` further back counts as missing,
        // and the text then gets no arguments.
        auto burning = Effects.empty() ? nullptr : std::dynamic_pointer_cast<BurningEffect>(Effects.front());
        if (!burning) {
            engine::Log::Warning("TurretEffect \"{}\": a burning turret needs a BurningEffect first", Id);
            return {};
        }
        float damage = WeaponStatCalculator::GetScalingBonus(runData, scaling) + burning->BurningData.Damage;
        // A sum of 0 or less still reads as 1.
        int shown = std::max(1, GameUtils::ToInt(damage));
        return {fmt::format("{}", shown), scalingText, fmt::format("{}", burning->BurningData.Duration)};
    }
    if (IsSpawning) {
        // The cooldown is in ticks; without `Stats` the base is one second's worth. The cast below
        // drops the fraction: at 60 ticks a second, 150 ticks read as 2.
        float cooldown = WeaponStatCalculator::ApplyStructuresCooldownReduction(
            runData, Stats ? static_cast<float>(Stats->coolDown) : TICKS_PER_SECOND);
        return {fmt::format("{}", static_cast<int>(cooldown / TICKS_PER_SECOND))};
    }
    float cooldown = WeaponStatCalculator::ApplyStructuresCooldownReduction(runData, static_cast<float>(SpawnCooldown));
    auto stats = WeaponStatCalculator::ComputeRangedWeaponStats(runData, Stats.get(), 0, nullptr, &Effects, true);
    return {fmt::format("{}", stats->damage), scalingText, GameUIText::Number(cooldown),
            fmt::format("{}", stats->NbProjectiles), fmt::format("{}", stats->Bounce)};
}

void TurretEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<TurretEffect>("TurretEffect", [](RecordFields& fields, TurretEffect& effect) {
        StructureEffect::ReadOwnFields(fields, effect);
        fields.ReadInRange("ShootingAnimationSpeed", effect.ShootingAnimationSpeed, ContentRanges::FACTOR);
        fields.Read("IsBurning", effect.IsBurning);
        fields.Read("IsSpawning", effect.IsSpawning);
    });
}
