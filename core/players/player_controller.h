#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/players/move_state.h"
#include "core/players/player_item_reactions.h"
#include "core/players/player_vitality.h"
#include "core/units/unit.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

struct AppearanceData;
class OnTriggerEvent;
class PickupBase;
class PlayerEntry;
class PlayerRunData;
class WeaponBase;
class WeaponCard;
class WeaponStats;

/// The unit both kinds of participant share: tied to its participant record, owning its live weapons, and
/// carrying the movement-dependent item rules (temporary stats and materials while moving or standing, chance
/// damage against a random enemy, damage outside the move area). It also holds what the local player and the
/// bots are built alike with: weapons laid out in a ring, looks, the walk, the two pickup areas, the way a hit,
/// a dodge and a heal land, and the wave's start and clean-up.
class PlayerController : public Unit {
public:
    /// Where weapon `index` of `count` sits around the player: one below it, more on a ring that grows with the
    /// count.
    static engine::Vector2 WeaponSlot(int index, int count);

    void Init() override;
    /// The out-of-area damage; the subclasses' own per-frame updates call it first.
    void OnUpdate() override;
    /// None outside a played wave or inside the window after a hit; a healing hit box heals. Then the unit's
    /// pipeline, the dodge rewards, the held pickups after a hit that removed health, the window after every
    /// dodgeable hit and the "explode_on_hit" explosion.
    DamageResult TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies, std::string_view clip,
                            float effectScale, bool ignoreInvulnerability) override;
    /// Armour as a factor on the damage, at least 1.
    int ApplyArmor(int damage, bool armorApplies, bool isCrit) override;

    /// Counts standing time; every full second pays the standing materials.
    virtual void OnNotMovingTimerTimeout();
    /// Counts moving time; every full second pays the moving materials.
    virtual void OnMovingTimerTimeout();
    /// Pays (or costs) the "percent_materials" entries of the list under `key`: at least 1 material either way.
    virtual void HandleGoldStat(std::string_view key);
    virtual void GameRoundOver() {}
    /// Heals up to the maximum; "torture" blocks it unless `ignoreTorture`. A heal plays a sound, shows its number
    /// and may hurt a random enemy ("dmg_when_heal").
    virtual void OnHealingEffect(int amount, bool ignoreTorture);
    /// A weapon hit of this participant stole `amount` of life (bots; the local player hears it as an event).
    void OnLifeStealEffect(int amount) { Vitality.OnLifeSteal(amount); }
    /// A stat as this participant's rules read it: with its temporary and linked bonuses; 0 without run data.
    virtual float ReadStat(std::string_view key) const;

    /// Adds the moving gains when the player starts moving, takes them back when it stops.
    void UpdateMovingTempStats(engine::Vector2 movement);
    /// Adds the standing gains when the player stops, takes them back when it moves again.
    void UpdateNotMovingTempStats(engine::Vector2 movement);
    void AddWeapon(const std::shared_ptr<WeaponCard>& card);
    void SetAllWeaponPos();
    /// Destroys every weapon object and forgets them.
    void DestroyWeapons();
    /// The attract area's radius from "pickup_range", never below 30.
    void SetPickRange();
    void UpdatePlayerSkin(const AppearanceData& appearance);
    /// Clears the sprite of every look slot.
    void ClearAppeareance();
    /// `right` faces right; left mirrors the body.
    void SetFacing(bool right);
    /// A step of the walk clip: a random step sound, quieter than the rest.
    void PlayStepSound();
    /// Rolls the chance damage entries under `key` and hits a random live enemy with their sum.
    void HandleStatDamages(std::string_view key);
    /// No weapon waits longer than its card's cooldown.
    void ClampWeaponCooldowns();
    /// Destroys the weapons and makes them again from the run data, re-dresses the looks, recomputes the stats
    /// and heals fully.
    void ApplyItemEffect();
    /// Maximum health, speed, armour and dodge from the run data's stats as `ReadStat` gives them, the explosion's
    /// stats, and the regeneration they ask for.
    void UpdatePlayerStats();
    /// The stats of the "explode_on_hit" explosion from the first entry of that list.
    void PrepareExplosionStats();
    /// The wave ended: movement off, pickups forgotten, every routine stopped.
    void CleanUp();
    /// Shows the health wherever this participant's health is shown.
    virtual void UpdateHealthBar(float /*current*/, float /*max*/) {}

    bool IsInMoveArea() const { return m_isInMoveArea; }
    /// Leaving the area restarts its damage count.
    void SetInMoveArea(bool inside);
    /// The participant's run data; null without a participant.
    PlayerRunData* RunData() const;
    std::vector<engine::Ref<WeaponBase>>& CurrentWeapons() { return m_currentWeapons; }

    /// A random clip of `clips`, without position; nothing when the list is empty.
    void PlaySound(const std::vector<std::string>& clips, float volumeChange, float pitchRandomness) const;
    /// The sum of the chance damage entries under `key` whose roll succeeds, each scaled by its stat; 0 when
    /// none does.
    int RollChanceDamage(const PlayerRunData& data, std::string_view key) const;

    /// The participant; its run data holds every stat and effect read here.
    std::shared_ptr<PlayerEntry> Info;
    MoveState CurrentMoveState = MoveState::Idle;
    bool m_CleaningUp = false;
    bool FaceRight = false;

    // Authored references.
    /// Template paths of the weapons: ranged for SHOOT cards, melee otherwise.
    std::string MeleeWeapon;
    std::string RangedWeapon;
    engine::Ref<engine::Transform> WeaponContainer;
    engine::Ref<OnTriggerEvent> ItemAttractArea;
    engine::Ref<OnTriggerEvent> ItemPickupArea;
    engine::Ref<engine::ParticleSystem> RunSmoke;
    std::vector<std::string> HpRegenSounds;
    std::vector<std::string> StepSounds;
    std::vector<std::string> AlienSounds;
    /// Template path of one look slot's sprite renderer.
    std::string AppearanceTemplate;

    std::map<std::string, engine::Ref<engine::SpriteRenderer>, std::less<>> AppearanceRenderers;
    /// Food and boxes in the attract area left lying while health is full.
    std::vector<engine::Ref<PickupBase>> HeldPickups;
    /// The life bar over the player, a widget of the interface, listens here with the current and maximum health.
    engine::Event<float, float> OnLifeBarUpdate;
    /// The life bar starts a wave afresh: a flash cut short by a death leaves it white otherwise.
    engine::Event<> OnLifeBarInit;
    std::shared_ptr<WeaponStats> ExplosionStats;
    /// Regeneration, life steal and the invulnerability after a hit.
    PlayerVitality Vitality{*this};

