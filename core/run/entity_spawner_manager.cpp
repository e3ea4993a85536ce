/*
 * Turns wave groups, due structures and spawn events into live entities. Groups and structures
 * join a queue that releases one request per played frame, while a spawn event gets its marker at
 * once. A marker flickers until its time is up, then its callback takes an entity from a pool or
 * makes one, initialises it and places it. Death handlers take the entity off its list, and the
 * same lists decide which entities are ticked, capped and cleaned up. EnterWave comes first, since
 * it makes the scenes that new objects move into and starts the structure routine.
 */
#include "core/run/entity_spawner_manager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "combat/effects/structure_effect.h"
#include "combat/structures/structure.h"
#include "combat/weapons/weapon_stat_calculator.h"
#include "core/content/unit_stats.h"
#include "core/content/wave_data.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/players/player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_birth.h"
#include "core/run/game_manager.h"
#include "core/run/map_mananger.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "core/units/unit.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"

namespace {

constexpr const char* BIRTH_SCENE = "BirthesScene";
constexpr const char* ENTITY_SCENE = "EntitiesScene";
constexpr const char* STRUCTURE_ROUTINE = "StructureSpawnRoutine";
constexpr float STRUCTURE_TICK_SECONDS = 1.0f;
constexpr int STRUCTURE_GROUP_MAX_AREA = 600;
constexpr int STRUCTURE_GROUP_BASE_AREA = 400;
constexpr int STRUCTURE_GROUP_AREA_EACH = 10;
constexpr int STRUCTURE_GROUP_MARGIN = 600;
constexpr float LIVE_MIN_TREES = 5.0f;
constexpr float LIVE_TREES_FACTOR = 3.0f;

/// Sets a flag for as long as it lives, so an exception cannot leave the flag set.
class FlagScope final {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Sets false rather than the earlier value, so two scopes on the same flag must not nest.
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

template <class T>
void EraseFrom(std::vector<engine::Ref<T>>& list, const Entity& entity) {
    std::erase_if(list, [&](const engine::Ref<T>& entry) {
        const Entity* listed = entry.Get();
        // Entries whose object is gone are dropped in the same pass, so the lists tidy themselves
        // with each death.
        return listed == nullptr || listed == &entity;
    });
}

void MoveIntoScene(engine::SceneObject& object, const engine::Ref<engine::Scene>& scene) {
    engine::Scene* target = scene.Get();
    if (target != nullptr && &object.GetScene() != target)
        engine::SceneManager::Get().MoveObjectToScene(object, *target);
}

// Links may count living enemies, so they follow every spawn.
void RecomputeEveryLinkedStat() {
    const PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    for (const auto& entry : manager->players) {
        if (entry->RunData) entry->RunData->LinkedStats.RecomputeLinkedStats();
    }
}

engine::Color BirthColor(UnitKind kind, engine::Color unchanged) {
    switch (kind) {
        case UnitKind::ENEMY:
        case UnitKind::BOSS:
            return EntitySpawnerManager::ENEMY_BIRTH_COLOR;
        case UnitKind::NEUTRAL:
            return EntitySpawnerManager::NEUTRAL_BIRTH_COLOR;
        case UnitKind::STRUCTURE:
            return EntitySpawnerManager::StructureBirthColor;
        default:
            // For the remaining kinds a pooled marker keeps the colour of its previous birth.
            return unchanged;
    }
}

// Due when the wave timer's second is a multiple of the cooldown: 10 is due at 30, 20, 10 and also
// at 0. A cooldown of -1 is not due here at all, so such a structure appears just with the wave's
// first placement, which skips this test.
bool StructureIsDue(const StructureEffect& structure, int second, const PlayerRunData& local,
                    const EffectList* reductions) {
    if (structure.SpawnCooldown == -1) return false;
    int cooldown = structure.SpawnCooldown;
    if (reductions != nullptr && !reductions->empty()) {
        // The cast cuts the fraction off, so a reduced cooldown of 7.8 counts as 7.
        cooldown = static_cast<int>(
            WeaponStatCalculator::ApplyCooldownReduction(local, static_cast<float>(cooldown), *reductions));
    }
    // Authored cooldowns are −1 or positive and reduced ones at least 2; anything else would divide by zero.
    return cooldown > 0 && second % cooldown == 0;
}

}  // namespace

void EntitySpawnerManager::Start() {
    // The placement is looked up once. While it is unset, group units keep their first drawn
    // position whatever the distance, and structures meant to stand around the player gather
    // around the origin.
    if (const GameManager* match = GameManager::Instance()) {
        if (const PlayerReferences* player = match->LocalPlayerReferences.Get())
            PlayerPlacement = player->GetTransform();
    }
    GameEvents::OnEnemySpawnRequested.Add(*this, &EntitySpawnerManager::OnSpawnUnitRequested);
}

void EntitySpawnerManager::OnDestroy() {
    BehaviourBase::OnDestroy();
    GameEvents::OnEnemySpawnRequested.Remove(*this, &EntitySpawnerManager::OnSpawnUnitRequested);
}

void EntitySpawnerManager::OnUpdate() {
    if (GameManager::MatchState() != MatchState::Playing) return;
    // One request per frame spreads a large group out: 30 queued units need 30 played frames
    // before the last marker shows. A marker started here already gets its first flicker tick
    // below.
    if (!RequestQueue.empty()) {
        SpawnRequest request = std::move(RequestQueue.front());
        RequestQueue.pop_front();
        StartBirth(std::move(request));
    }
    // Backwards: a marker that ends leaves the list.
    for (size_t i = ActiveBirths.size(); i-- > 0;) {
        if (EntityBirth* marker = ActiveBirths[i].Get()) marker->FlickerUpdate();
    }
    UpdateAllEntities(&Entity::OnUpdate, "OnUpdate");
}

void EntitySpawnerManager::OnFixedUpdate() {
    if (GameManager::MatchState() != MatchState::Playing) return;
    BehaviourBase::OnFixedUpdate();
    UpdateAllEntities(&Entity::OnFixUpdate, "OnFixUpdate");
}

// Calls one hook on enemies, bosses, structures and the controllers of the other participants.
// Neutrals and the local player's controller are not in the list. The list is a reused member, so
// a hook must not call this method again.
void EntitySpawnerManager::UpdateAllEntities(void (Entity::*hook)(), std::string_view hookName) {
    // A snapshot: an entity's hook may spawn, kill or ask for the lists.
    m_ticking.assign(Enemies.begin(), Enemies.end());
    m_ticking.insert(m_ticking.end(), Bosses.begin(), Bosses.end());
    for (const engine::Ref<Structure>& structure : StructuresList) {
        if (Structure* live = structure.Get()) m_ticking.emplace_back(*live);
    }
    if (const PlayerManager* manager = PlayerManager::ins.Get()) {
        for (const auto& entry : manager->players) {
            PlayerController* bot = entry->IsMine() ? nullptr : entry->Controller.Get();
            if (bot != nullptr) m_ticking.emplace_back(*bot);
        }
    }
    // A reference whose object has been destroyed is skipped, but death is not checked: an entity
    // that an earlier hook killed in this pass still gets its call.
    for (const engine::Ref<Entity>& ticked : m_ticking) {
        // The engine does not tick these: one that throws must not stop the others.
        if (Entity* entity = ticked.Get()) engine::Guarded(entity->Name(), hookName, [&] { (entity->*hook)(); });
    }
}

void EntitySpawnerManager::EnterWave(const WaveData& /*wave*/) {
    if (GameManager* match = GameManager::Instance()) {
        BirthScene = match->CreateCacheScene(BIRTH_SCENE);
        EntityScene = match->CreateCacheScene(ENTITY_SCENE);
    } else {
        engine::Log::Warning("{}: no match to make the cache scenes; markers and entities stay in the run scene",
                             Name());
    }
    // Cleared before the routine starts, because the routine tests it first and would end at once
    // if the last clean-up had left it set.
    IsCleaningUp = false;
    StructuresSeeded = false;
    m_lastStructureSecond = -1;
    // Stopping by name first keeps two placement routines from running side by side if a wave is
    // entered without a clean-up.
    StopRoutine(STRUCTURE_ROUTINE);
    StartRoutine(STRUCTURE_ROUTINE, StructureSpawnRoutine());
}

void EntitySpawnerManager::OnGroupSpawnTimingReached(const WaveGroupData& group) {
    // The cap trims what is alive now, before this group is added, and counts neither queued
    // requests nor markers. With a cap of 100 and 100 living enemies, a group of 20 can bring the
    // number to 120 until the next group trims it.
    ApplyEnemyCap();
    // Drawn once for the group, so units with an area gather around the same point.
    const engine::Vector2 centre = GetGroupData(group);
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) {
        engine::Log::Error("{}: no local player's run data; the group \"{}\" spawns nothing", Name(),
                           group.WaveUnitsContents);
        return;
    }
    std::span<const WaveUnitData> units(group.wave_units_data);
    // Waves count from zero here: with 20 regular waves the last one has index 19.
    const bool lastRegularWave = PlayerRunData::CurrentWave + 1 == PlayerRunData::RegularWaveCount;
    // On that wave a boss group shrinks to one randomly drawn entry. A positive "double_boss"
    // keeps the whole group, and so does any other wave.
    if (group.is_boss && local->GetTotalStat("double_boss") <= 0.0f && lastRegularWave && !units.empty()) {
        units = units.subspan(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(units.size()))), 1);
    }
    for (const WaveUnitData& unit : units) {
        if (!unit.UnitData) {
            engine::Log::Error("{}: an entry of the group \"{}\" names no monster", Name(), group.WaveUnitsContents);
            continue;
        }
        const int count = UnitCount(unit, *local);
        for (int i = 0; i < count; ++i) {
            // The chance is rolled for each unit, not for the entry: a count of 8 at chance 0.25
            // gives about 2 units.
            if (engine::Random::Value() > unit.spawn_chance) continue;
            QueueSpawnRequest(unit.UnitType, PickPositionAwayFromPlayer(centre, group), unit.UnitData->Settings);
        }
    }
}

