#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/structure_effect.h"
#include "combat/enemies/attack_behavior.h"
#include "combat/enemies/bosses/boss.h"
#include "combat/enemies/bosses/boss_state.h"
#include "combat/enemies/follow_rand_pos_around_player_movement_behavior.h"
#include "combat/enemies/movement_behavior.h"
#include "combat/hit/hit_box.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/structures/structure.h"
#include "core/content/game_data.h"
#include "core/content/monster_settings.h"
#include "core/framework/game_events.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/pickup_base.h"
#include "core/units/unit.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "scenes/game_level/training_ground.h"
#include "tests/support/run_scene_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

constexpr int TOUGH = 100000;
constexpr float START_DISTANCE = 400.0f;
// Inside every keep-away range: a chaser closes in from there, a keep-away enemy backs off.
constexpr float CLOSE_DISTANCE = 150.0f;
constexpr float ATTACK_DISTANCE = 300.0f;
// Long enough for a death clip to end and the dead to go back to their pools.
constexpr int DEATH_FRAMES = 40;
constexpr int WALK_FRAMES = 45;
constexpr float MIN_WALK = 20.0f;
constexpr int MAX_OFFSET_DRAWS = 20;
// Within about eight degrees of the aim.
constexpr float STRAIGHT = 0.99f;

enum class Move { Chase, KeepAway, Circle, Still };
enum class Attack { Contact, Shoot, Charge, Spawn, None };

/// One shipped monster and what its behaviours and record make it do. The drop is what a death yields when
/// every chance roll fails: its materials and the consumable its record makes certain.
struct MonsterCase {
    const char* name;
    UnitKind kind;
    Move move;
    Attack attack;
    int materials;
    DropType certainDrop;
    /// What its attack, or its death, calls into the arena.
    const char* offspring = nullptr;
    int offspringOnDeath = 0;
};

constexpr UnitKind ENEMY = UnitKind::ENEMY;
constexpr UnitKind BOSS = UnitKind::BOSS;
constexpr DropType NONE = DropType::None;
constexpr DropType LEGENDARY = DropType::LegendaryBox;

// Name, how it is spawned, how it moves, how it attacks, materials and certain consumable on death, and what its
// attack or death calls in.
const std::vector<MonsterCase> MONSTERS = {
    {"Chaser", ENEMY, Move::Chase, Attack::Contact, 1, NONE},
    {"Runner", ENEMY, Move::Chase, Attack::Contact, 1, NONE},
    {"Brute", ENEMY, Move::Chase, Attack::Contact, 3, NONE},
    {"Spitter", ENEMY, Move::KeepAway, Attack::Shoot, 2, NONE},
    {"Charger", ENEMY, Move::Chase, Attack::Charge, 2, NONE},
    {"Broodmother", ENEMY, Move::Chase, Attack::Contact, 3, NONE, "Hatchling", 3},
    {"Hatchling", ENEMY, Move::Chase, Attack::Contact, 0, NONE},
    {"Egg", ENEMY, Move::Still, Attack::Spawn, 1, NONE, "Slasher"},
    {"Slasher", ENEMY, Move::Chase, Attack::Contact, 2, NONE},
    {"Mender", ENEMY, Move::Circle, Attack::Contact, 2, NONE},
    {"Warcaller", ENEMY, Move::Circle, Attack::Contact, 2, NONE},
    {"Gnat", ENEMY, Move::Chase, Attack::Shoot, 1, NONE},
    {"Stalker", ENEMY, Move::Chase, Attack::Contact, 2, NONE},
    {"Lamprey", ENEMY, Move::Chase, Attack::Charge, 3, NONE},
    {"Tentacle", ENEMY, Move::Chase, Attack::Contact, 3, NONE},
    {"BlightedTree", ENEMY, Move::Chase, Attack::Contact, 4, NONE},
    {"Tree", UnitKind::NEUTRAL, Move::Still, Attack::None, 3, DropType::Food},
    {"EliteJuggernaut", BOSS, Move::Chase, Attack::Charge, 25, LEGENDARY},
    {"EliteHive", BOSS, Move::Circle, Attack::Spawn, 25, LEGENDARY, "Hatchling"},
    {"EliteSniper", BOSS, Move::KeepAway, Attack::Shoot, 25, LEGENDARY},
    {"Rhino", BOSS, Move::Chase, Attack::Charge, 50, LEGENDARY},
    {"Monk", BOSS, Move::Chase, Attack::Shoot, 50, LEGENDARY},
    {"Predator", BOSS, Move::Chase, Attack::Shoot, 50, LEGENDARY},
};

