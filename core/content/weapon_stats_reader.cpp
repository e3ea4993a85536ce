/*
 * Reads the stats of ranged and melee weapons and the data of burning. The ranged and melee
 * readers first run ReadWeaponStats on the same record, so shared and specific keys sit side by
 * side in one JSON object. When ReadRecord calls one of these readers, it reports the keys left
 * unasked for afterwards, so a new stat needs a read here before content can use it.
 */
#include "core/content/weapon_stats_reader.h"

#include "combat/effects/burning_data.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/content/content_ranges.h"
#include "core/content/record_fields.h"

void WeaponStatsReader::ReadWeaponStats(RecordFields& f, WeaponStats& stats) {
    // Bounded in TICKS, as is the Duration of burning, whereas RecoilDuration below uses
    // SECONDS_F.
    f.ReadInRange("coolDown", stats.coolDown, ContentRanges::TICKS);
    f.ReadInRange("damage", stats.damage, ContentRanges::DAMAGE);
    f.ReadInRange("accuracy", stats.accuracy, ContentRanges::CHANCE);
    f.ReadInRange("critChance", stats.critChance, ContentRanges::CHANCE);
    f.ReadInRange("critDamage", stats.critDamage, ContentRanges::FACTOR);
    f.ReadInRange("minRange", stats.minRange, ContentRanges::DISTANCE);
    f.ReadInRange("maxRange", stats.maxRange, ContentRanges::DISTANCE);
    f.ReadInRange("knockback", stats.knockback, ContentRanges::DISTANCE);
    f.ReadInRange("effectScale", stats.effectScale, ContentRanges::FACTOR);
    f.ReadInRange("lifeSteal", stats.lifeSteal, ContentRanges::CHANCE);
    f.Read("Remarks", stats.Remarks);
    // Each entry starts from a default ScalingStat, and a list that is present replaces the
    // earlier one.
    f.ReadRecords("ScalingStats", stats.ScalingStats, [](RecordFields& sf, ScalingStat& scaling) {
        sf.Read("StatName", scaling.StatName);
        sf.ReadInRange("StatScale", scaling.StatScale, ContentRanges::FACTOR);
    });
    f.Read("ShootingSounds", stats.ShootingSounds);
    f.Read("IsHealing", stats.IsHealing);
    f.Read("CustomOnCooldownSprite", stats.CustomOnCooldownSprite);
    f.ReadInRange("Recoil", stats.Recoil, ContentRanges::DISTANCE);
    f.ReadInRange("RecoilDuration", stats.RecoilDuration, ContentRanges::SECONDS_F);
    f.ReadInRange("AdditionalCooldownEveryXShots", stats.AdditionalCooldownEveryXShots, ContentRanges::EVERY_X_SHOTS);
    f.ReadInRange("AdditionalCooldownMultiplier", stats.AdditionalCooldownMultiplier, ContentRanges::FACTOR);
}

void WeaponStatsReader::ReadRangedWeaponStats(RecordFields& f, RangedWeaponStats& stats) {
    // Passing the same RecordFields on makes the shared keys count as asked for, so they are not
    // reported as unknown.
    ReadWeaponStats(f, stats);
    f.ReadInRange("NbProjectiles", stats.NbProjectiles, ContentRanges::PROJECTILES_PER_SHOT);
    f.ReadInRange("ProjectileSpread", stats.ProjectileSpread, ContentRanges::SPREAD);
    f.ReadInRange("Piercing", stats.Piercing, ContentRanges::HITS);
    // Both damage reductions, for piercing and for bounces, use the bounds of a chance.
    f.ReadInRange("PiercingDmgReduction", stats.PiercingDmgReduction, ContentRanges::CHANCE);
    f.ReadInRange("Bounce", stats.Bounce, ContentRanges::HITS);
    f.ReadInRange("BounceDmgReduction", stats.BounceDmgReduction, ContentRanges::CHANCE);
    f.ReadInRange("ProjectileSpeed", stats.ProjectileSpeed, ContentRanges::PROJECTILE_SPEED);
    f.Read("InCreaseProjectileSpeedWithRange", stats.InCreaseProjectileSpeedWithRange);
    // A path that is not empty is noted for the template check; ProjectileScene below is a plain
    // read and is not.
    f.ReadTemplate("ProjectileTemplatePath", stats.ProjectileTemplatePath);
    f.Read("ProjectileScene", stats.ProjectileScene);
}

void WeaponStatsReader::ReadMeleeWeaponStats(RecordFields& f, MeleeWeaponStats& stats) {
    ReadWeaponStats(f, stats);
    f.Read("DealDmgOnReturen", stats.DealDmgOnReturen);
    f.Read("AlternateAttackType", stats.AlternateAttackType);
}

void WeaponStatsReader::ReadBurningData(RecordFields& f, BurningData& burning) {
    f.ReadInRange("Chance", burning.Chance, ContentRanges::CHANCE);
    // Takes DAMAGE_F, unlike the damage of a weapon, which takes DAMAGE.
    f.ReadInRange("Damage", burning.Damage, ContentRanges::DAMAGE_F);
    f.ReadInRange("Duration", burning.Duration, ContentRanges::TICKS);
    f.ReadInRange("Spread", burning.Spread, ContentRanges::COUNT);
    // An unknown name is reported and leaves BurningType as it was.
    f.ReadEnum("BurningType", burning.BurningType);
}

// Never returns null: when the key is missing or its value is not an object, the caller gets
// default stats.
std::shared_ptr<RangedWeaponStats> WeaponStatsReader::ReadRangedRecord(RecordFields& fields, std::string_view key) {
    auto stats = std::make_shared<RangedWeaponStats>();
    // The nested record holds on to whatever `fields` holds, not to this new object. That is
    // enough because the ranged reader queues no references; one added there would need `stats` to
    // stay alive until the links resolve.
    fields.ReadRecord(key, *stats, ReadRangedWeaponStats);
    return stats;
}
