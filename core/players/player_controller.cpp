/*
 * Holds what the local player and bots share: rebuilding weapons, looks and stats from the run
 * data, damage and healing, bonuses and materials for walking or standing, and the pickup areas. A
 * subclass's `Init` calls `BeginWave`, `StartWaveRoutines`, `ApplyItemEffect` and
 * `SetWaveStartHealth` in that order; the last two cannot be swapped, because the one refills the
 * health that the other then sets. `MaxStats` is derived from the run data and `CurrentStats` is
 * copied from it, so a lasting change belongs in the run data.
 */
#include "core/players/player_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/cards/weapon_card.h"
#include "combat/effects/chance_stat_damage_effect.h"
#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/hit/hit_box.h"
#include "combat/hit/hurt_box.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "combat/weapons/weapon_stats.h"
#include "core/audio/audio_manager.h"
#include "core/content/appearance_data.h"
#include "core/content/unit_stats.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/port.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/pickup_base.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "core/units/floating_text_port.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Each of the two list keys serves twice: `ToggleTempStats` takes the stat entries of the list and
// `HandleGoldStat` the materials entries.
constexpr std::string_view MOVING_LIST = "temp_stats_while_moving";
constexpr std::string_view NOT_MOVING_LIST = "temp_stats_while_not_moving";
// The materials entries of the moving and standing lists pay every second instead of adding a stat.
constexpr std::string_view PERCENT_MATERIALS = "percent_materials";
constexpr const char* WALK = "Walk";
constexpr float STEP_SOUND_VOLUME = -0.6f;
constexpr float STEP_PITCH_RANDOMNESS = 0.1f;
constexpr float HEAL_PITCH_RANDOMNESS = 0.1f;
constexpr float ATTRACT_RADIUS = 150.0f;
constexpr float MIN_ATTRACT_RADIUS = 30.0f;
// The ring's angle and radius grow with the count; one weapon hangs below the player.
constexpr engine::Vector2 SINGLE_WEAPON_SLOT{0.0f, -30.0f};

}  // namespace

// Lowers the flags without subtracting anything, so it counts on the bonuses of the last wave
// being gone from `TempStats` by now.
void PlayerController::Init() {
    Unit::Init();
    NotMovingTempStatsActive = false;
    MovingTempStatsActive = false;
    MovingTimer = 0.0f;
    NotMovingTimer = 0.0f;
}

void PlayerController::OnUpdate() {
    if (!m_isInMoveArea) TickOutOfAreaDamage();
}

void PlayerController::SetInMoveArea(bool inside) {
    m_isInMoveArea = inside;
    // Leaving starts a full second of grace; coming back needs no reset, as the timer only runs
    // outside.
    if (!inside) OutOfAreaTimer = 0.0f;
}

void PlayerController::BeginWave() {
    // The qualified name skips the virtual call: a plain `Init()` would land in the subclass,
    // which calls `BeginWave` again, without end.
    PlayerController::Init();
    m_CleaningUp = false;
    CanMove = true;
    Vitality.Reset();
    SetHintRange(0.0f);
    if (HurtBox* hurtBox = GetHurtBox()) hurtBox->EnableCollider();
    SetPickRange();
}

void PlayerController::StartWaveRoutines(const PlayerRunData& data) {
    Vitality.UpdateRegeneration();
    // The explosion stats are worked out by `ApplyItemEffect`'s stat update, before anything reads them.
    m_itemReactions.StartRoutines(data);
}

// Must follow `ApplyItemEffect`, which fills the health up. With a maximum of 45 and
// `hp_start_wave` at 50 the wave starts at 22, the fraction being cut off; a share under one point
// still leaves 1.
void PlayerController::SetWaveStartHealth(PlayerRunData& data) {
    float maxHealth = static_cast<float>(MaxStats.health);
    CurrentStats.health = static_cast<int>(std::max(1.0f, PercentOf(ReadStat("hp_start_wave"), maxHealth)));
    int nextWaveShare = data.GetInt("hp_start_next_wave");
    // 100 means no special share. Any other value replaces the first result rather than adding to
    // it, and is put back to 100 so that it holds for one wave.
    if (nextWaveShare != 100) {
        CurrentStats.health = static_cast<int>(std::max(1.0f, PercentOf(static_cast<float>(nextWaveShare), maxHealth)));
        data.SetInt("hp_start_next_wave", 100);
    }
}