enum class Act { Shoots, Burns, GrowsFruit, Explodes };

/// A shipped structure effect and what its structure does to an enemy about.
struct StructureCase {
    const char* effect;
    Act act;
};

// The content ships no wandering bot as a structure of its own.
const std::vector<StructureCase> STRUCTURES = {
    {"p_Turret_0", Act::Shoots},
    {"p_Reactor_0", Act::Burns},
    {"p_Garden_0", Act::GrowsFruit},
    {"p_Landmines_0", Act::Explodes},
};

float Cosine(engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector2::Dot(a.Normalized(), b.Normalized());
}

/// Every chance roll fails while it lives; afterwards the engine's draws go on where they were.
class FailingRolls {
public:
    explicit FailingRolls(engine::Engine& engine)
        : m_engine(engine), m_saved(std::make_unique<engine::RandomService>(engine.GetRandom())) {
        auto rolls = std::make_unique<test::ScriptedRandom>();
        rolls->fallback = 1.0f;
        m_engine.SetRandom(std::move(rolls));
    }
    ~FailingRolls() { m_engine.SetRandom(std::move(m_saved)); }
    FailingRolls(const FailingRolls&) = delete;
    FailingRolls& operator=(const FailingRolls&) = delete;

private:
    engine::Engine& m_engine;
    std::unique_ptr<engine::RandomService> m_saved;
};

/// The running arena, quiet and with a player too tough to fall; everything is placed by the spawner.
class ArenaE2ETest : public test::RunSceneTest {
protected:
    ArenaE2ETest() {
        LoadRun();
        QuietArena();
        DisarmPlayer();
        player = GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
        ToughenPlayer(TOUGH);
        strike = &engine.Scenes().GetActiveScene()->CreateObject("PlayerStrike").AddComponent<HitBox>();
        strike->From = *player;
        Spawner().OnEntitySpawn.Add([this](Entity& entity, UnitKind) { made.push_back(&entity); });
        GameEvents::OnEnemySpawnRequested.Add(
            [this](const std::shared_ptr<UnitStats>& stats, engine::Vector2) { requested.push_back(stats); });
    }

    static EntitySpawnerManager& Spawner() { return *GameManager::Instance()->EntitySpawnerManager.Get(); }
    static std::shared_ptr<UnitStats> Record(const char* name) {
        const std::shared_ptr<MonsterSettings> monster = GameData::Instance()->FindMonster(name);
        return monster ? monster->Settings : nullptr;
    }
    engine::Vector2 PlayerAt() const { return player->GetTransform().Position(); }
    engine::Vector2 Beside(float distance) const { return PlayerAt() + engine::Vector2{distance, 0.0f}; }

    /// Queues a request, lets its birth marker play and returns the unit that came of it.
    Unit* SpawnThroughSpawner(UnitKind kind, const std::shared_ptr<UnitStats>& stats, engine::Vector2 at) {
        Spawner().QueueSpawnRequest(kind, at, stats);
        Unit* born = nullptr;
        StepUntil(2.0f, [&] { return (born = Living(kind, stats)) != nullptr; });
        return born;
    }