// Removes randomly drawn living enemies until the wave's maximum is met. Bosses sit in their own
// list, so they are neither counted nor removed.
void EntitySpawnerManager::ApplyEnemyCap() {
    const UIMatchInfor* timer = UIMatchInfor::Instance();
    if (timer == nullptr) {
        engine::Log::Warning("{}: no wave timer, so no enemy cap", Name());
        return;
    }
    // Only the living: a dying enemy is already on its way out and must not be drawn or counted again.
    std::vector<engine::Ref<Entity>> living;
    for (const engine::Ref<Entity>& enemy : Enemies) {
        if (const Entity* entity = enemy.Get(); entity && !entity->IsDead) living.push_back(enemy);
    }
    // A negative maximum becomes 0 before the cast; cast directly it would turn into a huge
    // unsigned number and switch the cap off.
    const size_t cap = static_cast<size_t>(std::max(0, timer->DifficultySettings.MaxEnemies));
    while (living.size() > cap) {
        const size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size())));
        Entity* enemy = living[drawn].Get();
        // Overwriting the drawn entry with the last one removes it without shifting the rest. The
        // list shrinks on each pass even if the enemy survives its removal, so the loop ends.
        living[drawn] = living.back();
        living.pop_back();
        if (enemy == nullptr) continue;
        // Set before the death, so that an enemy removed for the cap can be told apart when loot
        // is decided.
        if (auto* unit = dynamic_cast<Unit*>(enemy)) unit->CanDropLoot = false;
        if (!RemoveWithoutKill(*enemy)) continue;
        // Counted after a successful removal. This counter goes back to zero in CleanUpRoom; the
        // run's counter is not reset there.
        ++EnemiesRemovedForPerf;
        ++m_enemiesRemovedForPerfInRun;
    }
}