protected:
    /// A pickup came into the attract area: what to do with it is the controller's.
    virtual void OnAttractAreaEnter(engine::Collider2D& /*other*/) {}
    /// Takes the attract and pickup areas' listeners (the subclasses' first frame); a missing area is logged.
    void ListenToPickupAreas();
    /// The walk clip's steps of `animator` (none: nothing) play `PlayStepSound`.
    void HandleStepSounds(engine::Animator* animator);
    /// Leaves the relays `ListenToPickupAreas` listened to.
    void StopListeningToPickupAreas();
    /// The animator whose "Walk" the walk sets.
    virtual engine::Animator* WalkAnimator() const { return GetAnimator(); }
    void OnAttractAreaExit(engine::Collider2D& other);
    void OnPickupAreaEnter(engine::Collider2D& other);
    /// A hit removed health: the held pickups fly to the player after all.
    void ReleaseHeldPickups();
    void ForgetHeldPickup(const PickupBase& pickup);
    /// Run smoke and the animator's "Walk".
    void SetWalking(bool walking);
    /// The moving and standing gains while `playing`, the move state with its walk look, and the facing; true
    /// while `movement` moves.
    bool ShowMovement(engine::Vector2 movement, bool playing);
    /// The run data, logged as missing for `action` when there is no participant.
    PlayerRunData* RequireRunData(std::string_view action) const;
    /// A wave starts: the wave's flags and timers back, movement and hurt box on, the attract area sized.
    void BeginWave();
    /// The regeneration the stats ask for and the item routines of the wave.
    void StartWaveRoutines(const PlayerRunData& data);
    /// Health at the wave's start from "hp_start_wave", or once from "hp_start_next_wave".
    void SetWaveStartHealth(PlayerRunData& data);
    /// The pickup of a collider that entered an area; null for anything else.
    static PickupBase* PickupOf(engine::Collider2D& collider);

    /// Outside the move area: wave + 1 damage every full second, past armour, dodge and invulnerability.
    void TickOutOfAreaDamage();
    /// Adds (`apply`) or takes back the temporary stats of the list under `listKey`, its materials entries
    /// aside; adding needs a non-empty list.
    void ToggleTempStats(std::string_view listKey, bool& applied, bool apply);
    /// 0 when dead, or when "torture" holds and is not ignored; else heals `amount` and answers it.
    int Heal(int amount, bool ignoreTorture);
    /// Adds every entry of the list under `listKey` to the temporary stats.
    static void AddTempStats(PlayerRunData& data, std::string_view listKey);
    /// `percent` % of `amount`, whole where it should be: 10 % of 30 is 3 (× 0.01 would give 2.9999998, which
    /// truncates to 2).
    static float PercentOf(float percent, float amount) { return percent * amount / 100.0f; }
    /// Adds `deltaTime` to `timer`; at a full second it restarts (the excess dropped) and answers true.
    static bool TickSecond(float& timer);

    std::vector<engine::Ref<WeaponBase>> m_currentWeapons;
    bool m_isInMoveArea = true;
    float MovingTimer = 0.0f;
    float NotMovingTimer = 0.0f;
    bool NotMovingTempStatsActive = false;
    bool MovingTempStatsActive = false;
    float OutOfAreaTimer = 0.0f;

private:
    /// Maximum health (1 up to "hp_cap"), speed, armour and dodge read through `ReadStat`; the current stats
    /// follow all but the health, and the health bar a change of the maximum.
    void SetMaxStats();

    PlayerItemReactions m_itemReactions{*this};
};
