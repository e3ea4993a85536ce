#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/behaviour_base.h"
#include "core/run/spawn_request.h"
#include "core/run/unit_kind.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class Entity;
class EntityBirth;
class PlayerRunData;
class Structure;
class Unit;
struct WaveData;
struct WaveGroupData;
struct WaveUnitData;

/// Puts every enemy, boss, neutral and structure into the arena and takes them out again. Due wave groups become
/// one queued request per unit; one request a frame gets a flickering birth marker, and when the marker is done
/// the entity comes from a pool by template (or is made). It ticks the live entities and the bot players, returns
/// the dead to their pools, answers the enemy queries, and clears the arena at the end of a wave.
class EntitySpawnerManager final : public BehaviourBase {
public:
    enum class EdgeDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3 };

    template <class T>
    using EntityQueue = std::deque<engine::Ref<T>>;
    template <class T>
    using PoolTable = std::map<std::string, EntityQueue<T>, std::less<>>;

    /// Margin from the map's edge of the spots on an edge.
    static constexpr int EDGE_MAP_DIST = 64;
    static constexpr int MAX_STRUCTURES = 50;
    /// A wave unit is never placed closer than 300 to the local player.
    static constexpr int MIN_PLAYER_DISTANCE_SQR = 90000;
    /// Draws of a spot far enough from the player before the farthest one drawn is taken (a small map may have
    /// none far enough).
    static constexpr int MAX_PLAYER_DISTANCE_TRIES = 32;
    static constexpr std::array<EdgeDirection, 4> EdgeDirections{EdgeDirection::Up, EdgeDirection::Down,
                                                                 EdgeDirection::Right, EdgeDirection::Left};
    static constexpr engine::Color ENEMY_BIRTH_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color NEUTRAL_BIRTH_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color StructureBirthColor{0.392157f, 0.584314f, 0.929412f, 1.0f};

    /// First frame: the local player's placement, and enemies' own spawn requests.
    void Start() override;
    void OnDestroy() override;
    /// While playing: one queued request gets its marker, the markers flicker, the live entities tick.
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// The wave's cache scenes, its flags, and the structure routine. `wave` is the wave's own copy.
    void EnterWave(const WaveData& wave);
    /// A group of the running wave is due: the enemy cap, then one queued request per unit of its entries.
    void OnGroupSpawnTimingReached(const WaveGroupData& group);
    /// A random centre for the group on the map.
    engine::Vector2 GetGroupData(const WaveGroupData& group) const;
    /// A spot on a random edge (`edge`), in the square of side `area` around `centre`, or anywhere `edgeDistance`
    /// from the edge when `area` is −1.
    engine::Vector2 PickSpawnPosition(engine::Vector2 centre, int area, int edgeDistance, bool edge) const;
    /// A random spot `distance` inside the given edge of `MapSize`; the centre for an unknown edge.
    engine::Vector2 GetRandPosFromDirectionAtDistance(EdgeDirection edge, int distance) const;
    void QueueSpawnRequest(UnitKind kind, engine::Vector2 position, SpawnRequest::Payload data);
    /// A marker for `request` at once. A structure's marker first makes surplus structures die.
    void StartBirth(SpawnRequest request);
    /// The marker's time is up: back to its pool, and the entity appears.
    void OnBirthFinished(EntityBirth& marker, const SpawnRequest& request);
    /// The request's entity from its pool (or made), initialised and placed; null (logged) when it cannot be.
    Entity* SpawnEntityFromRequest(const SpawnRequest& request);
    /// An enemy asks for another enemy: a marker at once, past the queue, the cap and the distance rule.
    void OnSpawnUnitRequested(const std::shared_ptr<UnitStats>& stats, engine::Vector2 position);
    /// Once a second of the wave, places the local player's structures that are due; its first tick places all.
    engine::Routine StructureSpawnRoutine();
    /// End of the wave: no more requests or markers, and every live entity dies without a kill.
    void CleanUpRoom();
    /// Forgets the idle entities and markers; they go with the cache scenes.
    void ClearCache();

    /// Lists a live enemy placed by other code (once) until its death animation has ended; it is not pooled.
    void AddEnemy(Entity& enemy);
    /// The live enemies, then the live bosses; dead ones whose death animation has not ended are included. The
    /// same list on every call: read it at once.
    const std::vector<Entity*>& GetllAllEnemies();
    /// How many of `GetllAllEnemies` are still alive (what "living_enemy" stat links follow).
    int LivingEnemyCount();
    /// The placement of a random live enemy other than `exclude`; none when there is no enemy, or when there is
    /// one and an `exclude` is given. Bosses are not candidates.
    engine::Transform* GetRandEnemy(const engine::Transform* exclude);

    /// Enemies and bosses placed in this run.
    int EnemiesSpawnedInRun() const { return m_enemiesSpawnedInRun; }
    /// Enemies and bosses that died in this run neither by the cap nor by a clean-up.
    int EnemiesKilledInRun() const { return m_enemiesKilledInRun; }
    /// Enemies the cap removed in this run (`EnemiesRemovedForPerf` starts again at every clean-up).
    int EnemiesRemovedForPerfInRun() const { return m_enemiesRemovedForPerfInRun; }

    // Authored.
    std::string EntityBirthTemplate;

    /// Half extents of the arena for spawn positions; set at every wave entry.
    engine::Vector2 MapSize;
    /// Raised once per newly made entity object, with its kind.
    engine::Event<Entity&, UnitKind> OnEntitySpawn;
    /// Enemies removed by the cap since the last clean-up.
    int EnemiesRemovedForPerf = 0;
    std::vector<engine::Ref<Structure>> StructuresList;
    engine::Ref<engine::Scene> BirthScene;
    engine::Ref<engine::Scene> EntityScene;
    engine::Ref<engine::Transform> PlayerPlacement;
    std::deque<SpawnRequest> RequestQueue;
    std::vector<engine::Ref<Entity>> Enemies;
    std::vector<engine::Ref<Entity>> Bosses;
    std::vector<engine::Ref<Entity>> Neutrals;
    PoolTable<Entity> EnemyPools;
    PoolTable<Entity> BossPools;
    PoolTable<Structure> StructurePools;
    EntityQueue<Entity> NeutralPool;
    std::vector<engine::Ref<EntityBirth>> ActiveBirths;
    EntityQueue<EntityBirth> BirthPool;
    /// Set by `CleanUpRoom`, cleared by `EnterWave`; it ends the structure routine.
    bool IsCleaningUp = false;
    /// The structure routine's first tick of the wave has run.
    bool StructuresSeeded = false;

