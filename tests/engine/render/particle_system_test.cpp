#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace {

/// A hit-spark like system: one burst, particles of half a second, not looping.
class ParticleSystemTest : public test::EngineTest {
protected:
    ParticleSystemTest() : object(Create("Sparks")) {
        object.SetActive(false);
        particles = &object.AddComponent<engine::ParticleSystem>();
        engine::ParticleSettings& settings = particles->Settings();
        settings.duration = 0.1f;
        settings.lifetimeMin = settings.lifetimeMax = 0.5f;
        settings.bursts = {{0.0f, 12, 12}};
        particles->Stopped().Add([this](engine::ParticleSystem&) { ++stops; });
    }

    engine::SceneObject& object;
    engine::ParticleSystem* particles = nullptr;
    int stops = 0;
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountWhenTheirTimeComes) {
    struct Case {
        std::vector<engine::ParticleBurst> bursts;
        int frames;
        size_t min;
        size_t max;
    };
    for (const Case& c :
         {Case{{{0.0f, 12, 12}}, 1, 12, 12}, Case{{{0.0f, 3, 7}}, 1, 3, 7}, Case{{{0.0f, 5, 5}, {0.2f, 4, 4}}, 6, 5, 5},
          Case{{{0.0f, 5, 5}, {0.2f, 4, 4}}, 13, 9, 9}, Case{{{0.0f, 0, 0}}, 1, 0, 0}}) {
        object.SetActive(false);
        particles->Settings().duration = 1.0f;
        particles->Settings().bursts = c.bursts;
        object.SetActive(true);
        Step(c.frames);
        EXPECT_GE(particles->ParticleCount(), c.min);
        EXPECT_LE(particles->ParticleCount(), c.max);
    }
}

TEST_F(ParticleSystemTest, ReportsStoppedOnceWhenTheLastParticleHasDiedAndAgainAfterAReplay) {
    object.SetActive(true);
    Step(29);
    EXPECT_EQ(particles->ParticleCount(), 12u);
    EXPECT_EQ(stops, 0);
    Step(2);
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(particles->IsPlaying());
    Step(30);
    EXPECT_EQ(stops, 1);
    particles->Play();
    Step(40);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, ALoopingSystemStopsOnlyWhenToldAndAClearingStopReportsAtOnce) {
    particles->Settings().looping = true;
    object.SetActive(true);
    Step(120);
    EXPECT_EQ(stops, 0);
    EXPECT_GT(particles->ParticleCount(), 0u);
    particles->Stop(true);
    Step();
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, DeactivationClearsWithoutAReport) {
    object.SetActive(true);
    Step();
    object.SetActive(false);
    EXPECT_EQ(particles->ParticleCount(), 0u);
    Step(40);
    EXPECT_EQ(stops, 0);
}

TEST_F(ParticleSystemTest, SteadyEmissionFollowsTheRateAndTheCap) {
    engine::ParticleSettings& settings = particles->Settings();
    settings.bursts.clear();
    settings.duration = 1.0f;
    settings.lifetimeMin = settings.lifetimeMax = 10.0f;
    settings.rateOverTime = 30.0f;
    object.SetActive(true);
    Step(60);
    EXPECT_NEAR(static_cast<double>(particles->ParticleCount()), 30.0, 1.0);
    object.SetActive(false);
    settings.rateOverTime = 1000.0f;
    settings.maxParticles = 50;
    object.SetActive(true);
    Step(60);
    EXPECT_EQ(particles->ParticleCount(), 50u);
}

TEST_F(ParticleSystemTest, ParticlesTakeTheStartColourAtBirthAndFadeOverTheirLifetime) {
    engine::ParticleSettings& settings = particles->Settings();
    settings.startColor = engine::Colors::RED;
    settings.colorOverLifetimeEnd = engine::Colors::WHITE.WithAlpha(0.0f);
    settings.endSizeFactor = 0.0f;
    settings.sizeMin = settings.sizeMax = 10.0f;
    object.SetActive(true);
    Step(15);  // a quarter second: half of the lifetime
    particles->SetStartColor(engine::Colors::BLACK);
    const engine::ParticleSystem::Particle& particle = particles->Particles().front();
    EXPECT_FLOAT_EQ(particle.color.r, 1.0f);
    EXPECT_FLOAT_EQ(particle.color.g, 0.0f);
    EXPECT_NEAR(particle.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(particle.size, 5.0f, 0.2f);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithinTheArcAroundTheSystemsFacing) {
    engine::ParticleSettings& settings = particles->Settings();
    settings.arc = 20.0f;
    settings.speedMin = settings.speedMax = 60.0f;
    object.GetTransform().SetPosition({100.0f, 0.0f});
    object.GetTransform().SetRotation(90.0f);
    object.SetActive(true);
    Step(6);
    for (const engine::ParticleSystem::Particle& particle : particles->Particles()) {
        EXPECT_GT(particle.velocity.y, 59.0f * 0.98f);
        EXPECT_LT(std::abs(particle.velocity.x), 60.0f * 0.18f);
        EXPECT_GT(particle.position.y, 4.0f);
        EXPECT_NEAR(particle.position.x, 100.0f, 2.0f);
    }
}

}  // namespace
