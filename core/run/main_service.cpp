/*
 * Turns unit deaths into loot, on-death effects and run decisions, and collected pickups into
 * materials, experience and queued boxes. Each spawn hooks a death handler on the unit; the death
 * rolls its drops through LootRolls. Pickups come from two pools, stand in an active list while on
 * the ground, and return to their pool in the handler of their own pickup event. Drop rules are
 * read with a fallback to defaults, but gains need the local run data and are dropped without it.
 * A luck roll or explosion may kill and so re-enter these handlers, which is why values are copied
 * before such calls.
 */
#include "core/run/main_service.h"

#include <algorithm>

#include "combat/effects/projectile_effect.h"
#include "combat/effects/stat_with_max_effect.h"
#include "combat/items/item_service.h"
#include "combat/particles/effect_pool_manager.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/game_data.h"
#include "core/content/unit_stats.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/level_up_page_port.h"
#include "core/run/loot_rolls.h"
#include "core/run/pickup_base.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "core/units/local_run_data.h"
#include "core/units/unit.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float PERCENT = 0.01f;
constexpr int ENDLESS_GROUP_DURATION = 60;
constexpr float BANKED_SCALE = 1.25f;
constexpr float MERGE_GROWTH_PER_COIN = 0.05f;
constexpr int DROP_SCATTER_MIN = 50;
constexpr int DROP_SCATTER_MAX = 120;
constexpr int FRUIT_SCATTER_MIN = 100;
constexpr int FRUIT_SCATTER_MAX = 150;

bool Chance(float chance) {
    return engine::Random::Value() < chance;
}

// The direction is not normalised here, so the two distances bound the multiplier rather than the
// distance itself: a vector of length 0.5 with a draw of 100 lands 50 away.
engine::Vector2 ScatterPoint(engine::Vector2 origin, int minDistance, int maxDistance) {
    engine::Vector2 direction = engine::Random::InsideUnitCircle();
    return origin + direction * static_cast<float>(engine::Random::Range(minDistance, maxDistance));
}

// Matches by address, so entries whose pickup no longer exists stay in the list; SpawnLoot clears
// those from the materials.
void RemoveFrom(std::vector<engine::Ref<PickupBase>>& list, const PickupBase& pickup) {
    std::erase_if(list, [&](const engine::Ref<PickupBase>& entry) { return entry.Get() == &pickup; });
}

// Walked from the last to the first: a collected pickup leaves its list, and a kill in a handler may add more.
void TickPickups(const std::vector<engine::Ref<PickupBase>>& list) {
    for (size_t i = list.size(); i-- > 0;) {
        // One update may shrink the list by more than one entry, which can leave the index past
        // the new end.
        if (i >= list.size()) continue;
        if (PickupBase* pickup = list[i].Get()) pickup->OnUpdate();
    }
}

// A null placement counts as no bot, so a pickup whose attractor has vanished is banked by
// OnGoldPickedUp.
bool CarriesBot(const engine::Transform* placement) {
    const Unit* unit = placement ? placement->GetSceneObject().GetComponent<Unit>() : nullptr;
    return unit && unit->IsBotPlayer();
}

}  // namespace

MainService* MainService::Instance() {
    return FindSceneInstance(s_instance);
}

// The run events are subscribed even without a spawner, so only the loot is lost in that case.
void MainService::Start() {
    if (EntitySpawnerManager* spawner = SpawnerManager.Get()) {
        spawner->OnEntitySpawn.Add(*this, &MainService::OnEntitySpawned);
    } else {
        engine::Log::Error("{}: no spawner; enemies will die without loot", Name());
    }
    SubscribeRunEvents();
}

void MainService::OnDestroy() {
    // The spawner may already be gone when the scene is torn down, so the link is resolved again
    // instead of being assumed.
    if (EntitySpawnerManager* spawner = SpawnerManager.Get()) {
        spawner->OnEntitySpawn.Remove(*this, &MainService::OnEntitySpawned);
    }
    UnsubscribeRunEvents();
    BehaviourBase::OnDestroy();
}

// Null as soon as any link from the manager to the controller is missing, so callers check the
// result at each use.
FirstPlayerController* MainService::Player() const {
    GameManager* match = GameManager::Instance();
    PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    return references ? references->FirstPlayer.Get() : nullptr;
}