// Runs when a structure's marker starts and counts standing structures, not pending markers.
// Structures whose markers are already flickering can therefore exceed the limit until the next
// structure marker starts.
void EntitySpawnerManager::ApplyStructureCap() {
    std::vector<engine::Ref<Structure>> living;
    for (const engine::Ref<Structure>& structure : StructuresList) {
        if (const Structure* entity = structure.Get(); entity && !entity->IsDead) living.push_back(structure);
    }
    while (living.size() > static_cast<size_t>(MAX_STRUCTURES)) {
        const size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size())));
        Structure* structure = living[drawn].Get();
        living[drawn] = living.back();
        living.pop_back();
        if (structure != nullptr) RemoveWithoutKill(*structure);
    }
}

// Kills through the normal death path, so the usual handlers take the entity off its list, but
// marks the death as no kill. The mark covers what happens inside Die and is gone afterwards.
// Returns false if the entity was already dead or Die left it alive.
bool EntitySpawnerManager::RemoveWithoutKill(Entity& entity) {
    if (entity.IsDead) return false;
    FlagScope removing(m_removingWithoutKill);
    entity.Die(nullptr, {}, true);
    return entity.IsDead;
}

// Draws a count between the entry's bounds, then lets "number_of_enemies" thin out or add to
// enemies. The stat is a percentage: -30 becomes a factor of -0.3 and 50 a factor of 0.5. Neutrals
// get "trees" added to both bounds instead, and bosses keep the plain draw.
int EntitySpawnerManager::UnitCount(const WaveUnitData& unit, const PlayerRunData& local) {
    float bonus = 0.0f;
    float factor = 0.0f;
    if (unit.UnitType == UnitKind::ENEMY) {
        factor = local.GetTotalStat("number_of_enemies") * 0.01f;
    } else if (unit.UnitType == UnitKind::NEUTRAL) {
        bonus = local.GetTotalStat("trees");
        // In Live, 2 trees are raised to 5 and tripled, so bounds of 1 and 3 become 16 and 18.
        if (AppState::Instance().IsLive()) bonus = std::max(LIVE_MIN_TREES, bonus) * LIVE_TREES_FACTOR;
    }
    const int count = GameUtils::ToInt(engine::Random::Range(static_cast<float>(unit.min_number) + bonus,
                                                             static_cast<float>(unit.max_number) + bonus));
    // Each unit is dropped with the factor as its chance: 10 units at -0.3 leave about 7. At least
    // one remains, and a count of 1 is not thinned at all.
    if (factor < 0.0f && count >= 2) {
        int removed = 0;
        for (int i = 0; i < count; ++i)
            removed += engine::Random::Value() < -factor ? 1 : 0;
        return std::max(1, count - removed);
    }
    if (factor > 0.0f) {
        const float units = static_cast<float>(count);
        // Up to a factor of 1 there is one roll per unit: 10 units at 0.5 make 10 rolls and about
        // 5 extra. Above 1 each roll succeeds, so the number of rolls grows instead: 10 units at
        // 1.5 make 15 rolls, hence 25 units.
        const int trials = static_cast<int>(std::ceil(std::max(0.0f, (factor - 1.0f) * units) + units));
        int extra = 0;
        for (int i = 0; i < trials; ++i)
            extra += engine::Random::Value() < factor ? 1 : 0;
        return count + extra;
    }
    return count;
}