void PlayerController::CleanUp() {
    m_CleaningUp = true;
    SetWalking(false);
    CanMove = false;
    CurrentMovement = engine::Vector2::Zero();
    // Goes through the subclass's override, so its body gets a zero velocity as well.
    FaceMovementDirection(engine::Vector2::Zero());
    HeldPickups.clear();
    StopAllRoutines();
    SetHintRange(0.0f);
}

float PlayerController::ReadStat(std::string_view key) const {
    const PlayerRunData* data = RunData();
    return data ? data->GetTotalStat(key) : 0.0f;
}

int PlayerController::ApplyArmor(int damage, bool armorApplies, bool /*isCrit*/) {
    if (!armorApplies) return damage;
    float factor = PlayerRunData::GetArmorFactor(CurrentStats.armor);
    // Armour does not take a hit below 1: factor 0.4 on 2 damage is 0.8 and becomes 1.
    return GameUtils::ToInt(std::max(1.0f, factor * static_cast<float>(damage)));
}

// In the result, [1] is the health removed and [2] tells of a dodge. The order of the checks in
// front matters: outside a played match nothing happens, a healing hit box heals even an
// invulnerable player, and only then does invulnerability stop the hit.
DamageResult PlayerController::TakeDamage(int damage, HitBox* hitBox, bool dodgeable, bool armorApplies,
                                          std::string_view clip, float effectScale, bool ignoreInvulnerability) {
    if (GameManager::MatchState() != MatchState::Playing) return {0, 0, 0};
    if (hitBox && hitBox->is_healing) {
        OnHealingEffect(damage, false);
        return {0, 0, 0};
    }
    if (Vitality.Invulnerable && !ignoreInvulnerability) return {0, 0, 0};
    DamageResult result = Unit::TakeDamage(damage, hitBox, dodgeable, armorApplies, clip, effectScale, false);
    PlayerRunData* data = RunData();
    if (result[2] > 0 && data) m_itemReactions.OnDodged(*data, hitBox);
    // Health has just dropped, so food held back at full health is of use now.
    if (result[1] > 0) ReleaseHeldPickups();
    // No window for the dead: its end would switch the hurt box of a fallen player back on.
    if (dodgeable && !IsDead) {
        // Undodgeable damage, such as the ticks outside the move area, opens no window; a dodged
        // hit does, as the lost health is not asked for here.
        if (HurtBox* hurtBox = GetHurtBox()) hurtBox->DisableCollider();
        Vitality.StartInvincibility(Vitality.GetInvulnerabilityTime(result[1]));
    }
    if (result[1] <= 0 || !data) return result;
    m_itemReactions.ExplodeOnHit(*data);
    // A bot's stats come from its table alone, and nothing would clear temporary stats it gained.
    if (!IsBotPlayer()) AddTempStats(*data, "temp_stats_on_hit");
    Vitality.RefreshRegeneration();
    return result;
}

void PlayerController::OnHealingEffect(int amount, bool ignoreTorture) {
    // Limited to the missing health: 10 at 35 of 40 heals 5. At 40 of 40 nothing is left, and
    // sound, tip and triggered damage are skipped.
    amount = std::min(amount, MaxStats.health - CurrentStats.health);
    int healed = Heal(amount, ignoreTorture);
    if (healed <= 0) return;
    float interval = Vitality.RegenInterval;
    // Frequent regeneration sounds quieter: an interval of 0.5 changes the volume by −0.2, 2 by
    // −0.1, and 2.5 or more not at all.
    float volume = interval < 1.0f ? -0.2f : (interval < 2.5f ? -0.1f : 0.0f);
    PlaySound(HpRegenSounds, volume, HEAL_PITCH_RANDOMNESS);
    UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    Port<FloatingTextPort>::Get().ShowTip(TipKind::Health, healed, GetTransform().Position(), this);
    HandleStatDamages("dmg_when_heal");
}

