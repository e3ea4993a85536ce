/*
 * Tests the manager that shows pooled particles and hit animations when units are hit, healed,
 * boosted or slowed, or when gold is picked up. Instances live in a separate effect scene: a
 * request takes one from its template's queue or makes a new one, and an instance that stops goes
 * back to that queue. LiveCount follows those still playing and QueuedCount those waiting, so most
 * tests trigger effects, step until they have stopped and compare the two with the number of roots
 * in the scene.
 */
#include "combat/particles/effect_pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/particles/particle_event.h"
#include "core/framework/game_events.h"
#include "core/run/game_manager.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "tests/core/units/unit_fixture.h"

namespace {

// Every pooled effect has stopped well within this many frames.
constexpr int UNTIL_STOPPED = 45;
// The size of a hit spark's first burst at scale 1.
constexpr int HIT_BURST = 12;

class EffectPoolManagerTest : public test::UnitTest {
protected:
    EffectPoolManagerTest() {
        Create("GameManager").AddComponent<GameManager>();
        pool = &Create("EffectPoolManager").AddComponent<EffectPoolManager>();
        // The manager is given its templates before it runs its first frame in the step below.
        EffectTemplates::Configure(*pool);
        Step();  // the manager's first frame
    }

    /// A hit report of `damage` at `scale` on `unit`, pushed along +x.
    void Hit(Unit& unit, int damage = 1, float scale = 1.0f, engine::Vector2 direction = {1.0f, 0.0f}) {
        // Calls the manager's handler directly, so a test can choose damage, direction and scale
        // without the unit losing health.
        pool->OnUnitTookDamage(unit, damage, direction, 0.0f, false, false, false, false, scale, DamageKind::NORMAL);
    }
    engine::Scene* EffectScene() const {
        return engine::SceneManager::Get().GetSceneByName(EffectPoolManager::CACHE_SCENE);
    }
    // The effect scene may not exist yet, which counts as no instances.
    size_t Instances() const { return EffectScene() ? EffectScene()->RootCount() : 0; }
    // Neither the scene nor the index is checked here, so a test should first make sure that the
    // instance exists.
    ParticleEvent& Instance(size_t index) const { return *EffectScene()->Root(index).GetComponent<ParticleEvent>(); }
    static int FirstBurst(const ParticleEvent& instance) {
        return instance.ParticleSystem->Settings().bursts.front().minCount;
    }

