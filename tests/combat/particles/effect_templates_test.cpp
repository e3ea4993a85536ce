/*
 * Makes each effect template and checks the behaviour that the code using it relies on. Pooled
 * effects must wait to be played, give a single burst and report their stop once within a short
 * time, while the fire must keep burning until it is told to stop.
 */
#include "scenes/game_level/effect_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/burning/burning_particles.h"
#include "combat/particles/particle_event.h"
#include "engine/core/engine.h"
#include "engine/io/resources.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace {

// The longest a pooled effect may show, in frames of 1/60 s.
constexpr int LONGEST_EFFECT_FRAMES = 36;

class EffectTemplatesTest : public test::EngineTest {
protected:
    EffectTemplatesTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        // Instantiate looks templates up by path, so they have to be registered before a test asks
        // for one.
        EffectTemplates::Register(engine.Templates());
    }
};

TEST_F(EffectTemplatesTest, EveryPooledEffectIsOneBurstThatReportsItsStopQuickly) {
    for (const char* path :
         {EffectTemplates::HIT_PARTICLES, EffectTemplates::SPEED_REMOVE_PARTICLES, EffectTemplates::HEAL_PARTICLES,
          EffectTemplates::GOLD_PICK_UP_PARTICLES, EffectTemplates::STATS_BOOST_PARTICLES}) {
        SCOPED_TRACE(path);
        engine::SceneObject* made = engine::Instantiate(path);
        ASSERT_NE(made, nullptr);
        ParticleEvent* report = made->GetComponent<ParticleEvent>();
        ASSERT_NE(report, nullptr);
        engine::ParticleSystem& system = *report->ParticleSystem.Get();
        EXPECT_FALSE(system.IsPlaying()) << "pooled effects wait to be played";
        ASSERT_EQ(system.Settings().bursts.size(), 1u);
        EXPECT_NE(system.Settings().sprite, nullptr);
        int stops = 0;
        // The callback holds a reference to this pass's counter, so the stop has to arrive before
        // the pass ends.
        report->onParticleStoped = [&](ParticleEvent&) { ++stops; };

        system.Play();
        Step(2);
        EXPECT_GT(system.ParticleCount(), 0u);
        // Together with the two frames above this makes up the full 36.
        Step(LONGEST_EFFECT_FRAMES - 2);

        EXPECT_EQ(stops, 1);
    }
}

TEST_F(EffectTemplatesTest, TheFireBurnsUntilToldAndStartsWithoutSpreading) {
    engine::SceneObject* made = engine::Instantiate(EffectTemplates::BURNING_PARTICLES);
    ASSERT_NE(made, nullptr);
    BurningParticles* fire = made->GetComponent<BurningParticles>();
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->IsSpreading());
    EXPECT_TRUE(fire->Collider->IsTrigger());
    fire->StartEmitting();
    // At 1/60 s a frame this is two seconds, far longer than a pooled burst may last.
    Step(120);
    EXPECT_TRUE(fire->Particle->IsEmitting());
    EXPECT_GT(fire->Particle->ParticleCount(), 0u);
    fire->StopEmitting();
    // Particles already in the air need time to fade after emission ends, so the system gets the
    // same 36 frames to finish.
    Step(LONGEST_EFFECT_FRAMES);
    EXPECT_FALSE(fire->Particle->IsPlaying());
}

}  // namespace