int PlayerController::Heal(int amount, bool ignoreTorture) {
    if (IsDead) return 0;
    if (ReadStat("torture") > 0.0f && !ignoreTorture) return 0;
    // There is no upper limit here; the caller has to cut the amount to the missing health, as
    // `OnHealingEffect` does.
    CurrentStats.health += amount;
    return amount;
}

PlayerRunData* PlayerController::RunData() const {
    return Info ? Info->RunData.get() : nullptr;
}

void PlayerController::TickOutOfAreaDamage() {
    if (!TickSecond(OutOfAreaTimer)) return;
    // Wave index 0 deals 1 damage a second, index 9 deals 10. Neither armour, dodge nor the
    // invulnerability after a hit helps.
    TakeDamage(PlayerRunData::CurrentWave + 1, nullptr, false, false, {}, 1.0f, true);
}

bool PlayerController::TickSecond(float& timer) {
    timer += engine::Time::deltaTime();
    if (timer < 1.0f) return false;
    // What went over the second is dropped, and a long frame counts as one tick: 0.98 plus 0.05
    // starts again from 0.
    timer = 0.0f;
    return true;
}

// Compares with the flag, so a bonus is added once when walking starts and taken back once when it
// stops, however many frames lie between.
void PlayerController::UpdateMovingTempStats(engine::Vector2 movement) {
    bool moving = movement != engine::Vector2::Zero();
    if (MovingTempStatsActive != moving) ToggleTempStats(MOVING_LIST, MovingTempStatsActive, moving);
}

void PlayerController::UpdateNotMovingTempStats(engine::Vector2 movement) {
    bool standing = movement == engine::Vector2::Zero();
    if (NotMovingTempStatsActive != standing) ToggleTempStats(NOT_MOVING_LIST, NotMovingTempStatsActive, standing);
}

void PlayerController::ToggleTempStats(std::string_view listKey, bool& applied, bool apply) {
    PlayerRunData* data = RunData();
    if (!data) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(listKey);
    // Returns with the flag still false, so the check repeats on later frames and an entry gained
    // during the wave is picked up.
    if (apply && (!list || list->empty())) return;
    applied = apply;
    if (list) {
        for (const std::shared_ptr<Effect>& effect : *list) {
            if (!effect || effect->Key == PERCENT_MATERIALS) continue;
            if (apply) {
                data->TempStats.Add(effect->Key, effect->value);
            } else {
                // Subtracts the values the list has now; the sums only cancel out if its entries
                // stayed the same while applied.
                data->TempStats.Subtract(effect->Key, effect->value);
            }
        }
    }
    ClampWeaponCooldowns();
}

// Adds without a flag, so repeated calls pile up: each hit that costs the local player health adds
// the `temp_stats_on_hit` entries once more.
void PlayerController::AddTempStats(PlayerRunData& data, std::string_view listKey) {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(listKey);
    if (!list) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (effect) data.TempStats.Add(effect->Key, effect->value);
    }
}

void PlayerController::OnMovingTimerTimeout() {
    // Walking and standing have timers of their own, and neither is cleared by a change between
    // them: 0.6 seconds of walking, a stop and 0.4 more add up to one payment.
    if (TickSecond(MovingTimer)) HandleGoldStat(MOVING_LIST);
}

void PlayerController::OnNotMovingTimerTimeout() {
    if (TickSecond(NotMovingTimer)) HandleGoldStat(NOT_MOVING_LIST);
}

