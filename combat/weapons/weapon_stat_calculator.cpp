/*
 * Turns authored weapon stats and the run's data into the numbers a shot uses, and loads pooled
 * projectiles and explosions with such numbers. The ranged, melee, card, explosion and on-hit
 * calculations all pass through ComputeWeaponStats, which works on a clone, so the authored stats
 * stay unchanged. Card bonuses and effects are applied first, because the later formulas read the
 * fields they raise. Run stats mostly count in whole percents and are multiplied by 0.01 before
 * use. Nothing computed is cached, so a result has to be worked out again once the run data
 * changes.
 */
#include "combat/weapons/weapon_stat_calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "combat/cards/weapon_card.h"
#include "combat/effects/burning_effect.h"
#include "combat/effects/class_bonus_effect.h"
#include "combat/effects/exploding_effect.h"
#include "combat/effects/projectiles_on_hit_effect.h"
#include "combat/effects/weapon_stack_effect.h"
#include "combat/hit/projectiles_on_hit_data.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/player_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/weapons/melee_weapon_stats.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_utils.h"
#include "core/players/player_controller.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/player_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace {

// Gives two decimals, e.g. 0.126 becomes 0.13, so that summed fractions land on whole percents.
float RoundToHundredths(float value) {
    return std::nearbyint(value * 100.0f) / 100.0f;
}

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. The
// std::less<> comparator allows a lookup by string_view without building a string.
const std::map<std::string, int, std::less<>>& WeaponStatCalculator::MuzzleParticleIndex() {
    static const std::map<std::string, int, std::less<>> table{
        {"Txt_Weapon_Name_Torch", 1},
        {"Txt_Weapon_Name_FlamingBrassKnuckles", 1},
        {"Txt_Weapon_Name_Wand", 1},
        {"Txt_Weapon_Name_GhostScepter", 0},
    };
    return table;
}

const std::map<std::string, std::string, std::less<>>& WeaponStatCalculator::StatIcons() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"stat_armor", "[0]"},
        {"stat_attack_speed", "[1]"},
        {"stat_lifesteal", "[2]"},
        {"stat_crit_chance", "[3]"},
        {"stat_percent_damage", "[4]"},
        {"stat_dodge", "[5]"},
        {"stat_elemental_damage", "[6]"},
        {"stat_engineering", "[7]"},
        {"stat_harvesting", "[8]"},
        {"stat_max_hp", "[9]"},
        {"stat_luck", "[10]"},
        {"stat_melee_damage", "[11]"},
        {"stat_range", "[12]"},
        {"stat_ranged_damage", "[13]"},
        {"stat_hp_regeneration", "[14]"},
        {"stat_speed", "[15]"},
    };
    return table;
}