    static Unit* Living(UnitKind kind, const std::shared_ptr<UnitStats>& stats) {
        EntitySpawnerManager& spawner = Spawner();
        const auto& list = kind == BOSS ? spawner.Bosses : kind == ENEMY ? spawner.Enemies : spawner.Neutrals;
        for (const engine::Ref<Entity>& entry : list) {
            auto* unit = dynamic_cast<Unit*>(entry.Get());
            if (unit && !unit->IsDead && unit->Stats == stats) return unit;
        }
        return nullptr;
    }

    void ExpectMoves(Move move, Unit& unit) {
        const engine::Vector2 offset = CircleOffset(unit);
        // Across its offset, so that heading for its own point and heading at the player part clearly.
        if (offset != engine::Vector2::Zero()) {
            unit.GetTransform().SetPosition(PlayerAt() +
                                            engine::Vector2{-offset.y, offset.x}.Normalized() * START_DISTANCE);
        }
        const engine::Vector2 start = unit.GetTransform().Position();
        Step(WALK_FRAMES);
        const engine::Vector2 walked = unit.GetTransform().Position() - start;
        const float before = engine::Vector2::Distance(start, PlayerAt());
        const float after = engine::Vector2::Distance(unit.GetTransform().Position(), PlayerAt());
        const float atPlayer = Cosine(walked, PlayerAt() - start);
        switch (move) {
            case Move::Chase:
                EXPECT_LT(after, before - MIN_WALK);
                EXPECT_GT(atPlayer, STRAIGHT) << "straight at the player";
                break;
            case Move::KeepAway:
                EXPECT_GT(after, before + MIN_WALK) << "backs off to its range";
                break;
            case Move::Circle:
                EXPECT_GT(walked.Magnitude(), MIN_WALK);
                ASSERT_GT(offset.Magnitude(), MIN_WALK) << "a point beside the player, not on it";
                EXPECT_GT(Cosine(walked, PlayerAt() + offset - start), STRAIGHT) << "straight at its own point";
                EXPECT_LT(atPlayer, STRAIGHT) << "not at the player";
                break;
            case Move::Still:
                EXPECT_LT(walked.Magnitude(), 1.0f);
                break;
        }
    }

    /// The offset of its own point when its movement follows one beside the player; zero otherwise.
    static engine::Vector2 CircleOffset(Unit& unit) {
        // As the unit finds its own movement; a boss's is the one of its phase.
        auto* boss = dynamic_cast<Boss*>(&unit);
        MovementBehavior* movement =
            boss ? boss->CurrentMovementBehavior() : unit.GetSceneObject().GetComponentInChildren<MovementBehavior>();
        auto* circle = dynamic_cast<FollowRandPosAroundPlayerMovementBehavior*>(movement);
        if (circle == nullptr) return engine::Vector2::Zero();
        // The spread lets the point fall on the player; drawn again, a walk to it is told from a walk at the player.
        for (int draw = 0; draw < MAX_OFFSET_DRAWS && circle->Offset().Magnitude() <= 2.0f * MIN_WALK; ++draw)
            circle->Init(unit);
        return circle->Offset();
    }

    /// Hurt, then killed by the player with every roll failing: what it drops, counted by the run service.
    void ExpectHurtKilledAndDrops(const MonsterCase& row, Unit& unit) {
        const int health = unit.CurrentStats.health;
        unit.TakeDamage(1, strike, false, false, "", 1.0f, false);
        EXPECT_EQ(unit.CurrentStats.health, health - 1);
        MainService& service = *MainService::Instance();
        const int dropped = service.MaterialsDropped();
        const size_t consumables = service.ActiveConsumables.size();
        requested.clear();
        {
            FailingRolls rolls(engine);
            unit.TakeDamage(unit.CurrentStats.health, strike, false, false, "", 1.0f, false);
        }
        EXPECT_TRUE(unit.IsDead);
        EXPECT_EQ(service.MaterialsDropped() - dropped, row.materials);
        const size_t consumablesDropped = row.certainDrop == NONE ? 0u : 1u;
        ASSERT_EQ(service.ActiveConsumables.size() - consumables, consumablesDropped);
        if (consumablesDropped) {
            EXPECT_EQ(service.ActiveConsumables.back().Get()->PickupType, row.certainDrop);
        }
        ExpectOffspring(row, row.offspringOnDeath);
    }