void PlayerController::HandleGoldStat(std::string_view key) {
    PlayerRunData* data = RunData();
    if (!data) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(key);
    if (!list) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        if (!effect || effect->Key != PERCENT_MATERIALS) continue;
        // The materials are read anew for each entry, so an earlier payment changes the next
        // share. At 240 materials an entry of 5 pays 12, or 10 with a `MaxValue` of 10; at 0
        // materials it still pays 1.
        float share = PercentOf(static_cast<float>(effect->value), static_cast<float>(data->Materials));
        float amount = std::max(1.0f, std::abs(share));
        if (const auto* capped = dynamic_cast<const StatWithMaxEffect*>(effect.get())) {
            amount = std::min(amount, static_cast<float>(capped->MaxValue));
        }
        int n = static_cast<int>(amount);
        // The sign comes from the entry: with no materials the share is zero, and a cost must still cost.
        if (effect->value < 0) {
            data->SpendMaterials(n);
        } else {
            data->AddMaterials(n);
            if (Info && Info->IsMine()) GameEvents::RaiseGoldStatApplied(*data, "stat_materials", n);
        }
    }
}

// Each entry rolls on its own and the successes are summed. An entry with `Chance` 25 succeeds one
// time in four; with value 200 and a stat total of 15 it puts 30 into `ApplyPercentDamage`.
int PlayerController::RollChanceDamage(const PlayerRunData& data, std::string_view key) const {
    std::shared_ptr<EffectList> list = data.GetContainer<EffectList>(key);
    if (!list) return 0;
    int total = 0;
    for (const std::shared_ptr<Effect>& effect : *list) {
        const auto* chance = dynamic_cast<const ChanceStatDamageEffect*>(effect.get());
        if (!chance) {
            engine::Log::Warning("{}: an entry of \"{}\" is no chance damage effect; skipped", Name(), key);
            continue;
        }
        if (!engine::Random::Chance(static_cast<float>(chance->Chance) * 0.01f)) continue;
        float damage = PercentOf(static_cast<float>(chance->value), data.GetTotalStat(chance->Key));
        total += data.ApplyPercentDamage(std::max(1.0f, damage));
    }
    return total;
}

void PlayerController::HandleStatDamages(std::string_view key) {
    PlayerRunData* data = RunData();
    ::EntitySpawnerManager* spawner = EntitySpawnerRef.Get();
    if (!data || !spawner) return;
    std::shared_ptr<EffectList> list = data->GetContainer<EffectList>(key);
    if (!list || list->empty() || spawner->GetllAllEnemies().empty()) return;
    int total = RollChanceDamage(*data, key);
    // A single enemy takes the sum of the successful rolls, and its own dodge and armour still
    // count.
    engine::Transform* target = spawner->GetRandEnemy(nullptr);
    if (total <= 0 || !target) return;
    if (Unit* unit = target->GetSceneObject().GetComponent<Unit>()) {
        unit->TakeDamage(total, nullptr, true, true, {}, 1.0f, false);
    }
}

// Only shortens the wait: a weapon with 50 left and a card cooldown now at 40 goes down to 40, one
// with 30 left keeps it. Weapons without a card or stats are passed over.
void PlayerController::ClampWeaponCooldowns() {
    for (const engine::Ref<WeaponBase>& entry : m_currentWeapons) {
        WeaponBase* weapon = entry.Get();
        if (!weapon || !weapon->Card() || !weapon->Card()->Stats) continue;
        weapon->CurrentCooldown =
            std::min(weapon->CurrentCooldown, static_cast<float>(weapon->Card()->Stats->coolDown));
    }
}

// The angle runs clockwise from straight up, with the slots spread evenly about it. For 4 weapons
// index 0 gets −135° and radius 44, which puts it at about (−31, −39); index 3 mirrors it at (31,
// −39). The radius steps from 46 for six weapons to 65 for seven. `count` must not be 0, as it is
// a divisor.
engine::Vector2 PlayerController::WeaponSlot(int index, int count) {
    if (count == 1) return SINGLE_WEAPON_SLOT;
    float n = static_cast<float>(count);
    float angle = (2.0f / n * (static_cast<float>(index) + 0.5f) - 1.0f) * std::numbers::pi_v<float>;
    float radius = count < 7 ? n + 40.0f : 5.0f * n + 30.0f;
    return {std::sin(angle) * radius, std::cos(angle) * radius - 20.0f + 3.0f * n};
}