// Works in a fixed order: raise fields from class bonuses and effects, then cooldown, then damage,
// then the remaining run stats. Null `stats` starts from default values; null `cardTypes` or
// `effects` skips that step. `forStructure` leaves out attack speed, percent damage, crit, life
// steal and range, while scaling stats, explosion damage and knock-back still count.
std::shared_ptr<WeaponStats> WeaponStatCalculator::ComputeWeaponStats(const PlayerRunData& runData,
                                                                      const WeaponStats* stats, int /*cardNumber*/,
                                                                      const std::vector<CardType>* cardTypes,
                                                                      const EffectList* effects, bool forStructure) {
    std::shared_ptr<WeaponStats> copy = stats ? stats->Clone() : std::make_shared<WeaponStats>();
    // The cloned flag is dropped: only an ExplodingEffect in `effects` makes the result explode.
    copy->IsExploding = false;

    if (cardTypes) {
        auto bonuses = runData.GetContainer<EffectList>("weapon_class_bonus");
        // A run without class bonuses gives an empty temporary list, which the range-for keeps
        // alive for the loop.
        for (const std::shared_ptr<Effect>& effect : bonuses ? *bonuses : EffectList{}) {
            auto bonus = std::dynamic_pointer_cast<ClassBonusEffect>(effect);
            if (!bonus || std::ranges::find(*cardTypes, bonus->CardType) == cardTypes->end()) continue;
            float amount = static_cast<float>(bonus->value);
            // Life steal is held as a fraction but its bonus is given in percent: 5 becomes 0.05.
            if (bonus->StatName == "LifeSteal") amount *= 0.01f;
            copy->RaiseProperty(bonus->StatName, amount);
        }
    }

    if (effects) {
        for (const std::shared_ptr<Effect>& effect : *effects) {
            if (auto burning = std::dynamic_pointer_cast<BurningEffect>(effect)) {
                // Replaces the burn whole, so the last burning effect wins. It must happen before
                // ComputeBurning below, which takes this data as its input.
                copy->BurningData = burning->BurningData.CloneBurning();
            } else if (auto stack = std::dynamic_pointer_cast<WeaponStackEffect>(effect)) {
                auto held = std::ranges::count_if(runData.Weapons, [&](const std::shared_ptr<WeaponCard>& weapon) {
                    return weapon && weapon->ItemName == stack->WeaponStackedID;
                });
                // The first copy of the weapon earns nothing: with three held and a value of 5 the
                // stat rises by 10. The lower bound covers a run that holds none, where the count
                // less one would be negative.
                int steps = std::max(0, static_cast<int>(held) - 1);
                copy->RaiseProperty(stack->StatName, static_cast<float>(steps * stack->value));
            } else if (std::dynamic_pointer_cast<ExplodingEffect>(effect)) {
                copy->IsExploding = true;
            }
        }
    }

    // Read after the bonuses above, since they may have raised AttackSpeedMod. For a structure it
    // is 0, which leaves the cooldown as authored apart from the minimum of 2.
    float a = forStructure ? 0.0f : (runData.GetTotalStat("stat_attack_speed") + copy->AttackSpeedMod) * 0.01f;
    copy->BurningData = ComputeBurning(runData, &copy->BurningData, false, forStructure);
    if (runData.GetInt("no_min_range") > 0) copy->minRange = 0;

    float cooldown = static_cast<float>(copy->coolDown);
    // Faster attack divides, slower attack multiplies: a cooldown of 60 becomes 40 at a = 0.5 and
    // 90 at a = -0.5. Recoil shrinks along with a shorter cooldown but is not stretched by a
    // longer one. The result never drops below 2 ticks.
    if (a > 0.0f) {
        copy->coolDown = static_cast<int>(std::max(2.0f, cooldown / (1.0f + a)));
        copy->Recoil = static_cast<int>(static_cast<float>(copy->Recoil) / (1.0f + a));
        copy->RecoilDuration = copy->RecoilDuration / (1.0f + a);
    } else {
        copy->coolDown = static_cast<int>(std::max(2.0f, (std::abs(a) + 1.0f) * cooldown));
    }

    // The flat bonus goes in before the multiplier, so percent damage enlarges it too; its
    // fraction is cut off.
    copy->damage += static_cast<int>(GetScalingBonus(runData, copy->ScalingStats));
    float m = forStructure ? 1.0f : 1.0f + runData.GetTotalStat("stat_percent_damage") * 0.01f;
    // Explosion damage is added to the percent bonus, not multiplied with it: 20 percent damage
    // and 30 explosion damage turn 10 into 15.
    float e = copy->IsExploding ? runData.GetTotalStat("explosion_damage") * 0.01f : 0.0f;
    copy->damage = GameUtils::ToInt(std::max(1.0f, (m + e) * static_cast<float>(copy->damage)));

    if (!forStructure) {
        copy->critChance = RoundToHundredths(copy->critChance + runData.GetTotalStat("stat_crit_chance") * 0.01f);
        copy->lifeSteal = RoundToHundredths(copy->lifeSteal + runData.GetTotalStat("stat_lifesteal") * 0.01f);
        copy->maxRange =
            static_cast<int>(std::max(25.0f, runData.GetTotalStat("stat_range") + static_cast<float>(copy->maxRange)));
    }
    // A negative run value can cancel the knock-back but not turn it into a pull.
    copy->knockback = std::max(0, copy->knockback + runData.GetInt("knockback"));
    return copy;
}