    EffectPoolManager* pool = nullptr;
};

TEST_F(EffectPoolManagerTest, InstancesAreMadeInTheEffectSceneAndReusedPerTemplate) {
    Unit& unit = MakeUnit();
    Hit(unit);
    Hit(unit);
    EXPECT_EQ(pool->LiveCount(), 2);
    ASSERT_EQ(Instances(), 2u);
    EXPECT_EQ(Instance(0).Template(), EffectTemplates::HIT_PARTICLES);

    Step(UNTIL_STOPPED);
    EXPECT_EQ(pool->LiveCount(), 0);
    EXPECT_EQ(pool->QueuedCount(EffectTemplates::HIT_PARTICLES), 2u) << "stopped instances wait in their queue";

    Hit(unit);
    GameEvents::RaiseEnemyHealed(unit);
    // Two sparks were waiting. The hit takes one of them and the heal adds a third instance, which
    // leaves one queued and two playing.
    EXPECT_EQ(Instances(), 3u) << "a hit reuses a queued spark; a heal needs its own template";
    EXPECT_EQ(pool->QueuedCount(EffectTemplates::HIT_PARTICLES), 1u);
    EXPECT_EQ(pool->LiveCount(), 2);
}

TEST_F(EffectPoolManagerTest, NoMoreThanAHundredPlayAtOnce) {
    Unit& unit = MakeUnit();
    // No frame is stepped between the hits, so none of the effects can stop and free its place.
    for (int i = 0; i < EffectPoolManager::MAX_LIVE_PARTICLES; ++i)
        Hit(unit);
    ASSERT_EQ(pool->LiveCount(), EffectPoolManager::MAX_LIVE_PARTICLES);

    // The hit over the limit is dropped: it neither replaces a playing effect nor makes an
    // instance to wait.
    Hit(unit);
    EXPECT_EQ(pool->LiveCount(), EffectPoolManager::MAX_LIVE_PARTICLES);
    EXPECT_EQ(Instances(), 100u) << "the 101st shows nothing";

    Step(UNTIL_STOPPED);
    EXPECT_EQ(pool->LiveCount(), 0);
    Hit(unit);
    EXPECT_EQ(pool->LiveCount(), 1) << "room again once they stop";
}

TEST_F(EffectPoolManagerTest, ADodgedOrAbsorbedHitShowsNothing) {
    Unit& unit = MakeUnit();
    Hit(unit, 0);
    Hit(unit, -3);
    // Here the damage is real but the scale is 0, which alone is enough to suppress the effect.
    Hit(unit, 5, 0.0f);
    EXPECT_EQ(pool->LiveCount(), 0);
    EXPECT_EQ(Instances(), 0u);
}

TEST_F(EffectPoolManagerTest, TheFirstBurstScalesWithTheHitFromItsAuthoredCount) {
    Unit& unit = MakeUnit();
    // A tenth of 12 is 1.2, which gives a burst of 1.
    Hit(unit, 1, 0.1f);
    // This reference stays good for the whole test, because each hit comes after the last has
    // stopped and so reuses the same instance.
    ParticleEvent& spark = Instance(0);
    EXPECT_EQ(FirstBurst(spark), 1) << "a burning tick's tenth, at least one";
    Step(UNTIL_STOPPED);
    Hit(unit, 1, 0.5f);
    EXPECT_EQ(FirstBurst(spark), HIT_BURST / 2);
    Step(UNTIL_STOPPED);
    // Scaling has to start from the authored 12 each time. Scaling the burst left by the previous
    // hit would give 6 here.
    Hit(unit, 1, 1.0f);
    EXPECT_EQ(FirstBurst(spark), HIT_BURST) << "a reused instance is not left with a smaller burst";
    // The step lets the burst go off, so the particles really emitted can be compared with the
    // setting.
    Step();
    EXPECT_EQ(static_cast<int>(spark.ParticleSystem->ParticleCount()), HIT_BURST);
}

TEST_F(EffectPoolManagerTest, SparksSitAQuarterBodyAlongTheHitAndFaceAgainstIt) {
    Unit& unit = MakeUnit("Unit", {100.0f, 50.0f});
    Hit(unit, 1, 1.0f, {0.0f, 1.0f});
    engine::Transform& placement = Instance(0).GetTransform();
    // The body texture is 56 pixels wide.
    EXPECT_EQ(placement.Position(), (engine::Vector2{100.0f, 64.0f}));
    EXPECT_FLOAT_EQ(placement.Rotation(), -90.0f);
}

TEST_F(EffectPoolManagerTest, AUnitsOwnDamageReportShowsTheSparks) {
    Unit& unit = MakeUnit();
    // This goes through the unit's own damage event, which shows that the manager is listening to
    // it.
    unit.TakeDamage(3, nullptr, false, false, {}, 1.0f, false);
    EXPECT_EQ(pool->LiveCount(), 1);
    unit.OnBurningTimerTimeout();
    EXPECT_EQ(pool->LiveCount(), 1) << "no fire, no tick";
}

TEST_F(EffectPoolManagerTest, AnInstanceStoppingAfterItsQueueWasEmptiedIsDropped) {
    Unit& unit = MakeUnit();
    // Both ways of emptying the queues are tried while an effect is playing. A new wave leaves it
    // in the live count, whereas ClearCache sets the count to 0 at once.
    for (bool clearCache : {false, true}) {
        SCOPED_TRACE(clearCache ? "ClearCache" : "a new wave");
        Hit(unit);
        Step(2);
        ASSERT_EQ(Instances(), 1u);
        if (clearCache) {
            pool->ClearCache();
            EXPECT_EQ(pool->LiveCount(), 0);
        } else {
            pool->SetCleanUpState(false);
            EXPECT_EQ(pool->LiveCount(), 1) << "it still plays";
        }
        // The effect now stops without a queue to return to, so it has to be destroyed instead of
        // being stored.
        Step(UNTIL_STOPPED);
        EXPECT_EQ(Instances(), 0u);
        EXPECT_EQ(pool->QueuedCount(EffectTemplates::HIT_PARTICLES), 0u);
        EXPECT_EQ(pool->LiveCount(), 0);
        // After ClearCache the late stop must not be subtracted again: a count of -1 would make
        // this hit read 0.
        Hit(unit);
        EXPECT_EQ(pool->LiveCount(), 1) << "the count stays right";
        Step(UNTIL_STOPPED);
        ASSERT_EQ(pool->QueuedCount(EffectTemplates::HIT_PARTICLES), 1u);
        // This time the instance is idle in its queue, so it goes as well. The next pass therefore
        // starts with an empty effect scene.
        pool->SetCleanUpState(false);
        Step();
        EXPECT_EQ(Instances(), 0u) << "idle instances go with their queue";
    }
}

TEST_F(EffectPoolManagerTest, GoldPickedUpWhileCleaningUpShowsNothing) {
    pool->SetCleanUpState(true);
    pool->OnGoldPickedUp({10.0f, 0.0f});
    EXPECT_EQ(pool->LiveCount(), 0);
    pool->SetCleanUpState(false);
    // The same pickup shows its particles once cleaning up is over, at the place where the gold
    // lay.
    pool->OnGoldPickedUp({10.0f, 0.0f});
    EXPECT_EQ(pool->LiveCount(), 1);
    EXPECT_EQ(Instance(0).Template(), EffectTemplates::GOLD_PICK_UP_PARTICLES);
    EXPECT_EQ(Instance(0).GetTransform().Position(), (engine::Vector2{10.0f, 0.0f}));
}

TEST_F(EffectPoolManagerTest, EnemyEventsShowTheirParticlesUntilTheManagerIsGone) {
    struct Case {
        void (*raise)(Unit&);
        const char* templatePath;
    };
    const Case cases[] = {
        {GameEvents::RaiseEnemyHealed, EffectTemplates::HEAL_PARTICLES},
        {GameEvents::RaiseEnemyBoosted, EffectTemplates::STATS_BOOST_PARTICLES},
        {GameEvents::RaiseUnitSlowed, EffectTemplates::SPEED_REMOVE_PARTICLES},
    };
    Unit& unit = MakeUnit("Unit", {-30.0f, 20.0f});
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].templatePath);
        cases[i].raise(unit);
        // A different template each time means nothing can be reused, so the newest instance is
        // the one at index i.
        ASSERT_EQ(Instances(), i + 1);
        EXPECT_EQ(Instance(i).Template(), cases[i].templatePath);
        EXPECT_EQ(Instance(i).GetTransform().Position(), unit.GetTransform().Position());
    }
    // The count is compared before and after, so listeners that do not belong to the manager make
    // no difference.
    const size_t listeners =
        GameEvents::OnEnemyHealed.Count() + GameEvents::OnEnemyBoosted.Count() + GameEvents::OnUnitSlowed.Count();
    engine::Destroy(pool->GetSceneObject());
    // The step carries out the destruction, after which the manager's one listener on each of the
    // three events must be gone.
    Step();
    EXPECT_EQ(GameEvents::OnEnemyHealed.Count() + GameEvents::OnEnemyBoosted.Count() + GameEvents::OnUnitSlowed.Count(),
              listeners - 3);
}