private:
    /// Living enemies beyond `MaxEnemies` die, dropping nothing.
    void ApplyEnemyCap();
    /// Living structures beyond `MAX_STRUCTURES` die.
    void ApplyStructureCap();
    /// How many units of `unit` the group makes, with the local player's bonuses.
    static int UnitCount(const WaveUnitData& unit, const PlayerRunData& local);
    /// A spot for a unit of `group`, kept away from the local player.
    engine::Vector2 PickPositionAwayFromPlayer(engine::Vector2 centre, const WaveGroupData& group) const;
    /// One tick of the structure routine at second `second` of the wave.
    void PlaceDueStructures(int second);

    /// A marker from its pool, or made from `EntityBirthTemplate`; null (logged) when it cannot be.
    EntityBirth* TakeMarker();
    /// The unit of an enemy, boss or neutral request, with its stats and initialised.
    Entity* TakeUnit(const SpawnRequest& request);
    /// The table's queue for the template, entered empty when missing.
    template <class T>
    static EntityQueue<T>& GetOrCreatePool(PoolTable<T>& table, const std::string& templatePath);
    /// An idle entity of the queue as it is, or a new one; either way appended to `list`.
    template <class T>
    T* TakeFromPool(UnitKind kind, const std::string& templatePath, EntityQueue<T>& queue,
                    std::vector<engine::Ref<T>>& list);
    /// A new entity of the template in the entity scene, with its dead handler; raises `OnEntitySpawn`.
    template <class T>
    T* MakeEntity(UnitKind kind, const std::string& templatePath);
    template <class T>
    static void ReturnToPool(T& entity, PoolTable<T>& pools, const std::string& templatePath);
    /// `entity` dies without a kill; true when it was alive.
    bool RemoveWithoutKill(Entity& entity);

    void OnEnemyDied(Entity& entity);
    void OnBossDied(Entity& entity);
    void OnNeutralDied(Entity& entity);
    void OnStructureDied(Entity& entity);
    void OnEnemyUnitDead(Unit& unit, Unit* killer);
    void OnAddedEnemyDeathAnimationFinished(Entity& enemy);

    /// The per-frame or fixed-step hook of every live enemy, boss, structure and bot player.
    void UpdateAllEntities(void (Entity::*hook)(), std::string_view hookName);

    std::vector<Entity*> m_allEnemiesBuffer;
    std::vector<engine::Ref<Entity>> m_ticking;
    /// The wave second the structure routine last handled; its 1 s wait and the wave clock drift apart.
    int m_lastStructureSecond = -1;
    bool m_removingWithoutKill = false;
    int m_enemiesSpawnedInRun = 0;
    int m_enemiesKilledInRun = 0;
    int m_enemiesRemovedForPerfInRun = 0;
};
