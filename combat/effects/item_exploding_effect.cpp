/*
 * Lists an item's explosion under Key and describes it with damage computed for the current run.
 * It takes its chance and look from ExplodingEffect, but replaces the empty apply and unapply
 * inherited through it with list changes.
 */
#include "combat/effects/item_exploding_effect.h"

#include <cmath>

#include <fmt/format.h>

#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/content/effect_kind_registry.h"
#include "core/content/weapon_stats_reader.h"

void ItemExplodingEffect::ApplyEffect(PlayerRunData& runData) {
    AddToList(runData, Key);
}

void ItemExplodingEffect::UnapplyEffect(PlayerRunData& runData) {
    RemoveFromList(runData, Key);
}

std::vector<std::string> ItemExplodingEffect::GetTextArgs(PlayerRunData& runData) {
    auto stats = WeaponStatCalculator::ComputeExplosionStats(runData, WeaponStats.get());
    // Argument order is chance in whole percent, computed damage, then scaling stats; without a
    // stats record the scaling list is empty.
    return {
        fmt::format("{}", static_cast<int>(std::floor(Chance * 100.0f))), fmt::format("{}", stats->damage),
        WeaponStatCalculator::FormatScalingStats(WeaponStats ? WeaponStats->ScalingStats : std::vector<ScalingStat>{})};
}

void ItemExplodingEffect::RegisterKind(EffectKindRegistry& kinds) {
    kinds.Register<ItemExplodingEffect>("ItemExplodingEffect", [](RecordFields& fields, ItemExplodingEffect& effect) {
        ExplodingEffect::ReadOwnFields(fields, effect);
        // The object must exist before ReadRecord fills it through the dereferenced pointer. The
        // leading :: is needed because the member WeaponStats hides the class name here.
        effect.WeaponStats = std::make_shared<::WeaponStats>();
        fields.ReadRecord("WeaponStats", *effect.WeaponStats, WeaponStatsReader::ReadWeaponStats);
    });
}
