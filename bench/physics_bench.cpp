/*
 * Measures the cost of a physics step on a seeded crowd of 300 units and 1,000 projectiles. The
 * crowd is built once before the timed loop, which then steps the physics world directly instead
 * of running whole engine frames. Hits are counted by components during the steps and summed after
 * the loop, as a sign of how much contact work the figure covers.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr int UNITS = 300;
constexpr int PROJECTILES = 1000;
constexpr float ARENA_HALF_EXTENT = 1000.0f;
constexpr float UNIT_SPEED = 150.0f;
// At 60 steps a second a leg of 120 steps lasts 2 seconds, so a projectile flies 1,200 units out
// and the same way back.
constexpr float PROJECTILE_SPEED = 600.0f;
// Everything turns back this often, so the crowd stays in the arena however long the benchmark runs.
constexpr int STEPS_PER_LEG = 120;
constexpr int UNIT_LAYER = 8;
constexpr int PROJECTILE_LAYER = 9;

/// Counts the projectiles that reach a unit's hurt box, as a hurt box hands hits to its unit.
class HitCounter final : public engine::Component {
public:
    // Called once as an overlap begins, so a projectile that takes several steps to cross adds one
    // hit, and another if it comes back.
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
    int hits = 0;
};

/// An arena of dynamic units (solid body, trigger hurt box on a child) and kinematic trigger projectiles that
/// fly through them; projectiles ignore each other, as the game's layers have them.
class Crowd {
public:
    Crowd() : m_scene(m_engine.Scenes().CreateScene("Bench")) {
        m_engine.GetTime().fixedDeltaTime = 1.0f / 60.0f;
        engine::LayerMask::SetLayerName(UNIT_LAYER, "Units");
        engine::LayerMask::SetLayerName(PROJECTILE_LAYER, "Projectiles");
        // Keeps up to 499,500 projectile pairs (1,000 x 999 / 2) out of the contact work.
        engine::Physics2D::IgnoreLayerCollision(PROJECTILE_LAYER, PROJECTILE_LAYER);
        // The fixed seed repeats the same crowd from run to run. All draws share this generator,
        // so adding or moving one changes those after it.
        std::mt19937 random(42u);
        for (int i = 0; i < UNITS; ++i)
            AddUnit(random, i);
        for (int i = 0; i < PROJECTILES; ++i)
            AddProjectile(random, i);
    }

    engine::PhysicsWorld& World() { return engine::Physics2D::World(); }

    void TurnBack() {
        for (const engine::Ref<engine::Rigidbody2D>& ref : m_bodies) {
            // Negates the present velocity, not the starting one, so a unit knocked off its course
            // turns back from where it is heading now.
            if (engine::Rigidbody2D* body = ref.Get()) body->SetVelocity(-body->Velocity());
        }
    }

    int Hits() const {
        int hits = 0;
        for (const engine::Ref<HitCounter>& ref : m_counters)
            hits += ref ? ref->hits : 0;
        return hits;
    }

private:
    static engine::Vector2 RandomPoint(std::mt19937& random) {
        std::uniform_real_distribution<float> axis(-ARENA_HALF_EXTENT, ARENA_HALF_EXTENT);
        // Braces evaluate from left to right, so x is drawn before y whatever the compiler;
        // function arguments would not promise that.
        return {axis(random), axis(random)};
    }
    static engine::Vector2 RandomVelocity(std::mt19937& random, float speed) {
        std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
        float a = angle(random);
        return {std::cos(a) * speed, std::sin(a) * speed};
    }

    void AddUnit(std::mt19937& random, int index) {
        engine::SceneObject& unit = m_scene.CreateObject("Unit" + std::to_string(index));
        unit.SetLayer(UNIT_LAYER);
        unit.GetTransform().SetPosition(RandomPoint(random));
        auto& body = unit.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::DYNAMIC);
        body.SetFixedRotation(true);
        body.SetVelocity(RandomVelocity(random, UNIT_SPEED));
        unit.AddComponent<engine::CircleCollider2D>(20.0f);
        engine::SceneObject& hurtBox = unit.CreateChild("HurtBox");
        hurtBox.SetLayer(UNIT_LAYER);
        // Reaches 4 units beyond the solid body's radius of 20, and as a trigger it reports
        // overlaps without pushing anything.
        hurtBox.AddComponent<engine::CircleCollider2D>(24.0f).SetTrigger(true);
        m_counters.emplace_back(hurtBox.AddComponent<HitCounter>());
        m_bodies.emplace_back(body);
    }

    void AddProjectile(std::mt19937& random, int index) {
        engine::SceneObject& projectile = m_scene.CreateObject("Projectile" + std::to_string(index));
        projectile.SetLayer(PROJECTILE_LAYER);
        projectile.GetTransform().SetPosition(RandomPoint(random));
        // A kinematic body keeps its velocity through contacts, so projectiles fly straight until
        // TurnBack.
        auto& body = projectile.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::KINEMATIC);
        body.SetVelocity(RandomVelocity(random, PROJECTILE_SPEED));
        projectile.AddComponent<engine::CircleCollider2D>(6.0f).SetTrigger(true);
        m_bodies.emplace_back(body);
    }

    // Declared before m_scene, which the constructor binds to a scene made by this engine; members
    // are initialised in the order of declaration.
    engine::Engine m_engine{7u};
    engine::Scene& m_scene;
    std::vector<engine::Ref<engine::Rigidbody2D>> m_bodies;
    std::vector<engine::Ref<HitCounter>> m_counters;
};

/// One physics step: transforms to bodies, the Box2D step, bodies back, and the delivery of the reports.
void BM_PhysicsStepOfACrowd(benchmark::State& state) {
    // The library may call this function several times with different iteration counts. A new
    // crowd gives each call the same start, and building it here keeps that work out of the
    // timing.
    Crowd crowd;
    engine::PhysicsWorld& world = crowd.World();
    int steps = 0;
    for (auto _ : state) {
        world.FixedStep();
        // Turns at steps 120, 240 and so on. The turn is timed too, but its cost is spread over
        // the whole leg.
        if (++steps % STEPS_PER_LEG == 0) crowd.TurnBack();
    }
    state.counters["hits_per_step"] = benchmark::Counter(static_cast<double>(crowd.Hits()) / steps);
}
BENCHMARK(BM_PhysicsStepOfACrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