// Adds piercing, bounce and projectile speed to the shared result. These start from `source`, not
// from the copy, so changes made to them on the copy are overwritten.
std::shared_ptr<RangedWeaponStats> WeaponStatCalculator::ComputeRangedWeaponStats(
    const PlayerRunData& runData, const RangedWeaponStats* stats, int cardNumber,
    const std::vector<CardType>* cardTypes, const EffectList* effects, bool forStructure) {
    // Stands in for null stats, so that ComputeWeaponStats clones a ranged object. Passing null on
    // would create a plain WeaponStats, and the static cast below would be invalid.
    static const RangedWeaponStats defaults;
    const RangedWeaponStats& source = stats ? *stats : defaults;
    auto copy = std::static_pointer_cast<RangedWeaponStats>(
        ComputeWeaponStats(runData, &source, cardNumber, cardTypes, effects, forStructure));
    copy->Piercing = source.Piercing + runData.GetInt("piercing");
    // The run stat lowers the loss per pierce: 0.5 with 20 piercing damage leaves 0.3. The clamp
    // keeps it between no loss and full loss.
    copy->PiercingDmgReduction =
        std::clamp(source.PiercingDmgReduction - runData.GetStat("piercing_damage") * 0.01f, 0.0f, 1.0f);
    copy->Bounce = source.Bounce + static_cast<int>(runData.GetTotalStat("bounce"));
    copy->BounceDmgReduction =
        std::clamp(source.BounceDmgReduction - runData.GetStat("bounce_damage") * 0.01f, 0.0f, 1.0f);
    if (source.InCreaseProjectileSpeedWithRange) {
        float s = static_cast<float>(source.ProjectileSpeed);
        // Speed grows by 0.33 percent per point of range: 3000 with 100 range gives about 3990.
        // The cap of 6000 applies only to weapons with this flag.
        copy->ProjectileSpeed =
            static_cast<int>(std::min(6000.0f, s * 0.0033f * runData.GetTotalStat("stat_range") + s));
    } else {
        copy->ProjectileSpeed = source.ProjectileSpeed;
    }
    return copy;
}

std::shared_ptr<MeleeWeaponStats> WeaponStatCalculator::ComputeMeleeWeaponStats(
    const PlayerRunData& runData, const MeleeWeaponStats* stats, int /*cardNumber*/,
    const std::vector<CardType>* cardTypes, const EffectList* effects, bool forStructure) {
    static const MeleeWeaponStats defaults;
    const MeleeWeaponStats& source = stats ? *stats : defaults;
    auto copy = std::static_pointer_cast<MeleeWeaponStats>(
        ComputeWeaponStats(runData, &source, 0, cardTypes, effects, forStructure));
    copy->AlternateAttackType = source.AlternateAttackType;
    // The shared step has already added the whole range stat for a carried weapon, so taking half
    // back leaves melee with half the gain: 150 with 50 range goes to 200, then 175.
    copy->maxRange = static_cast<int>(
        std::max(25.0f, static_cast<float>(copy->maxRange) - 0.5f * runData.GetTotalStat("stat_range")));
    return copy;
}

// The card's own kind picks the calculation. If its stats are missing or of the other kind, the
// cast gives null and default stats are used.
std::shared_ptr<WeaponStats> WeaponStatCalculator::ComputeCardStats(const PlayerRunData& runData,
                                                                    const WeaponCard& card) {
    if (card.IsRangedWeapon()) {
        auto ranged = std::dynamic_pointer_cast<RangedWeaponStats>(card.Stats);
        return ComputeRangedWeaponStats(runData, ranged.get(), card.CardNumber, &card.CardTypes, &card.Effects, false);
    }
    auto melee = std::dynamic_pointer_cast<MeleeWeaponStats>(card.Stats);
    return ComputeMeleeWeaponStats(runData, melee.get(), card.CardNumber, &card.CardTypes, &card.Effects, false);
}

// Passes no card types, so class bonuses do not apply.
std::shared_ptr<WeaponStats> WeaponStatCalculator::ComputeExplosionStats(const PlayerRunData& runData,
                                                                         const WeaponStats* stats) {
    // Only read for its kind: an exploding effect in the list arms the copy.
    static const EffectList EXPLODING{std::make_shared<ExplodingEffect>()};
    return ComputeWeaponStats(runData, stats, 0, nullptr, &EXPLODING, false);
}

// Returns null when the list has no such effect. The projectile's stats take the run's stats but
// neither the card's class bonuses nor its effects.
std::shared_ptr<ProjectilesOnHitData> WeaponStatCalculator::ProjectilesOnHitFor(const PlayerRunData& runData,
                                                                                const EffectList& effects) {
    // A later effect of the kind replaces an earlier one, so only the last is worked out.
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
        auto onHit = std::dynamic_pointer_cast<ProjectilesOnHitEffect>(*it);
        if (!onHit) continue;
        return std::make_shared<ProjectilesOnHitData>(
            onHit->value, ComputeRangedWeaponStats(runData, onHit->weaponStats.get(), 0, nullptr, nullptr, false),
            onHit->AutoTargetEnemy);
    }
    return nullptr;
}