TEST_F(EffectPoolManagerTest, HitAnimationsTakeTurnsAndPlayWithTheHitsSize) {
    std::vector<engine::Animator*> animators;
    pool->GetSceneObject().GetComponentsInChildren(animators, true);
    ASSERT_EQ(animators.size(), EffectPoolManager::HIT_ANIMATOR_COUNT);
    Unit& unit = MakeUnit();

    // The scripted 0.5 is above the hit's scale of 0.4, so no animation plays.
    Script({0.5f});
    random->integers = {-1, 0};
    Hit(unit, 1, 0.4f);
    Step();
    EXPECT_EQ(animators[0]->CurrentStateName(), "Empty") << "a roll above the size plays no animation";

    // The loop runs once more than there are animators, and x records the number of the hit, so
    // each animator's position tells which hit used it last.
    for (size_t i = 0; i <= EffectPoolManager::HIT_ANIMATOR_COUNT; ++i) {
        unit.GetTransform().SetPosition({static_cast<float>(i), 0.0f});
        Script({0.0f});
        random->integers = {-1, -1};
        Hit(unit, 1, 1.0f, {0.0f, 0.0f});
    }
    Step(2);  // into the state, then its first clip event
    EXPECT_EQ(animators[1]->CurrentStateName(), "Hit");
    EXPECT_NE(animators[1]->GetSceneObject().GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    // Hit 1 landed on animator 1, so the hit refused above did not use up a turn.
    EXPECT_FLOAT_EQ(animators[1]->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(animators[0]->GetTransform().Position().x, 25.0f) << "the 26th hit goes back to the first";
    EXPECT_FLOAT_EQ(animators[0]->GetTransform().Rotation(), 135.0f);
    Step(UNTIL_STOPPED);
    // Once the clip is over the state goes back to Empty and the sprite is cleared, so no last
    // frame stays on screen.
    EXPECT_EQ(animators[1]->CurrentStateName(), "Empty");
    EXPECT_EQ(animators[1]->GetSceneObject().GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
}

}  // namespace