engine::Vector2 EntitySpawnerManager::PickPositionAwayFromPlayer(engine::Vector2 centre,
                                                                 const WaveGroupData& group) const {
    engine::Vector2 best =
        PickSpawnPosition(centre, group.area, group.spawn_dist_away_from_edges, group.spawn_edge_of_map);
    const engine::Transform* player = PlayerPlacement.Get();
    // With no player to keep away from, the first draw stands.
    if (player == nullptr) return best;
    const engine::Vector2 playerPosition = player->Position();
    const float minimum = static_cast<float>(MIN_PLAYER_DISTANCE_SQR);
    // Distances stay squared on both sides of the comparison, so the minimum must be given squared
    // too.
    float bestDistance = (best - playerPosition).SqrMagnitude();
    // Drawn again as if the group had no area; a map too small for the distance keeps the farthest spot drawn.
    for (int tries = 0; bestDistance < minimum && tries < MAX_PLAYER_DISTANCE_TRIES; ++tries) {
        // The area of -1 lets a unit leave its group and land elsewhere on the map. A group that
        // spawns on the map's edge still draws an edge position, because that choice is tested
        // before the area.
        const engine::Vector2 candidate =
            PickSpawnPosition(centre, -1, group.spawn_dist_away_from_edges, group.spawn_edge_of_map);
        const float distance = (candidate - playerPosition).SqrMagnitude();
        if (distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Picks the centre a group gathers around. The size reaches out from the origin to both sides, so
// 1000 spans -1000 to 1000.
engine::Vector2 EntitySpawnerManager::GetGroupData(const WaveGroupData& group) const {
    const MapMananger* map = MapMananger::Instance();
    const engine::Vector2 size = map ? map->CurMapSize : MapSize;
    // Without an area the centre has no influence, since PickSpawnPosition then draws over the map
    // and ignores it.
    if (group.area == -1) return {engine::Random::Range(-size.x, size.x), engine::Random::Range(-size.y, size.y)};
    const auto edge = static_cast<float>(group.spawn_dist_away_from_edges);
    // With a size of 1000, an area of 300 and an edge distance of 100, each axis is drawn between
    // -900 and 600.
    const auto area = static_cast<float>(group.area);
    // Kept as the game has it: the range leans toward the low corner by the area.
    return {engine::Random::Range(edge - size.x, size.x - area - edge),
            engine::Random::Range(edge - size.y, size.y - area - edge)};
}

// The edge flag wins over the area, and the area over the edge distance, which counts just when
// the area is -1.
engine::Vector2 EntitySpawnerManager::PickSpawnPosition(engine::Vector2 centre, int area, int edgeDistance,
                                                        bool edge) const {
    if (edge) {
        const float drawn = engine::Random::Value();
        // The remainder keeps the index within 0 to 3 even when the draw is exactly 1: 100 leaves
        // 0. A draw of 0.375 gives 37.5, which leaves 1.5 and so index 1.
        const auto index = static_cast<size_t>(std::fmod(drawn * 100.0f, 4.0f));
        return GetRandPosFromDirectionAtDistance(EdgeDirections[index], EDGE_MAP_DIST);
    }
    if (area != -1) return GameUtils::RandomPositionNear(centre, static_cast<float>(area), EDGE_MAP_DIST);
    const auto distance = static_cast<float>(edgeDistance);
    return {engine::Random::Range(distance - MapSize.x, MapSize.x - distance),
            engine::Random::Range(distance - MapSize.y, MapSize.y - distance)};
}

// Fixes one coordinate at the given distance inside the chosen edge and draws the other. With a
// width of 1000, a height of 800 and a distance of 50, Left gives x = -950 and y between -750 and
// 750. Up is the side with the low y and Down the one with the high y.
engine::Vector2 EntitySpawnerManager::GetRandPosFromDirectionAtDistance(EdgeDirection edge, int distance) const {
    const auto d = static_cast<float>(distance);
    const float width = MapSize.x;
    const float height = MapSize.y;
    switch (edge) {
        case EdgeDirection::Left:
            return {d - width, engine::Random::Range(d - height, height - d)};
        case EdgeDirection::Up:
            return {engine::Random::Range(d - width, width - d), d - height};
        case EdgeDirection::Right:
            return {width - d, engine::Random::Range(d - height, height - d)};
        case EdgeDirection::Down:
            return {engine::Random::Range(d - width, width - d), height - d};
    }
    return {};
}

void EntitySpawnerManager::QueueSpawnRequest(UnitKind kind, engine::Vector2 position, SpawnRequest::Payload data) {
    SpawnRequest request(kind, position);
    request.SetData(std::move(data));
    RequestQueue.push_back(std::move(request));
}

EntityBirth* EntitySpawnerManager::TakeMarker() {
    while (!BirthPool.empty()) {
        // A pooled marker may have been destroyed in the meantime; such entries are thrown away
        // until a live one turns up or the pool is empty.
        EntityBirth* pooled = BirthPool.front().Get();
        BirthPool.pop_front();
        if (pooled != nullptr) return pooled;
    }
    engine::SceneObject* object = engine::Instantiate(EntityBirthTemplate);
    if (object == nullptr) return nullptr;
    auto* marker = object->GetComponent<EntityBirth>();
    if (marker == nullptr) {
        engine::Log::Error("{}: the birth marker template '{}' has no EntityBirth on its root", Name(),
                           EntityBirthTemplate);
        // Without this the unusable copy would stay behind in the scene, one more for each
        // request.
        engine::Destroy(*object);
        return nullptr;
    }
    MoveIntoScene(*object, BirthScene);
    return marker;
}

void EntitySpawnerManager::StartBirth(SpawnRequest request) {
    EntityBirth* marker = TakeMarker();
    if (marker == nullptr) {
        engine::Log::Error("{}: no birth marker; the request of kind {} is dropped", Name(),
                           static_cast<int>(request.Kind));
        return;
    }
    ActiveBirths.emplace_back(*marker);
    // Set before SetEntity, which paints the sprite with this colour as the birth begins.
    marker->MarkerColor = BirthColor(request.Kind, marker->MarkerColor);
    if (request.Kind == UnitKind::STRUCTURE) ApplyStructureCap();
    // Has to come before SetEntity: that call takes the request away and plays the begin sound at
    // the marker's position.
    marker->GetTransform().SetPosition(request.Position);
    marker->SetEntity(std::move(request));
    marker->SetBirthTimeoutCall(*this, &EntitySpawnerManager::OnBirthFinished);
}

void EntitySpawnerManager::OnBirthFinished(EntityBirth& marker, const SpawnRequest& request) {
    BirthPool.emplace_back(marker);
    std::erase_if(ActiveBirths, [&](const engine::Ref<EntityBirth>& entry) {
        const EntityBirth* active = entry.Get();
        return active == nullptr || active == &marker;
    });
    SpawnEntityFromRequest(request);
}

Entity* EntitySpawnerManager::SpawnEntityFromRequest(const SpawnRequest& request) {
    Entity* entity = nullptr;
    if (request.Kind == UnitKind::STRUCTURE) {
        std::shared_ptr<StructureEffect> effect = request.GetData<StructureEffect>();
        if (!effect) {
            engine::Log::Error("{}: a structure request without its structure effect", Name());
            return nullptr;
        }
        Structure* structure = TakeFromPool(request.Kind, effect->Template,
                                            GetOrCreatePool(StructurePools, effect->Template), StructuresList);
        if (structure == nullptr) return nullptr;
        structure->Init();
        structure->SetData(*effect);
        entity = structure;
    } else {
        entity = TakeUnit(request);
        if (entity == nullptr) return nullptr;
    }
    // Init has already run, so it cannot rely on the new position; a pooled entity still stands
    // where it was last.
    entity->GetTransform().SetPosition(request.Position);
    // Counted when the entity appears, not when its marker does. The linked stats follow here
    // because the entity is on its list by now. Neutrals and structures skip both steps.
    if (request.Kind == UnitKind::ENEMY || request.Kind == UnitKind::BOSS) {
        ++m_enemiesSpawnedInRun;
        RecomputeEveryLinkedStat();
    }
    return entity;
}

Entity* EntitySpawnerManager::TakeUnit(const SpawnRequest& request) {
    if (request.Kind != UnitKind::ENEMY && request.Kind != UnitKind::BOSS && request.Kind != UnitKind::NEUTRAL) {
        engine::Log::Error("{}: a request of kind {} cannot be spawned", Name(), static_cast<int>(request.Kind));
        return nullptr;
    }
    std::shared_ptr<UnitStats> stats = request.GetData<UnitStats>();
    if (!stats) {
        engine::Log::Error("{}: a unit request of kind {} without its unit stats", Name(),
                           static_cast<int>(request.Kind));
        return nullptr;
    }
    // Logged by the stats when no template is registered there.
    const std::string& templatePath = stats->Template();
    if (templatePath.empty()) return nullptr;
    Entity* entity = nullptr;
    if (request.Kind == UnitKind::BOSS) {
        entity = TakeFromPool(request.Kind, templatePath, GetOrCreatePool(BossPools, templatePath), Bosses);
    } else if (request.Kind == UnitKind::NEUTRAL) {
        // Neutrals share one queue that is not split by template, unlike enemies and bosses.
        entity = TakeFromPool(request.Kind, templatePath, NeutralPool, Neutrals);
    } else {
        entity = TakeFromPool(request.Kind, templatePath, GetOrCreatePool(EnemyPools, templatePath), Enemies);
    }
    if (entity == nullptr) return nullptr;
    // Assigned on reuse as well, since different stats can share a template and thus a pool. The
    // death handlers later read the template from these stats to find the queue, so they must not
    // be swapped for stats of another template while the entity lives.
    entity->Stats = std::move(stats);
    entity->Init();
    return entity;
}

template <class T>
EntitySpawnerManager::EntityQueue<T>& EntitySpawnerManager::GetOrCreatePool(PoolTable<T>& table,
                                                                            const std::string& templatePath) {
    // Looking up a missing path creates its queue. ReturnToPool does not create one, so this
    // lookup on the way out is what lets an entity come back.
    return table[templatePath];
}

template <class T>
T* EntitySpawnerManager::TakeFromPool(UnitKind kind, const std::string& templatePath, EntityQueue<T>& queue,
                                      std::vector<engine::Ref<T>>& list) {
    T* entity = nullptr;
    while (entity == nullptr && !queue.empty()) {
        entity = queue.front().Get();
        queue.pop_front();
    }
    if (entity == nullptr) entity = MakeEntity<T>(kind, templatePath);
    if (entity == nullptr) return nullptr;
    // Listed before the caller has initialised or placed it, so the caller must do both before
    // anything reads the list.
    list.emplace_back(*entity);
    return entity;
}

template <class T>
T* EntitySpawnerManager::MakeEntity(UnitKind kind, const std::string& templatePath) {
    // Logged by the registry when nothing is registered there.
    engine::SceneObject* object = engine::Instantiate(templatePath);
    if (object == nullptr) return nullptr;
    T* entity = object->GetComponent<T>();
    if (entity == nullptr) {
        engine::Log::Error("{}: the template '{}' has no {} on its root", Name(), templatePath,
                           kind == UnitKind::STRUCTURE ? "Structure" : "Entity");
        engine::Destroy(*object);
        return nullptr;
    }
    MoveIntoScene(*object, EntityScene);
    // The handlers are attached once, when the object is made, and stay on it through the pool.
    // Attaching them on reuse too would run them several times per death.
    switch (kind) {
        case UnitKind::ENEMY:
            entity->AddDeadAction(*this, &EntitySpawnerManager::OnEnemyDied);
            break;
        case UnitKind::BOSS:
            entity->AddDeadAction(*this, &EntitySpawnerManager::OnBossDied);
            break;
        case UnitKind::NEUTRAL:
            entity->AddDeadAction(*this, &EntitySpawnerManager::OnNeutralDied);
            break;
        case UnitKind::STRUCTURE:
            entity->AddDeadAction(*this, &EntitySpawnerManager::OnStructureDied);
            break;
        default:
            break;
    }
    // Kills are counted by a second callback of Unit, so an enemy that is an Entity but no Unit
    // dies without being counted.
    if (kind == UnitKind::ENEMY || kind == UnitKind::BOSS) {
        if (auto* unit = dynamic_cast<Unit*>(entity)) unit->AddUnitDead(*this, &EntitySpawnerManager::OnEnemyUnitDead);
    }
    // Raised for newly made objects, not for reused ones, and before a unit has its stats or Init
    // has run. Listeners should treat it as a chance to attach to the object, not as a count of
    // spawns.
    OnEntitySpawn.Raise(*entity, kind);
    return entity;
}

void EntitySpawnerManager::OnEnemyDied(Entity& entity) {
    EraseFrom(Enemies, entity);
    ReturnToPool(entity, EnemyPools, entity.Stats ? entity.Stats->Template() : std::string());
}

void EntitySpawnerManager::OnBossDied(Entity& entity) {
    EraseFrom(Bosses, entity);
    ReturnToPool(entity, BossPools, entity.Stats ? entity.Stats->Template() : std::string());
}

void EntitySpawnerManager::OnNeutralDied(Entity& entity) {
    EraseFrom(Neutrals, entity);
    NeutralPool.emplace_back(entity);
}

void EntitySpawnerManager::OnStructureDied(Entity& entity) {
    EraseFrom(StructuresList, entity);
    if (auto* structure = dynamic_cast<Structure*>(&entity)) ReturnToPool(*structure, StructurePools, structure->Owner);
}

template <class T>
void EntitySpawnerManager::ReturnToPool(T& entity, PoolTable<T>& pools, const std::string& templatePath) {
    // After `ClearCache` the queue is gone, and so is the entity with its cache scene.
    auto queue = pools.find(templatePath);
    if (queue != pools.end()) queue->second.emplace_back(entity);
}

// A death counts whoever caused it, even without a killer; deaths inside RemoveWithoutKill are the
// exception.
void EntitySpawnerManager::OnEnemyUnitDead(Unit& /*unit*/, Unit* /*killer*/) {
    if (!m_removingWithoutKill) ++m_enemiesKilledInRun;
}

// Such a request gets the enemy kind and its marker within this call, ahead of whatever waits in
// the queue.
void EntitySpawnerManager::OnSpawnUnitRequested(const std::shared_ptr<UnitStats>& stats, engine::Vector2 position) {
    SpawnRequest request(UnitKind::ENEMY, position);
    request.SetData(stats);
    StartBirth(std::move(request));
}

engine::Routine EntitySpawnerManager::StructureSpawnRoutine() {
    while (!IsCleaningUp) {
        // Waiting comes first, so the wave's first structures are requested about a second after
        // it begins.
        co_await engine::WaitForSeconds{STRUCTURE_TICK_SECONDS};
        const UIMatchInfor* timer = UIMatchInfor::Instance();
        // Without a timer the second stays 0: the first call places the structures, and later
        // calls see the same second and return.
        PlaceDueStructures(timer ? timer->GetCurrentTime() : 0);
    }
}

void EntitySpawnerManager::PlaceDueStructures(int second) {
    const bool first = !StructuresSeeded;
    // The routine's tick and the wave timer can drift, so the same second may be seen twice;
    // without this test a due structure would be placed twice.
    if (!first && second == m_lastStructureSecond) return;
    m_lastStructureSecond = second;
    // Set before the checks below, so a first call that finds no structures still uses up the
    // first placement. Structures gained later in the wave then wait for their cooldown.
    StructuresSeeded = true;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return;
    const std::shared_ptr<EffectList> structures = local->GetContainer<EffectList>("structures");
    if (!structures) return;
    const std::shared_ptr<EffectList> reductions = local->GetContainer<EffectList>("structures_cooldown_reduction");
    const int count = static_cast<int>(structures->size());
    // The area grows by 10 per listed effect: 5 give 450, and from 20 on it stays at 600.
    const int area = std::min(STRUCTURE_GROUP_MAX_AREA, STRUCTURE_GROUP_AREA_EACH * count + STRUCTURE_GROUP_BASE_AREA);
    const engine::Vector2 centre = GameUtils::RandomMapPosition(STRUCTURE_GROUP_MARGIN);
    const bool grouped = local->GetTotalStat("group_structures") > 0.0f;
    const engine::Transform* player = PlayerPlacement.Get();
    const engine::Vector2 playerPosition = player ? player->Position() : engine::Vector2{};
    for (const std::shared_ptr<Effect>& effect : *structures) {
        auto structure = std::dynamic_pointer_cast<StructureEffect>(effect);
        if (!structure) {
            engine::Log::Error("{}: the \"structures\" list holds an effect that is no structure", Name());
            continue;
        }
        if (!first && !StructureIsDue(*structure, second, *local, reductions.get())) continue;
        // The effect's value is the number of copies, and each copy draws its own position.
        for (int i = 0; i < structure->value; ++i) {
            engine::Vector2 position = grouped && structure->CanBeGrouped ? PickSpawnPosition(centre, area, 0, false)
                                                                          : GameUtils::RandomMapPosition(EDGE_MAP_DIST);
            // Standing around the player overrides grouping; -1 turns it off, and other values are
            // the area around the player.
            if (structure->SpawnAroundPlayer != -1)
                position = PickSpawnPosition(playerPosition, structure->SpawnAroundPlayer, 0, false);
            QueueSpawnRequest(UnitKind::STRUCTURE, position, structure);
        }
    }
}

void EntitySpawnerManager::CleanUpRoom() {
    StopRoutine(STRUCTURE_ROUTINE);
    IsCleaningUp = true;
    // Dropped before the entities are removed, so nothing still waiting can carry over into the
    // next wave.
    RequestQueue.clear();
    EnemiesRemovedForPerf = 0;
    for (const engine::Ref<EntityBirth>& active : ActiveBirths) {
        if (EntityBirth* marker = active.Get()) {
            // Frees the marker without its timeout call, so its pending request spawns nothing.
            marker->QueueFree();
            BirthPool.emplace_back(*marker);
        }
    }
    // The lists are copied first, because the death handlers erase from them while the entities
    // are being removed.
    std::vector<engine::Ref<Entity>> leaving(Enemies.rbegin(), Enemies.rend());
    leaving.insert(leaving.end(), Bosses.begin(), Bosses.end());
    leaving.insert(leaving.end(), Neutrals.begin(), Neutrals.end());
    for (const engine::Ref<Structure>& structure : StructuresList) {
        if (Structure* live = structure.Get()) leaving.emplace_back(*live);
    }
    for (const engine::Ref<Entity>& entry : leaving) {
        if (Entity* entity = entry.Get()) RemoveWithoutKill(*entity);
    }
    ActiveBirths.clear();
}

// Forgets the pooled references but destroys no object and leaves the active lists alone. An enemy
// or boss that dies afterwards is not pooled until its template has been requested again.
void EntitySpawnerManager::ClearCache() {
    EnemyPools.clear();
    StructurePools.clear();
    NeutralPool.clear();
    BossPools.clear();
    BirthPool.clear();
}

void EntitySpawnerManager::AddEnemy(Entity& enemy) {
    // Listed twice, an enemy would be drawn "again" forever when it is the one to exclude.
    if (std::any_of(Enemies.begin(), Enemies.end(), [&](const engine::Ref<Entity>& e) { return e.Get() == &enemy; })) {
        return;
    }
    Enemies.emplace_back(enemy);
    // An added enemy gets its own handler, which takes it off the list without putting it into a
    // pool.
    enemy.AddDeadAction(*this, &EntitySpawnerManager::OnAddedEnemyDeathAnimationFinished);
}

void EntitySpawnerManager::OnAddedEnemyDeathAnimationFinished(Entity& enemy) {
    // Detaches itself, so that adding the same enemy again later does not stack a second handler.
    enemy.RemoveDeadAction(*this, &EntitySpawnerManager::OnAddedEnemyDeathAnimationFinished);
    EraseFrom(Enemies, enemy);
}

// Refills one shared buffer with enemies and bosses, dying ones included, but no neutrals. The
// next call overwrites the result, and LivingEnemyCount makes such a call, so neither may run
// while a caller loops over the list.
const std::vector<Entity*>& EntitySpawnerManager::GetllAllEnemies() {
    m_allEnemiesBuffer.clear();
    for (const auto* list : {&Enemies, &Bosses}) {
        for (const engine::Ref<Entity>& entry : *list) {
            if (Entity* entity = entry.Get()) m_allEnemiesBuffer.push_back(entity);
        }
    }
    return m_allEnemiesBuffer;
}

int EntitySpawnerManager::LivingEnemyCount() {
    return static_cast<int>(
        std::ranges::count_if(GetllAllEnemies(), [](const Entity* entity) { return !entity->IsDead; }));
}

engine::Transform* EntitySpawnerManager::GetRandEnemy(const engine::Transform* exclude) {
    // Clears out destroyed enemies first, because the loop below uses its draw without a null
    // check.
    std::erase_if(Enemies, [](const engine::Ref<Entity>& e) { return e.Get() == nullptr; });
    // A single enemy together with an exclusion gives null without comparing the two, which keeps
    // the loop from drawing the same enemy endlessly.
    if (Enemies.empty() || (Enemies.size() == 1 && exclude != nullptr)) return nullptr;
    while (true) {
        // Draws again until the result is not the excluded one: with 4 enemies, one of them
        // excluded, 3 draws in 4 succeed. Bosses are not in this list, and a dying enemy can still
        // be drawn.
        engine::Transform& placement = GameUtils::RandomElement(Enemies).Get()->GetTransform();
        if (&placement != exclude) return &placement;
    }
}
