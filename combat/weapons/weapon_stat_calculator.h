#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/card_type.h"
#include "combat/effects/burning_data.h"
#include "combat/weapons/scaling_stat.h"
#include "core/run/stat_table.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class EntitySpawnerManager;
class ExplodingEffect;
class MeleeWeaponStats;
class PlayerController;
class PlayerExplosion;
class PlayerRunData;
class Projectile;
class Unit;
class WeaponCard;
struct ProjectilesOnHitData;
class RangedWeaponStats;
class WeaponStats;

/// Folds a participant's run data into a private copy of a weapon's template stats, and formats the scaling-stat
/// notation of the texts. Templates are never changed.
class WeaponStatCalculator final {
public:
    /// Weapon `ItemName` → index of the muzzle particles its weapon plays.
    static const std::map<std::string, int, std::less<>>& MuzzleParticleIndex();
    /// Stat key → icon tag of the rich-text sprite sheet.
    static const std::map<std::string, std::string, std::less<>>& StatIcons();

    /// A new record of the template's kind (defaults without a template). `cardTypes` null skips the class
    /// bonuses, `effects` null the card effects; `forStructure` leaves out the player-only scaling.
    static std::shared_ptr<WeaponStats> ComputeWeaponStats(const PlayerRunData& runData, const WeaponStats* stats,
                                                           int cardNumber, const std::vector<CardType>* cardTypes,
                                                           const EffectList* effects, bool forStructure);
    static std::shared_ptr<RangedWeaponStats> ComputeRangedWeaponStats(const PlayerRunData& runData,
                                                                       const RangedWeaponStats* stats, int cardNumber,
                                                                       const std::vector<CardType>* cardTypes,
                                                                       const EffectList* effects, bool forStructure);
    static std::shared_ptr<MeleeWeaponStats> ComputeMeleeWeaponStats(const PlayerRunData& runData,
                                                                     const MeleeWeaponStats* stats, int cardNumber,
                                                                     const std::vector<CardType>* cardTypes,
                                                                     const EffectList* effects, bool forStructure);
    /// A weapon card's stats for `runData`: ranged or melee by its attack type, with its number, types and effects.
    static std::shared_ptr<WeaponStats> ComputeCardStats(const PlayerRunData& runData, const WeaponCard& card);
    /// Stats of an explosion made from `stats` (the exploding flag set).
    static std::shared_ptr<WeaponStats> ComputeExplosionStats(const PlayerRunData& runData, const WeaponStats* stats);
    /// What the last projectiles-on-hit effect of `effects` makes a hit spawn, with stats for `runData`; null when
    /// the list has none.
    static std::shared_ptr<ProjectilesOnHitData> ProjectilesOnHitFor(const PlayerRunData& runData,
                                                                     const EffectList& effects);
    /// `burning` null reads as a default record. `ignoreRunBurning` leaves out the run's "burn_chance" record.
    static BurningData ComputeBurning(const PlayerRunData& runData, const BurningData* burning, bool ignoreRunBurning,
                                      bool forStructure);
    /// Σ total stat × scale.
    static float GetScalingBonus(const PlayerRunData& runData, const std::vector<ScalingStat>& stats);

    /// A cooldown (any unit) shortened by the effects' scaling terms (stat `Key`, factor `value` %): divided by
    /// 1 + bonus when it is positive, multiplied by 1 + |bonus| otherwise, never below 2.
    static float ApplyCooldownReduction(const PlayerRunData& runData, float cooldown, const EffectList& effects);
    /// A structure's cooldown after the run data's "structures_cooldown_reduction" list; unchanged while it is
    /// empty.
    static float ApplyStructuresCooldownReduction(const PlayerRunData& runData, float cooldown);

    /// "<color=white>" + each entry's percent and icon + "</color>". An unknown stat key is logged and shows no
    /// icon.
    static std::string FormatScalingStats(const std::vector<ScalingStat>& stats);
    /// The icon of `key`, preceded by the white percent when `scale` is not 1.
    static std::string FormatScalingStatIcon(std::string_view key, float scale);

    /// Fires one player projectile from the pool: rotated by `rotation` degrees, flying at the stats' speed, with a
    /// private copy of the stats and of `effects`. `owner` null leaves out what reads an owner's run data.
    static Projectile* SpawnProjectile(float rotation, const RangedWeaponStats& stats, engine::Vector2 position,
                                       engine::Vector2 knockbackDirection, bool unused, const EffectList* effects,
                                       PlayerController* owner);
    /// Fires one projectile from `unit`'s position at `angle` radians (0 draws a random direction), or at a random
    /// other enemy with `autoTarget`.
    static Projectile* SpawnProjectileFromUnit(PlayerController* owner, Unit& unit, const RangedWeaponStats& stats,
                                               bool autoTarget, EntitySpawnerManager* spawner, float angle);
    /// Places one pooled explosion at `position` carrying the given payload; a player source sizes it with its
    /// "explosion_size".
    static PlayerExplosion* SpawnExplosion(Unit* source, const ExplodingEffect& effect, engine::Vector2 position,
                                           int damage, float accuracy, float critChance, float critDamage,
                                           std::optional<BurningData> burning, bool isHealing,
                                           std::vector<engine::Ref<Unit>> ignored);

private:
    static std::string Icon(std::string_view key);
};