void MainService::OnUpdate() {
    GameManager* match = GameManager::Instance();
    // With no cache scene open, no wave's pickups are in place, so nothing is ticked.
    if (match == nullptr || match->UnloadAllCacheSceneOK()) return;
    BehaviourBase::OnUpdate();
    TickPickups(ActiveConsumables);
    TickPickups(ActiveMaterials);
    // Pickups keep moving in any match state while the cache scenes exist; only the Live rules
    // need a playing wave.
    if (GameManager::MatchState() == MatchState::Playing) UpdateLiveMode();
}

// Bosses share the enemy handler. Other kinds are left out here; bots get their handler from
// AddAIPlayerDead.
void MainService::OnEntitySpawned(Entity& entity, UnitKind kind) {
    if (kind != UnitKind::ENEMY && kind != UnitKind::BOSS && kind != UnitKind::NEUTRAL) return;
    Unit* unit = dynamic_cast<Unit*>(&entity);
    if (unit == nullptr) {
        engine::Log::Warning("{}: spawned entity '{}' is no unit; its death yields nothing", Name(), entity.Name());
        return;
    }
    // The linked stats follow the spawns through the spawner itself, which recomputes at every spawn.
    if (kind == UnitKind::NEUTRAL) {
        unit->AddUnitDead(*this, &MainService::OnNeutralDead);
    } else {
        unit->AddUnitDead(*this, &MainService::OnEnemyDead);
    }
}

// Serves enemies, bosses and bots alike. The linked stats are rebuilt first, so the rolls below
// use bonuses that reflect the current state. The bot check at the end runs even while the wave is
// ending, unlike the loot and effects.
void MainService::OnEnemyDead(Unit& dead, Unit* killer) {
    RecomputeAllLinkedStats();
    if (!WaveEnding) {
        if (dead.IsBoss()) ApplyBossRule();
        // An enemy the cap removed was not killed: none of the on-death effects fire for it.
        if (dead.CanDropLoot) {
            RollLuckDamage("dmg_when_death_from_luck");
            FireDeathProjectiles(dead);
            if (PlayerRunData* local = PlayerRunData::GetLocal()) {
                local->TryItemExplosion("explode_on_death", dead.GetTransform().Position());
            }
        }
        // Bosses and bots pass as ENEMY too, so they use the enemy drop keys and the material roll
        // that neutral units skip.
        SpawnLoot(dead, UnitKind::ENEMY, killer);
    }
    if (dead.IsBotPlayer() && AreAllAIPlayersDead() && IsLastWave()) {
        // The outcome is set before the wave is ended, so whatever EndWave sets off already finds
        // the run survived.
        RunLost = false;
        RunSurvived = true;
        EndWave(false, false, true);
    }
}

void MainService::OnNeutralDead(Unit& dead, Unit* killer) {
    if (!WaveEnding) SpawnLoot(dead, UnitKind::NEUTRAL, killer);
}

// Bots without a controller at the time of the call are skipped and get no handler, so this has to
// follow the creation of the controllers.
void MainService::AddAIPlayerDead() {
    if (!AppState::Instance().IsLive()) return;
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    for (const auto& entry : manager->players) {
        if (entry->IsMine()) continue;
        if (PlayerController* bot = entry->Controller.Get()) bot->AddUnitDead(*this, &MainService::OnEnemyDead);
    }
}

// The local player never holds the result back, and a match with no bots counts as all dead, since
// all_of is true for an empty set. Outside Live mode the answer is false, so OnEnemyDead cannot
// end the run through it.
bool MainService::AreAllAIPlayersDead() const {
    if (!AppState::Instance().IsLive()) return false;
    const PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return true;
    return std::ranges::all_of(manager->players, [](const auto& entry) {
        if (entry->IsMine()) return true;
        // A bot whose controller is gone cannot be alive.
        const PlayerController* bot = entry->Controller.Get();
        return bot == nullptr || bot->IsDead;
    });
}

void MainService::ApplyBossRule() {
    const int doubleBoss = LocalRunData::OrDefaults().GetInt("double_boss");
    bool finishing = doubleBoss <= 0;
    // With "double_boss" above 0 the first kill brings the count to 1 and changes nothing; the
    // second reaches 2 and goes on. The count rises before the wave is checked, so a boss killed
    // in an earlier wave adds to it as well.
    if (doubleBoss > 0) finishing = ++BossKills >= 2;
    // The wave index is zero-based: with 20 regular waves only index 19 passes.
    if (!finishing || PlayerRunData::CurrentWave + 1 != PlayerRunData::RegularWaveCount) return;
    if (PlayerRunData::IsEndless) {
        ReleaseEndlessGroups();
    } else {
        StartFinishAfterBoss();
    }
}