void PlayerController::SetPickRange() {
    PlayerRunData* data = RequireRunData("SetPickRange");
    OnTriggerEvent* area = ItemAttractArea.Get();
    auto* circle = area ? dynamic_cast<engine::CircleCollider2D*>(area->Collider()) : nullptr;
    if (!data || !circle) {
        engine::Log::Warning("{}: no circular attract area to size", Name());
        return;
    }
    // `pickup_range` is a percentage of the base radius: 40 gives 210, −90 gives 15, which the
    // minimum lifts to 30.
    float range = ATTRACT_RADIUS + PercentOf(data->GetTotalStat("pickup_range"), ATTRACT_RADIUS);
    circle->SetRadius(std::max(MIN_ATTRACT_RADIUS, range));
}

void PlayerController::AddWeapon(const std::shared_ptr<WeaponCard>& card) {
    if (!card) {
        engine::Log::Error("{}: a missing weapon card is not given to the player", Name());
        return;
    }
    const std::string& path = card->IsRangedWeapon() ? RangedWeapon : MeleeWeapon;
    engine::SceneObject* object = engine::Instantiate(path, WeaponContainer.Get());
    if (!object) return;
    auto* weapon = object->GetComponent<WeaponBase>();
    if (!weapon) {
        engine::Log::Error("{}: weapon template \"{}\" has no weapon on its root; {} is not given", Name(), path,
                           card->ItemName);
        engine::Destroy(*object);
        return;
    }
    weapon->WeaponEnable(*this, card);
    // Placed later by `SetAllWeaponPos`, since a slot depends on the final count.
    m_currentWeapons.emplace_back(*weapon);
}

void PlayerController::SetAllWeaponPos() {
    int count = static_cast<int>(m_currentWeapons.size());
    for (int i = 0; i < count; ++i) {
        if (WeaponBase* weapon = m_currentWeapons[static_cast<size_t>(i)].Get()) {
            weapon->AttachWeapon(WeaponSlot(i, count), 0.0f);
        }
    }
}

// There is one renderer per `Position`, made on first use and reused afterwards; of two looks with
// the same position the later one shows. New slots hang under the body, so they turn with it in
// `SetFacing`.
void PlayerController::UpdatePlayerSkin(const AppearanceData& appearance) {
    auto found = AppearanceRenderers.find(appearance.Position);
    engine::SpriteRenderer* renderer = found != AppearanceRenderers.end() ? found->second.Get() : nullptr;
    if (!renderer) {
        engine::SpriteRenderer* body = Body();
        engine::SceneObject* slot = body ? engine::Instantiate(AppearanceTemplate, &body->GetTransform()) : nullptr;
        renderer = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) {
            engine::Log::Error("{}: no look slot \"{}\" could be made from \"{}\"", Name(), appearance.Position,
                               AppearanceTemplate);
            return;
        }
        AppearanceRenderers[appearance.Position] = *renderer;
    }
    renderer->SetSprite(appearance.Sprite());
    renderer->SetSortingOrder(appearance.Depth);
}

void PlayerController::ClearAppeareance() {
    for (auto& [position, entry] : AppearanceRenderers) {
        if (engine::SpriteRenderer* renderer = entry.Get()) renderer->SetSprite(nullptr);
    }
}

void PlayerController::SetFacing(bool right) {
    FaceRight = right;
    engine::SpriteRenderer* body = Body();
    if (!body) return;
    engine::Transform& placement = body->GetTransform();
    engine::Vector2 scale = placement.LocalScale();
    // Starting from the absolute value, facing left twice gives −1.2 both times instead of turning
    // back.
    float x = std::abs(scale.x);
    placement.SetLocalScale({right ? x : -x, scale.y});
}