// Merges a weapon's burn with the run's, then scales the damage. Null `burning` starts from a
// default burn, and the input itself is not changed.
BurningData WeaponStatCalculator::ComputeBurning(const PlayerRunData& runData, const BurningData* burning,
                                                 bool ignoreRunBurning, bool forStructure) {
    BurningData result = burning ? burning->CloneBurning() : BurningData();
    float chance = result.Chance;
    if (!ignoreRunBurning) {
        if (auto run = runData.GetContainer<BurningData>("burn_chance")) {
            // A weapon without a burn of its own takes over the run's chance, damage and duration.
            // One that already burns gains only the damage and keeps its own chance and duration.
            if (chance == 0.0f) {
                result.Chance = run->Chance;
                result.Damage = run->Damage;
                result.Duration = run->Duration;
            } else if (chance > 0.0f) {
                result.Damage += run->Damage;
            }
        }
    }
    result.Spread += runData.GetInt("burning_spread");
    // Tests the chance from before the merge: a structure's own burn keeps its unscaled damage,
    // while one taken from the run is still scaled.
    if (chance != 0.0f && forStructure) return result;
    float scaled = (result.Damage + runData.GetTotalStat("stat_elemental_damage")) *
                   (1.0f + runData.GetTotalStat("stat_percent_damage") * 0.01f);
    // Damage 3 with 5 elemental and 50 percent damage gives 12. The minimum of 1 holds even when
    // Chance is 0, so Damage alone does not show that a burn exists.
    result.Damage = static_cast<float>(std::max(1, GameUtils::ToInt(scaled)));
    return result;
}

// Sums stat times scale: 10 points at a scale of 0.5 add 5. An empty list gives 0.
float WeaponStatCalculator::GetScalingBonus(const PlayerRunData& runData, const std::vector<ScalingStat>& stats) {
    float bonus = 0.0f;
    for (const ScalingStat& stat : stats)
        bonus += runData.GetTotalStat(stat.StatName) * stat.StatScale;
    return bonus;
}

// Each effect names a stat by its Key and gives the percent of it that counts. A value of 50 on a
// stat of 40 yields 20, a bonus of 0.2, so a cooldown of 60 becomes 50; at -0.2 it becomes 72. The
// result is at least 2.
float WeaponStatCalculator::ApplyCooldownReduction(const PlayerRunData& runData, float cooldown,
                                                   const EffectList& effects) {
    std::vector<ScalingStat> terms;
    for (const std::shared_ptr<Effect>& effect : effects) {
        if (effect) terms.emplace_back(effect->Key, static_cast<float>(effect->value) * 0.01f);
    }
    float bonus = GetScalingBonus(runData, terms) * 0.01f;
    if (bonus > 0.0f) return std::max(2.0f, cooldown / (1.0f + bonus));
    return std::max(2.0f, cooldown * (1.0f + std::abs(bonus)));
}

float WeaponStatCalculator::ApplyStructuresCooldownReduction(const PlayerRunData& runData, float cooldown) {
    auto reductions = runData.GetContainer<EffectList>("structures_cooldown_reduction");
    // Without reductions the cooldown is handed back as it came, without the minimum of 2.
    if (!reductions || reductions->empty()) return cooldown;
    return ApplyCooldownReduction(runData, cooldown, *reductions);
}

// An unknown key is logged and gives an empty string, so the text around it is still built.
std::string WeaponStatCalculator::Icon(std::string_view key) {
    auto it = StatIcons().find(key);
    if (it != StatIcons().end()) return it->second;
    engine::Log::Error("WeaponStatCalculator: no stat icon for \"{}\"", key);
    return {};
}

// A scale of 0.5 reads "50%" followed by the stat's icon, with the entries joined without a
// separator.
std::string WeaponStatCalculator::FormatScalingStats(const std::vector<ScalingStat>& stats) {
    std::string text = "<color=white>";
    for (const ScalingStat& stat : stats)
        text += fmt::format("{}%{}", static_cast<int>(std::floor(stat.StatScale * 100.0f)), Icon(stat.StatName));
    return text + "</color>";
}

std::string WeaponStatCalculator::FormatScalingStatIcon(std::string_view key, float scale) {
    std::string text;
    // A scale of exactly 1 shows the icon alone.
    if (scale != 1.0f) text = fmt::format("<color=white>{}%</color>", static_cast<int>(std::floor(scale * 100.0f)));
    return text + Icon(key);
}