void MainService::ReleaseEndlessGroups() {
    const GameData* data = GameData::Instance();
    UIMatchInfor* timer = UIMatchInfor::Instance();
    if (data == nullptr || timer == nullptr) {
        engine::Log::Error("{}: the endless run's boss died without game data or wave timer; no enemies follow",
                           Name());
        return;
    }
    // Three levels per ten waves, cut to a whole number: index 19 gives 20 / 10 × 3 = 6, index 14
    // gives 4.5 and so 4.
    const int level = static_cast<int>(static_cast<float>(PlayerRunData::CurrentWave + 1) / 10.0f * 3.0f);
    std::vector<WaveGroupData> groups = data->BuildEndlessWaveGroups(level, ENDLESS_GROUP_DURATION);
    const int now = timer->GetCurrentTime();
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i].spawn_timing = static_cast<int>(i) + now;
    timer->AddGroups(std::move(groups));
}

// The pair under the key holds the chance in percent and the share of luck dealt as damage, also
// in percent. With {25, 50} and 40 luck, one roll in four deals 20 before ApplyPercentDamage.
// Without the key nothing happens.
void MainService::RollLuckDamage(std::string_view key) {
    const PlayerRunData& local = LocalRunData::OrDefaults();
    std::shared_ptr<IntPair> pair = local.GetContainer<IntPair>(key);
    if (!pair) return;
    const bool hit = Chance(static_cast<float>((*pair)[0]) * PERCENT);
    EntitySpawnerManager* spawner = SpawnerManager.Get();
    if (!hit || spawner == nullptr) return;
    const std::vector<Entity*>& enemies = spawner->GetllAllEnemies();
    if (enemies.empty()) return;
    // At least 1, so zero or negative luck still deals damage on a hit.
    const float damage = std::max(1.0f, local.GetTotalStat("stat_luck") * static_cast<float>((*pair)[1]) * PERCENT);
    const int dealt = local.ApplyPercentDamage(damage);
    // The index fits the list only because Range is expected to leave out its upper bound; the
    // empty list was ruled out above.
    Entity* target = enemies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))];
    // This hit may kill, which runs OnEnemyDead and possibly another roll, so the enemy list is
    // not read again afterwards.
    if (Unit* unit = dynamic_cast<Unit*>(target)) unit->TakeDamage(dealt, nullptr, true, true, {}, 1.0f, false);
}

// Each effect fires as many projectiles as its value, starting from the dead unit but credited
// through the local player's controller.
void MainService::FireDeathProjectiles(Unit& dead) {
    auto list = LocalRunData::OrDefaults().GetContainer<EffectList>("projectiles_on_death");
    if (!list) return;
    for (const std::shared_ptr<Effect>& entry : *list) {
        auto effect = std::dynamic_pointer_cast<const ProjectileEffect>(entry);
        if (!effect) continue;
        const RangedWeaponStats* stats = DeathProjectileStatsFor(effect);
        if (stats == nullptr) continue;
        for (int i = 0; i < effect->value; ++i) {
            WeaponStatCalculator::SpawnProjectileFromUnit(Player(), dead, *stats, effect->AutoTargetEnemy,
                                                          SpawnerManager.Get(), 0.0f);
        }
    }
}

// The first use computes the stats and keeps them per effect, so later stat changes do not reach
// these projectiles while the entry remains. The cache owns the result; callers must not hold the
// pointer beyond the entry's life. An effect without weapon stats is not cached and logs at each
// death.
const RangedWeaponStats* MainService::DeathProjectileStatsFor(const std::shared_ptr<const ProjectileEffect>& effect) {
    if (auto found = DeathProjectileStats.find(effect); found != DeathProjectileStats.end()) return found->second.get();
    if (!effect->WeaponStats) {
        engine::Log::Error("{}: on-death projectiles \"{}\" have no weapon stats; none fire", Name(), effect->Id);
        return nullptr;
    }
    auto stats = WeaponStatCalculator::ComputeRangedWeaponStats(LocalRunData::OrDefaults(), effect->WeaponStats.get(),
                                                                0, nullptr, nullptr, false);
    return (DeathProjectileStats[effect] = std::move(stats)).get();
}