// The shared half of `FaceMovementDirection`; the subclass adds payments and velocity. The walk
// look is touched only when the state changes, so smoke and animation are not set again each
// frame.
bool PlayerController::ShowMovement(engine::Vector2 movement, bool playing) {
    if (playing) {
        UpdateMovingTempStats(movement);
        UpdateNotMovingTempStats(movement);
    }
    const bool moving = movement != engine::Vector2::Zero();
    if (moving) {
        if (CurrentMoveState == MoveState::Idle) SetWalking(true);
        CurrentMoveState = MoveState::Move;
        // A purely vertical walk keeps the last facing.
        if (movement.x != 0.0f) SetFacing(movement.x > 0.0f);
    } else {
        if (CurrentMoveState == MoveState::Move) SetWalking(false);
        CurrentMoveState = MoveState::Idle;
    }
    return moving;
}

void PlayerController::SetWalking(bool walking) {
    if (engine::ParticleSystem* smoke = RunSmoke.Get()) {
        if (walking) {
            smoke->Play();
        } else {
            smoke->Stop();
        }
    }
    if (engine::Animator* animator = WalkAnimator()) animator->SetBool(WALK, walking);
}

void PlayerController::OnAttractAreaExit(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    if (pickup && pickup->PickupType != DropType::Gold) ForgetHeldPickup(*pickup);
}

void PlayerController::OnPickupAreaEnter(engine::Collider2D& other) {
    PickupBase* pickup = PickupOf(other);
    if (!pickup) return;
    pickup->Pickup();
    ForgetHeldPickup(*pickup);
}

void PlayerController::ForgetHeldPickup(const PickupBase& pickup) {
    // Compared by address, and every entry for this pickup goes, should it have been listed more
    // than once.
    std::erase_if(HeldPickups, [&](const engine::Ref<PickupBase>& held) { return held.Get() == &pickup; });
}

// The entries stay listed; they go when the pickup is collected, leaves the attract area or the
// wave is cleaned up.
void PlayerController::ReleaseHeldPickups() {
    for (const engine::Ref<PickupBase>& held : HeldPickups) {
        if (PickupBase* pickup = held.Get()) pickup->AttractedBy = GetTransform();
    }
}

void PlayerController::PlaySound(const std::vector<std::string>& clips, float volumeChange,
                                 float pitchRandomness) const {
    if (clips.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Play2D(GameUtils::RandomElement(clips), volumeChange, pitchRandomness, false);
    }
}

// The old weapons go first so that none is listed twice, and placing waits for the last new one
// because the ring depends on the count. The final copy takes the freshly derived maximum over
// into the current stats.
void PlayerController::ApplyItemEffect() {
    PlayerRunData* data = RequireRunData("ApplyItemEffect");
    if (!data) return;
    DestroyWeapons();
    for (const std::shared_ptr<WeaponCard>& card : data->Weapons)
        AddWeapon(card);
    SetAllWeaponPos();
    ClearAppeareance();
    for (const std::shared_ptr<AppearanceData>& appearance : data->Appearances) {
        if (appearance) UpdatePlayerSkin(*appearance);
    }
    UpdatePlayerStats();
    CurrentStats.CopyFrom(MaxStats, false);
}

void PlayerController::UpdatePlayerStats() {
    PlayerRunData* data = RequireRunData("UpdatePlayerStats");
    if (!data) return;
    if (PlayerItemReactions::HasEntries(*data, "explode_on_hit")) PrepareExplosionStats();
    SetMaxStats();
    Vitality.RefreshRegeneration();
}

void PlayerController::PrepareExplosionStats() {
    PlayerRunData* data = RequireRunData("PrepareExplosionStats");
    if (!data) return;
    // Only the first entry of the list sets the explosion's stats.
    auto effect = PlayerItemReactions::FirstEntry<ItemExplodingEffect>(*data, "explode_on_hit");
    if (!effect) return;
    ExplosionStats = WeaponStatCalculator::ComputeExplosionStats(*data, effect->WeaponStats.get());
}

