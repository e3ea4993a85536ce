#include "core/content/weapon_stats_reader.h"

#include "combat/effects/burning_data.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/record_fields.h"

void WeaponStatsReader::ReadWeaponStats(RecordFields& f, WeaponStats& stats) {
    f.Read("coolDown", stats.coolDown);
    f.Read("damage", stats.damage);
    f.Read("accuracy", stats.accuracy);
    f.Read("critChance", stats.critChance);
    f.Read("critDamage", stats.critDamage);
    f.Read("minRange", stats.minRange);
    f.Read("maxRange", stats.maxRange);
    f.Read("knockback", stats.knockback);
    f.Read("effectScale", stats.effectScale);
    f.Read("lifeSteal", stats.lifeSteal);
    f.Read("Remarks", stats.Remarks);
    f.ReadRecords("ScalingStats", stats.ScalingStats, [](RecordFields& sf, ScalingStat& scaling) {
        sf.Read("StatName", scaling.StatName);
        sf.Read("StatScale", scaling.StatScale);
    });
    f.Read("ShootingSounds", stats.ShootingSounds);
    f.Read("IsHealing", stats.IsHealing);
    f.Read("CustomOnCooldownSprite", stats.CustomOnCooldownSprite);
    f.Read("Recoil", stats.Recoil);
    f.Read("RecoilDuration", stats.RecoilDuration);
    f.Read("AdditionalCooldownEveryXShots", stats.AdditionalCooldownEveryXShots);
    f.Read("AdditionalCooldownMultiplier", stats.AdditionalCooldownMultiplier);
}

void WeaponStatsReader::ReadRangedWeaponStats(RecordFields& f, RangedWeaponStats& stats) {
    ReadWeaponStats(f, stats);
    f.Read("NbProjectiles", stats.NbProjectiles);
    f.Read("ProjectileSpread", stats.ProjectileSpread);
    f.Read("Piercing", stats.Piercing);
    f.Read("PiercingDmgReduction", stats.PiercingDmgReduction);
    f.Read("Bounce", stats.Bounce);
    f.Read("BounceDmgReduction", stats.BounceDmgReduction);
    f.Read("ProjectileSpeed", stats.ProjectileSpeed);
    f.Read("InCreaseProjectileSpeedWithRange", stats.InCreaseProjectileSpeedWithRange);
    f.ReadTemplate("ProjectileTemplatePath", stats.ProjectileTemplatePath);
    f.Read("ProjectileScene", stats.ProjectileScene);
}

void WeaponStatsReader::ReadMeleeWeaponStats(RecordFields& f, MeleeWeaponStats& stats) {
    ReadWeaponStats(f, stats);
    f.Read("DealDmgOnReturen", stats.DealDmgOnReturen);
    f.Read("AlternateAttackType", stats.AlternateAttackType);
}

void WeaponStatsReader::ReadBurningData(RecordFields& f, BurningData& burning) {
    f.Read("Chance", burning.Chance);
    f.Read("Damage", burning.Damage);
    f.Read("Duration", burning.Duration);
    f.Read("Spread", burning.Spread);
    f.ReadEnum("BurningType", burning.BurningType);
}

std::shared_ptr<RangedWeaponStats> WeaponStatsReader::ReadRangedRecord(RecordFields& fields, std::string_view key) {
    auto stats = std::make_shared<RangedWeaponStats>();
    fields.ReadRecord(key, *stats, ReadRangedWeaponStats);
    return stats;
}