void MainService::SpawnLoot(Unit& dead, UnitKind kind, Unit* killer) {
    if (!dead.CanDropLoot) return;
    const bool live = AppState::Instance().IsLive();
    // In Live mode a bot's kill leaves nothing for the local player; a death without a killer
    // still drops.
    if (live && killer && killer->IsBotPlayer()) return;
    if (!dead.Stats) {
        engine::Log::Warning("{}: '{}' died without unit stats; it drops nothing", Name(), dead.Name());
        return;
    }
    // Rolled apart from the materials, so one death can give both, either or neither.
    if (dead.Stats->can_drop_consumables) SpawnConsumables(dead);
    const float chance = LootRolls::MaterialsChance(LocalRunData::OrDefaults(), kind, live);
    // Neutral units always drop their materials.
    if (kind == UnitKind::ENEMY && engine::Random::Value() > (IsHordeWave ? chance / 2.0f : chance)) return;
    // Vanished pickups must go before the count, which they would inflate, and before the merge,
    // which dereferences a random entry without a check.
    std::erase_if(ActiveMaterials, [](const engine::Ref<PickupBase>& entry) { return entry.Get() == nullptr; });
    // Checked once per death, ahead of the spawn, so a death with several pickups can push the
    // list past the limit.
    if (ActiveMaterials.size() <= static_cast<size_t>(MAX_MATERIALS_ON_GROUND)) {
        SpawnGold(dead, kind);
    } else {
        MergeIntoGroundPickup(dead.Stats->CoinsDropped);
    }
}

// Needs a non-empty list without dead references, which SpawnLoot ensures just before the call.
// The coins join a pickup already on the ground, so the total stays collectable without another
// object.
void MainService::MergeIntoGroundPickup(int coins) {
    PickupBase& pickup = *GameUtils::RandomElement(ActiveMaterials).Get();
    pickup.Value += coins;
    engine::Transform& placement = pickup.GetTransform();
    // Growth adds to the present scale: 4 coins take a pickup from 1.0 to 1.2. SpawnGold sets the
    // scale back to 1 when the pickup is reused.
    const float growth = static_cast<float>(coins) * MERGE_GROWTH_PER_COIN;
    placement.SetLocalScale(placement.LocalScale() + engine::Vector2{growth, growth});
    m_materialsDropped += coins;
}

void MainService::SpawnGold(Unit& dead, UnitKind kind) {
    if (!dead.Stats) return;
    const PlayerRunData& rules = LocalRunData::OrDefaults();
    PlayerRunData* local = PlayerRunData::GetLocal();
    const engine::Vector2 position = dead.GetTransform().Position();
    const int count =
        LootRolls::MaterialPickupCount(rules, dead.Stats->CoinsDropped, kind, AppState::Instance().IsLive());
    for (int i = 0; i < count; ++i) {
        PickupBase* pickup = TakePickup(true);
        // If the template gives no pickup, the remaining ones of this death would fail too, so the
        // loop stops.
        if (pickup == nullptr) return;
        pickup->InitData();
        engine::Transform& placement = pickup->GetTransform();
        placement.SetLocalScale(engine::Vector2::One());
        // Counted before the banked top-up, because banked materials are not part of this death's
        // drop.
        m_materialsDropped += pickup->Value;
        if (local && local->BankedMaterials > 0) {
            const int value = pickup->Value;
            // The bank at most doubles a pickup: a value of 5 becomes 8 with 3 banked and 10 with
            // 20 banked.
            pickup->Value = value + std::min(value, local->BankedMaterials);
            pickup->Boosted = 2;
            placement.SetLocalScale(engine::Vector2{BANKED_SCALE, BANKED_SCALE});
            local->TakeBankedMaterials(value);
        }
        placement.SetPosition(position);
        placement.SetRotation(static_cast<float>(engine::Random::Range(-180, 180)));
        if (engine::SpriteRenderer* renderer = pickup->PickupSprite.Get()) {
            renderer->SetSprite(GameUtils::RandomElement(GoldSprites));
        }
        pickup->PushBackDestination = ScatterPoint(position, DROP_SCATTER_MIN, DROP_SCATTER_MAX);
        ActiveMaterials.emplace_back(*pickup);
        if (Chance(static_cast<float>(rules.GetInt("instant_gold_attracting")) * PERCENT)) {
            // OnGoldPickedUp compares this transform with the player's to decide between paying
            // out and banking, so it has to be the player's own.
            if (FirstPlayerController* player = Player()) pickup->AttractedBy = player->GetTransform();
        }
    }
}