void PlayerController::SetMaxStats() {
    const int previousMax = MaxStats.health;
    // A cap below 1 still leaves 1 health.
    const float cap = std::max(1.0f, ReadStat("hp_cap"));
    // `std::clamp` needs a lower bound that is not above the upper one, which the floor on `cap`
    // guarantees. A stat of 120 under a cap of 80 gives 80, a stat of −5 gives 1.
    MaxStats.health = static_cast<int>(std::clamp(ReadStat("stat_max_hp"), 1.0f, cap));
    if (Stats) {
        const float speed = static_cast<float>(Stats->Speed);
        // `stat_speed` is a percentage on top: a base of 300 with 10 gives 330.
        MaxStats.speed = static_cast<int>(speed + PercentOf(ReadStat("stat_speed"), speed));
    } else {
        engine::Log::Error("{}: no unit stats; the speed stays {}", Name(), MaxStats.speed);
    }
    MaxStats.armor = static_cast<int>(ReadStat("stat_armor"));
    // Points become a share: 75 under a cap of 60 gives 0.6.
    MaxStats.dodge = std::min(ReadStat("dodge_cap") * 0.01f, ReadStat("stat_dodge") * 0.01f);
    CurrentStats.CopyFrom(MaxStats, true);
    if (MaxStats.health != previousMax) {
        UpdateHealthBar(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    }
}

// For steps that cannot go on without run data; `RunData` is the silent form for optional reads.
// The caller still has to test for null.
PlayerRunData* PlayerController::RequireRunData(std::string_view action) const {
    PlayerRunData* data = RunData();
    if (!data) engine::Log::Error("{}: {} needs a participant with run data; there is none", Name(), action);
    return data;
}

void PlayerController::PlayStepSound() {
    PlaySound(StepSounds, STEP_SOUND_VOLUME, STEP_PITCH_RANDOMNESS);
}

void PlayerController::HandleStepSounds(engine::Animator* animator) {
    // Steps sound when the animator raises an event of this name, so the text has to match the one
    // used in the animation.
    if (animator) animator->AddEventHandler("PlayStepSound", *this, &PlayerController::PlayStepSound);
}

void PlayerController::DestroyWeapons() {
    for (const engine::Ref<WeaponBase>& entry : m_currentWeapons) {
        if (WeaponBase* weapon = entry.Get()) engine::Destroy(weapon->GetSceneObject());
    }
    m_currentWeapons.clear();
}

void PlayerController::ListenToPickupAreas() {
    if (OnTriggerEvent* attract = ItemAttractArea.Get()) {
        attract->AddTriggerEnterListener(*this, &PlayerController::OnAttractAreaEnter);
        attract->AddTriggerExitListener(*this, &PlayerController::OnAttractAreaExit);
    } else {
        engine::Log::Error("{}: no attract area; pickups will not be held or fly to the player", Name());
    }
    if (OnTriggerEvent* pickup = ItemPickupArea.Get()) {
        pickup->AddTriggerEnterListener(*this, &PlayerController::OnPickupAreaEnter);
    } else {
        engine::Log::Error("{}: no pickup area; pickups cannot be collected", Name());
    }
}

// Mirror of `ListenToPickupAreas`: a listener added there needs its removal here, or an area could
// go on calling a destroyed player.
void PlayerController::StopListeningToPickupAreas() {
    if (OnTriggerEvent* attract = ItemAttractArea.Get()) {
        attract->RemoveTriggerEnterListener(*this);
        attract->RemoveTriggerExitListener(*this);
    }
    if (OnTriggerEvent* pickup = ItemPickupArea.Get()) pickup->RemoveTriggerEnterListener(*this);
}

PickupBase* PlayerController::PickupOf(engine::Collider2D& collider) {
    return collider.GetSceneObject().GetComponent<PickupBase>();
}