    void ExpectAttacks(const MonsterCase& row, Unit& unit) {
        const size_t projectiles = ProjectilesPool::Instance()->LiveCount();
        requested.clear();
        player->CurrentStats.health = TOUGH;
        unit.GetTransform().SetPosition(
            row.attack == Attack::Contact || row.attack == Attack::None ? Beside(10.0f) : Beside(ATTACK_DISTANCE));
        const auto hurtPlayer = [&] { return player->CurrentStats.health < TOUGH; };
        switch (row.attack) {
            case Attack::Contact:
                EXPECT_TRUE(StepUntil(1.0f, hurtPlayer));
                break;
            case Attack::Shoot:
                EXPECT_TRUE(StepUntil(8.0f, [&] { return ProjectilesPool::Instance()->LiveCount() > projectiles; }));
                break;
            case Attack::Charge:
                EXPECT_TRUE(StepUntil(8.0f, [&] { return unit.MoveLocked && unit.BonusSpeed > 0; }));
                break;
            case Attack::Spawn:
                EXPECT_TRUE(StepUntil(8.0f, [&] { return !requested.empty(); }));
                ExpectOffspring(row, static_cast<int>(requested.size()));
                break;
            case Attack::None:
                StepUntil(1.0f, hurtPlayer);
                EXPECT_FALSE(hurtPlayer());
                break;
        }
    }

    void ExpectOffspring(const MonsterCase& row, int count) {
        ASSERT_EQ(requested.size(), static_cast<size_t>(count));
        for (const std::shared_ptr<UnitStats>& stats : requested)
            EXPECT_EQ(stats, Record(row.offspring));
    }

    /// Queues a structure request, lets its marker play and returns the structure that came of it.
    Structure* PlaceThroughSpawner(const std::shared_ptr<StructureEffect>& effect, engine::Vector2 at) {
        Spawner().QueueSpawnRequest(UnitKind::STRUCTURE, at, effect);
        Structure* placed = nullptr;
        StepUntil(2.0f, [&] {
            for (const engine::Ref<Structure>& entry : Spawner().StructuresList) {
                Structure* structure = entry.Get();
                if (structure && !structure->IsDead && structure->Owner == effect->Template) placed = structure;
            }
            return placed != nullptr;
        });
        return placed;
    }

    bool Acts(Act act, Unit& dummy) {
        switch (act) {
            case Act::Shoots:
            case Act::Explodes:
                return StepUntil(2.0f, [&] { return dummy.CurrentStats.health < TOUGH; });
            case Act::Burns:
                return StepUntil(2.0f, [&] { return dummy.IsBurning(); });
            case Act::GrowsFruit: {
                std::vector<engine::Ref<PickupBase>>& ground = MainService::Instance()->ActiveConsumables;
                const size_t before = ground.size();
                return StepUntil(2.0f, [&] { return ground.size() > before; }) &&
                       ground.back().Get()->PickupType == DropType::Food;
            }
        }
        return false;
    }

    FirstPlayerController* player = nullptr;
    HitBox* strike = nullptr;
    /// Objects the spawner has had to make rather than take from a pool.
    std::vector<const Entity*> made;
    std::vector<std::shared_ptr<UnitStats>> requested;
};