void MainService::SpawnConsumables(Unit& dead) {
    if (!dead.Stats) return;
    const PlayerRunData& local = LocalRunData::OrDefaults();
    const UnitStats& stats = *dead.Stats;
    const bool dropped = LootRolls::ConsumableChance(local, stats) >= engine::Random::Value();
    // A unit that always drops ignores a failed roll, yet still goes through the box roll below.
    if (!dropped && !stats.always_drop_consumables) return;
    PickupBase* pickup = TakePickup(false);
    if (pickup == nullptr) return;
    const engine::Vector2 position = dead.GetTransform().Position();
    // A failed box roll turns the drop into food, so the box chance is a share of the drops and
    // not of the deaths.
    if (engine::Random::Value() > LootRolls::BoxChance(local, stats)) {
        PlaceConsumable(*pickup, DropType::Food, ConsumableSprite, position, DROP_SCATTER_MIN, DROP_SCATTER_MAX);
        return;
    }
    const bool legendary = dead.IsBoss();
    std::string path;
    if (const ItemService* items = ItemService::Instance())
        path = legendary ? items->LegendaryBoxSprite : items->BoxSprite;
    PlaceConsumable(*pickup, legendary ? DropType::LegendaryBox : DropType::Box, GameUtils::LoadSprite(path, Name()),
                    position, DROP_SCATTER_MIN, DROP_SCATTER_MAX);
}

// No chance is rolled here: each call yields one food pickup, thrown further than the loot of a
// death.
void MainService::OnStructureWantedToSpawnFruit(engine::Vector2 position) {
    if (PickupBase* pickup = TakePickup(false)) {
        PlaceConsumable(*pickup, DropType::Food, ConsumableSprite, position, FRUIT_SCATTER_MIN, FRUIT_SCATTER_MAX);
    }
}

void MainService::PlaceConsumable(PickupBase& pickup, DropType kind, std::shared_ptr<const engine::Sprite> sprite,
                                  engine::Vector2 position, int minScatter, int maxScatter) {
    pickup.PickupType = kind;
    // Boxes are queued when collected and food is not; OnConsumablePickedUp goes by this flag.
    pickup.ToBeProcessedAtEndOfWave = kind != DropType::Food;
    if (engine::SpriteRenderer* renderer = pickup.PickupSprite.Get()) renderer->SetSprite(std::move(sprite));
    pickup.GetTransform().SetPosition(position);
    pickup.PushBackDestination = ScatterPoint(position, minScatter, maxScatter);
    pickup.InitData();
    ActiveConsumables.emplace_back(pickup);
}

// Reuses the oldest idle pickup, since handlers return theirs at the back, and instantiates the
// template only when the pool holds no living one. A caller must place the result in the matching
// active list, or it is neither ticked nor pooled again by its handler.
PickupBase* MainService::TakePickup(bool material) {
    auto& pool = material ? MaterialPool : ConsumablePool;
    // Pooled references can outlive their objects, so dead ones are discarded until a living
    // pickup turns up.
    while (!pool.empty()) {
        engine::Ref<PickupBase> idle = pool.front();
        pool.pop_front();
        if (PickupBase* pickup = idle.Get()) return pickup;
    }
    const ItemService* items = ItemService::Instance();
    const std::string path = items ? items->PickTemplate : std::string{};
    engine::SceneObject* object = path.empty() ? nullptr : engine::Instantiate(path);
    PickupBase* pickup = object ? object->GetComponent<PickupBase>() : nullptr;
    if (pickup == nullptr) {
        engine::Log::Error("{}: the pickup template '{}' gives no pickup; nothing drops", Name(), path);
        // An object without the pickup component would otherwise stay behind in the scene.
        if (object) engine::Destroy(*object);
        return nullptr;
    }
    if (engine::Scene* cache = (material ? ItemsScene : ConsumablesScene).Get()) {
        engine::SceneManager::Get().MoveObjectToScene(*object, *cache);
    }
    if (material) {
        if (const GameData* data = GameData::Instance()) {
            if (engine::SpriteRenderer* renderer = pickup->PickupSprite.Get()) renderer->SetColor(data->GOLDCOLOR);
        }
        // Handlers are added only at creation and stay through reuse; adding them at each take
        // would pay out a pickup several times.
        pickup->OnPickup.Add(*this, &MainService::OnGoldPickedUp);
        if (EffectPoolManager* effects = EffectPoolManager::Instance()) {
            pickup->OnPickup.Add(*effects, &EffectPoolManager::OnGoldPickedUp);
        }
        pickup->PickupType = DropType::Gold;
    } else {
        pickup->OnPickup.Add(*this, &MainService::OnConsumablePickedUp);
    }
    return pickup;
}