// Takes a projectile from the pool and loads it with the shot's data; `rotation` is in degrees.
// Returns null when there is no pool, nothing is dequeued or the projectile is of another kind, so
// callers must check. `owner` may be null, in which case no run data is passed on.
Projectile* WeaponStatCalculator::SpawnProjectile(float rotation, const RangedWeaponStats& stats,
                                                  engine::Vector2 position, engine::Vector2 knockbackDirection,
                                                  bool /*unused*/, const EffectList* effects, PlayerController* owner) {
    // Each projectile gets its own clones, so its effects share no objects with the caller's list.
    auto ownEffects = std::make_shared<EffectList>();
    if (effects != nullptr) {
        for (const auto& effect : *effects)
            ownEffects->push_back(effect->Clone());
    }
    ProjectilesPool* pool = ProjectilesPool::Instance();
    Projectile* dequeued = pool ? pool->DequeueProjectile(stats.ProjectileScene) : nullptr;
    if (dequeued == nullptr) return nullptr;
    auto* projectile = dynamic_cast<PlayerProjectile*>(dequeued);
    if (projectile == nullptr) {
        engine::Log::Error("'{}' is not a player projectile; it cannot be fired", dequeued->TemplateKey());
        // Already out of the pool, so it is disabled here instead of being left active without
        // data.
        dequeued->SetTobeDisabled();
        return nullptr;
    }
    projectile->GetTransform().SetLocalRotation(rotation);
    // A private copy: later changes to the caller's stats do not reach a shot in flight.
    projectile->WeaponStats = std::make_shared<RangedWeaponStats>(stats);
    projectile->InitData(engine::Vector2::FromAngle(rotation) * static_cast<float>(stats.ProjectileSpeed), position,
                         stats.ProjectileScene, nullptr);
    projectile->SetEffect(owner ? owner->RunData() : nullptr, std::move(ownEffects));
    projectile->SetKnockbackVector(knockbackDirection, static_cast<float>(stats.knockback));
    projectile->SetEffectScale(stats.effectScale);
    projectile->SetDamage(stats.damage, stats.accuracy, stats.critChance, stats.critDamage, stats.BurningData,
                          stats.IsHealing);
    projectile->SetFrom(owner);
    return projectile;
}

// Fires from the unit's position, carrying no effects. `angle` is in radians, and the value 0
// means that none was given.
Projectile* WeaponStatCalculator::SpawnProjectileFromUnit(PlayerController* owner, Unit& unit,
                                                          const RangedWeaponStats& stats, bool autoTarget,
                                                          EntitySpawnerManager* spawner, float angle) {
    engine::Vector2 position = unit.GetTransform().Position();
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !stats.ShootingSounds.empty()) {
        audio->Play(GameUtils::RandomElement(stats.ShootingSounds), position, 0.0f, 0.2f, false);
    }
    float degrees =
        angle != 0.0f ? angle * engine::DEGREES_PER_RADIAN : static_cast<float>(engine::Random::Range(-180, 180));
    // A found enemy overrides both the given and the random angle; if none is found, that angle
    // stands.
    if (autoTarget && spawner != nullptr) {
        if (engine::Transform* enemy = spawner->GetRandEnemy(&unit.GetTransform())) {
            degrees = engine::Vector2::SignedAngle({1.0f, 0.0f}, enemy->Position() - position);
        }
    }
    // Turned 45 degrees counter-clockwise from the flight, length √2.
    engine::Vector2 knockback = engine::Vector2::FromAngle(degrees + 45.0f) * std::sqrt(2.0f);
    return SpawnProjectile(degrees, stats, position, knockback, false, nullptr, owner);
}

// The damage values arrive ready made and are passed on without recalculation. Returns null when
// no explosion can be had from the pool.
PlayerExplosion* WeaponStatCalculator::SpawnExplosion(Unit* source, const ExplodingEffect& effect,
                                                      engine::Vector2 position, int damage, float accuracy,
                                                      float critChance, float critDamage,
                                                      std::optional<BurningData> burning, bool isHealing,
                                                      std::vector<engine::Ref<Unit>> ignored) {
    ProjectilesPool* pool = ProjectilesPool::Instance();
    PlayerExplosion* explosion = pool ? pool->DequeueExplosion() : nullptr;
    if (explosion == nullptr) return nullptr;
    explosion->GetTransform().SetLocalPosition(position);
    explosion->SoundDBMod = effect.SoundDBMod;
    explosion->SetDamage(source, damage, accuracy, critChance, critDamage, burning, isHealing, std::move(ignored));
    explosion->SetSmokeAmount(GameUtils::ToInt(effect.Scale * static_cast<float>(effect.BaseSmokeAmount)));
    // The area depends on run data, so it is set only when a player is the source; a null or other
    // source leaves it untouched.
    if (auto* player = dynamic_cast<PlayerController*>(source)) {
        if (const PlayerRunData* runData = player->RunData()) explosion->SetArea(*runData, effect.Scale);
    }
    return explosion;
}