TEST_F(ArenaE2ETest, EveryShippedMonsterIsBornMovesAttacksIsHurtDiesAndDropsWhatItsRecordSays) {
    ASSERT_EQ(MONSTERS.size(), GameData::Instance()->AllMonsters.size()) << "every shipped monster has a row";
    for (const MonsterCase& row : MONSTERS) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<UnitStats> stats = Record(row.name);
        ASSERT_NE(stats, nullptr) << "a shipped monster";
        Unit* unit = SpawnThroughSpawner(row.kind, stats, Beside(CLOSE_DISTANCE));
        ASSERT_NE(unit, nullptr);
        EXPECT_LT(engine::Vector2::Distance(unit->GetTransform().Position(), Beside(CLOSE_DISTANCE)), MIN_WALK)
            << "where its birth marker stood";
        ExpectMoves(row.move, *unit);
        ExpectHurtKilledAndDrops(row, *unit);
        Step(DEATH_FRAMES);
        // A second life from the pool, for the attack: an egg's attack ends its life.
        made.clear();
        Unit* again = SpawnThroughSpawner(row.kind, stats, Beside(START_DISTANCE));
        EXPECT_EQ(std::ranges::count(made, again), 0) << "taken from its pool";
        if (again) ExpectAttacks(row, *again);
        Spawner().CleanUpRoom();
        Step(DEATH_FRAMES);
    }
}

TEST_F(ArenaE2ETest, EliteAndBossChangePhaseOnlyOnceTheirHealthFallsPastEachThreshold) {
    for (const char* name : {"EliteJuggernaut", "EliteHive", "EliteSniper", "Rhino", "Monk", "Predator"}) {
        SCOPED_TRACE(name);
        auto* boss = dynamic_cast<Boss*>(SpawnThroughSpawner(BOSS, Record(name), Beside(START_DISTANCE)));
        ASSERT_NE(boss, nullptr);
        for (size_t index = 0; index < boss->States().size(); ++index) {
            const BossState& phase = *boss->States()[index].Get();
            const int threshold = static_cast<int>(phase.HpStart * static_cast<float>(boss->MaxStats.health));
            const auto hurtTo = [&](int health) {
                boss->TakeDamage(boss->CurrentStats.health - health, strike, false, false, "", 1.0f, false);
                // The boss looks at its health once a second.
                Step(65);
            };
            hurtTo(threshold + 1);
            EXPECT_EQ(boss->CurrentStateIndex(), static_cast<int>(index) - 1) << "above phase " << index;
            hurtTo(threshold);
            EXPECT_EQ(boss->CurrentStateIndex(), static_cast<int>(index));
            EXPECT_EQ(boss->Body()->GetSprite(), phase.Look);
            EXPECT_EQ(boss->GetAttackBehavior(), phase.AttackBehavior.Get());
        }
        Spawner().CleanUpRoom();
        Step(DEATH_FRAMES);
    }
}

TEST_F(ArenaE2ETest, EveryShippedStructureIsPlacedByTheSpawnerActsAndLeavesWhenSpentOrCleanedUp) {
    const engine::Vector2 at{700.0f, 700.0f};
    for (const StructureCase& row : STRUCTURES) {
        SCOPED_TRACE(row.effect);
        const std::shared_ptr<StructureEffect> effect = ShippedStructure(row.effect);
        ASSERT_NE(effect, nullptr);
        // A mine goes off as an enemy steps off it.
        const bool mine = row.act == Act::Explodes;
        Unit* dummy = TrainingGround::PlaceDummy(mine ? at : at + engine::Vector2{150.0f, 0.0f}, TOUGH);
        ASSERT_NE(dummy, nullptr);
        Structure* structure = PlaceThroughSpawner(effect, at);
        ASSERT_NE(structure, nullptr);
        if (mine) {
            Step(5);
            EXPECT_EQ(dummy->CurrentStats.health, TOUGH) << "not while it stands on the mine";
            dummy->GetTransform().SetPosition(at + engine::Vector2{60.0f, 0.0f});
        }
        EXPECT_TRUE(Acts(row.act, *dummy));
        EXPECT_EQ(structure->IsDead, mine) << "only a mine is spent by acting";
        Spawner().CleanUpRoom();
        Step(DEATH_FRAMES);
        EXPECT_TRUE(structure->IsDead);
        EXPECT_TRUE(Spawner().StructuresList.empty());
        ASSERT_EQ(Spawner().StructurePools[effect->Template].size(), 1u) << "back in its pool";
        EXPECT_EQ(Spawner().StructurePools[effect->Template].front().Get(), structure);
    }
}

}  // namespace