void MainService::OnGoldPickedUp(PickupBase& pickup) {
    // The pickup is free for reuse from here on, so its value and attractor are copied before
    // anything that may kill.
    MaterialPool.emplace_back(pickup);
    RemoveFrom(ActiveMaterials, pickup);
    const PlayerRunData& rules = LocalRunData::OrDefaults();
    int amount = pickup.Value;
    if (Chance(static_cast<float>(rules.GetInt("chance_double_gold")) * PERCENT)) {
        pickup.Boosted *= 2;
        amount *= 2;
    }
    if (Chance(static_cast<float>(rules.GetInt("heal_when_pickup_gold")) * PERCENT)) GameEvents::RaisePlayerHeal(1);
    // Read before the luck roll: a kill it makes may take this very pickup from the pool again.
    const engine::Transform* attractor = pickup.AttractedBy.Get();
    const FirstPlayerController* player = Player();
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    // Three outcomes: attracted by the local player, the amount is paid as materials and as
    // experience; attracted by a bot, the local player gets nothing; otherwise it is banked and
    // tops up later drops.
    if (player && attractor == &player->GetTransform()) {
        RollLuckDamage("dmg_when_pickup_gold_from_luck");
        local->AddMaterials(amount);
        local->AddXp(amount);
        m_materialsCollected += amount;
    } else if (!CarriesBot(attractor)) {
        local->AddBankedMaterials(amount);
    }
}

void MainService::OnConsumablePickedUp(PickupBase& pickup) {
    RemoveFrom(ActiveConsumables, pickup);
    ConsumablePool.emplace_back(pickup);
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    // Copied at once, because the pickup is already back in the pool and may be placed anew.
    const DropType kind = pickup.PickupType;
    const engine::Vector2 position = pickup.GetTransform().Position();
    const int boxGold = local->GetInt("item_box_gold");
    if (boxGold > 0 && (kind == DropType::Box || kind == DropType::LegendaryBox)) local->AddMaterials(boxGold);
    if (pickup.ToBeProcessedAtEndOfWave) {
        // Queued before the tip is updated, so the count shown includes this box.
        ConsumablesToProcess.push_back(kind);
        Port<LevelUpPagePort>::Get().UpdateGetBoxTip(static_cast<int>(ConsumablesToProcess.size()),
                                                     kind == DropType::LegendaryBox);
    }
    ApplyStatsWhileMax(*local);
    // Comes last because the explosion may kill, and those kills can drop and place further
    // consumables.
    if (!WaveEnding) local->TryItemExplosion("explode_on_consumable", position);
}

void MainService::ApplyStatsWhileMax(PlayerRunData& local) {
    auto list = local.GetContainer<EffectList>("consumable_stats_while_max");
    const FirstPlayerController* player = Player();
    if (!list || list->empty() || player == nullptr) return;
    // Grants the stats only at full health; below it the whole list is passed over.
    if (player->CurrentStats.health < player->MaxStats.health) return;
    for (const std::shared_ptr<Effect>& effect : *list) {
        auto capped = std::dynamic_pointer_cast<StatWithMaxEffect>(effect);
        // The cap is tested before the step, not after: at 9 of 10 a value of 3 is still granted
        // in full, and the effect then stops at 12. Effects of another type have no cap.
        if (capped && capped->CurValue >= capped->MaxValue) continue;
        local.AddStat(effect->Key, effect->value);
        if (capped) capped->CurValue += effect->value;
    }
}

// Covers every participant, bots included, since each run data keeps its own links; entries
// without run data are passed over.
void MainService::RecomputeAllLinkedStats() {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    for (const auto& entry : manager->players) {
        if (entry->RunData) entry->RunData->LinkedStats.RecomputeLinkedStats();
    }
}
