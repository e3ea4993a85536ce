/*
 * Follows a pickup through its life: it scatters to a push-back point, waits out a delay, flies to
 * an attractor or fixed point with growing speed, and is collected. Time moves only through Tick
 * or Step, with a probe calling the pickup's OnUpdate once per frame. InitData starts a new life,
 * and several tests then clear the scatter and the delay to begin directly with the flight.
 * Collection is observed through the OnPickup event and the global heal event, which fill counters
 * in the fixture.
 */
#include "core/run/pickup_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/game_layers.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/pickup_templates.h"
#include "tests/core/run/run_fixture.h"
#include "tests/support/probe.h"

namespace {

/// One pickup from its template at the origin, freshly dropped, ticked once a frame of 1/40 s (1.5 ticks) by a
/// probe; heals of the local player are recorded.
class PickupBaseTest : public test::RunTest {
protected:
    // At 60 ticks a second one such frame is 1.5 ticks, so delays end between whole ticks and
    // rounding mistakes show up.
    static constexpr float FRAME_40 = 1.0f / 40.0f;

    PickupBaseTest() {
        GameLayers::Setup();
        PickupTemplates::Register(engine.Templates());
        pickup = engine::Instantiate(PickupTemplates::PICK)->GetComponent<PickupBase>();
        pickup->InitData();
        pickup->PushBackDestination = {100.0f, 0.0f};
        // Collecting clears the sprite, so it needs one beforehand for that to be visible.
        pickup->PickupSprite->SetSprite(engine::SpriteLibrary::Load("shapes/material"));
        auto& ticker = Create("Ticker").AddComponent<test::Probe>(journal, "Ticker");
        // The expected distances assume exactly one OnUpdate per frame; a second caller would
        // double every step.
        ticker.onUpdate = [this] { pickup->OnUpdate(); };
        GameEvents::OnPlayerHeal.Add([this](int amount, bool) { heals.push_back(amount); });
        pickup->OnPickup.Add([this](PickupBase&) { ++collected; });
    }

    engine::Vector2 Position() const { return pickup->GetTransform().Position(); }
    void Tick(int frames = 1) { Step(frames, FRAME_40); }

    PickupBase* pickup = nullptr;
    std::vector<std::string> journal;
    std::vector<int> heals;
    int collected = 0;
};

TEST_F(PickupBaseTest, APickupScattersThenWaitsItsDelayBeforeFlyingToItsAttractor) {
    engine::SceneObject& attractor = Create("Attractor");
    attractor.GetTransform().SetPosition({-300.0f, 0.0f});
    pickup->AttractedBy = attractor.GetTransform();
    ASSERT_FALSE(pickup->PickupCollider->IsEnabled()) << "nothing collects it on the way out";

    float lastX = 0.0f;
    // The limit of 100 frames turns a scatter that never ends into a failed assertion below rather
    // than a hang.
    for (int frame = 0; pickup->PushBack && frame < 100; ++frame) {
        Tick();
        // PushBack is read again after the tick, because the frame that ends the scatter also
        // switches the collider on.
        if (pickup->PushBack) {
            EXPECT_GT(Position().x, lastX) << "still scattering away from the attractor";
            EXPECT_FALSE(pickup->PickupCollider->IsEnabled());
        }
        lastX = Position().x;
    }
    ASSERT_FALSE(pickup->PushBack);
    // The scatter counts as finished near its destination at x = 100, not exactly on it, so the
    // resting place is recorded rather than assumed.
    EXPECT_GT(Position().x, 80.0f);
    const engine::Vector2 rest = Position();
    EXPECT_TRUE(pickup->PickupCollider->IsEnabled()) << "collectable once the delay starts";
    // 10 ticks at 1.5 a frame: the frame that ended the scatter and 6 more.
    Tick(6);
    // Seven frames make 10.5 ticks, which uses up the delay, but movement starts only with the
    // next frame.
    EXPECT_EQ(Position(), rest);
    EXPECT_FLOAT_EQ(pickup->AttractSpeed, PickupBase::INITIAL_ATTRACT_SPEED);
    Tick();
    // The first step uses the speed from before that frame's acceleration: 500 / 40 = 12.5 units.
    EXPECT_NEAR(Position().x, rest.x - 500.0f * FRAME_40, 0.01f);
    Tick();
    // 1200 units per second more for every second of flight: 30 in a frame of 1/40 s.
    EXPECT_NEAR(Position().x, rest.x - (500.0f + 530.0f) * FRAME_40, 0.01f);
}

TEST_F(PickupBaseTest, AFlightToAFixedPointAcceleratesAndCollectsWithinThirtyUnits) {
    pickup->PushBack = false;
    pickup->PickupDelayTicks = 0.0f;
    pickup->AttractePos = {200.0f, 0.0f};
    // Steps of 12.5, 13.25, 14, ... at 1/40 s: 158.75 after ten frames, 178.75 after eleven.
    Tick(10);
    // Ten steps add up to 10 × 12.5 + 45 × 0.75 = 158.75, leaving 41.25 units to go. The eleventh
    // step is 20 units and leaves 21.25, so the distance is checked after moving and the pickup is
    // collected in that same frame.
    EXPECT_NEAR(Position().x, 158.75f, 0.01f);
    EXPECT_EQ(collected, 0);
    EXPECT_FLOAT_EQ(pickup->AttractSpeed, 500.0f + 10 * PickupBase::ATTRACT_ACCELERATION * FRAME_40);
    Tick();
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(pickup->IsCollected());
    EXPECT_FALSE(pickup->PickupCollider->IsEnabled());
    EXPECT_EQ(pickup->PickupSprite->GetSprite(), nullptr);
}

TEST_F(PickupBaseTest, AnAttractorThatIsGoneCountsAsNone) {
    pickup->PushBack = false;
    pickup->PickupDelayTicks = 0.0f;
    engine::SceneObject& attractor = Create("Attractor");
    attractor.GetTransform().SetPosition({300.0f, 0.0f});
    // The pickup keeps this reference after the object is destroyed, so each update has to notice
    // that the target is gone. The speed must not build up meanwhile, or the later flight would
    // start too fast.
    pickup->AttractedBy = attractor.GetTransform();
    engine::DestroyImmediate(attractor);
    Tick(3);
    EXPECT_EQ(Position(), engine::Vector2::Zero()) << "it rests";
    EXPECT_FLOAT_EQ(pickup->AttractSpeed, PickupBase::INITIAL_ATTRACT_SPEED);

    pickup->AttractePos = {0.0f, 100.0f};
    Tick();
    EXPECT_NEAR(Position().y, 12.5f, 0.01f) << "or flies to its fixed point";
}

TEST_F(PickupBaseTest, APickupIsCollectedOnceUntilItIsDroppedAgain) {
    pickup->Pickup();
    pickup->Pickup();
    EXPECT_EQ(collected, 1);
    // InitData is what makes a collected pickup collectable again; until then a repeated Pickup
    // does nothing.
    pickup->InitData();
    EXPECT_FALSE(pickup->IsCollected());
    pickup->Pickup();
    EXPECT_EQ(collected, 2);
}

TEST_F(PickupBaseTest, AHandlerThatDropsThePickupAgainLeavesItOnAndTheKindCollectedStillCounts) {
    pickup->PickupType = DropType::LegendaryBox;
    // The handler reuses the pickup while Pickup is still running. So Pickup has to clear the
    // sprite before raising the event, and has to remember the old kind for the heal; otherwise
    // the new sprite would vanish and Gold would heal nothing.
    pickup->OnPickup.Add([](PickupBase& same) {
        same.InitData();
        same.PickupType = DropType::Gold;
        same.PickupSprite->SetSprite(engine::SpriteLibrary::Load("shapes/material"));
    });
    pickup->Pickup();
    EXPECT_NE(pickup->PickupSprite->GetSprite(), nullptr);
    EXPECT_FALSE(pickup->IsCollected());
    EXPECT_EQ(heals, (std::vector<int>{100})) << "the legendary box it was heals";
}

TEST_F(PickupBaseTest, FoodAndBoxesHealTheLocalPlayerByTheirAmountAndConsumableHeal) {
    struct Case {
        DropType kind;
        int consumableHeal;
        PlayMode mode;
        std::vector<int> heals;
    };
    // Food and boxes heal 3, a legendary box 100, plus consumable_heal, and Live mode multiplies
    // by ten: (100 + 5) × 10 = 1050. The result is at least 1, so 3 - 10 gives 1. Gold raises no
    // heal event.
    for (const Case& c :
         {Case{DropType::Food, 5, PlayMode::Single, {8}}, Case{DropType::Box, 0, PlayMode::Single, {3}},
          Case{DropType::LegendaryBox, 5, PlayMode::Live, {1050}}, Case{DropType::Food, -10, PlayMode::Single, {1}},
          Case{DropType::Gold, 5, PlayMode::Single, {}}}) {
        heals.clear();
        AppState::Instance().Mode = c.mode;
        local->SetInt("consumable_heal", c.consumableHeal);
        pickup->InitData();
        pickup->PickupType = c.kind;
        pickup->Pickup();
        EXPECT_EQ(heals, c.heals) << static_cast<int>(c.kind) << " with consumable_heal " << c.consumableHeal;
    }
}

TEST_F(PickupBaseTest, AFlightSpeedsUpByTheTimeFlownWhateverTheFrameRate) {
    for (int framesPerSecond : {40, 120}) {
        pickup->InitData();
        // These two come after InitData, which puts the pickup back into its scatter.
        pickup->PushBack = false;
        pickup->PickupDelayTicks = 0.0f;
        pickup->GetTransform().SetPosition({});
        pickup->AttractePos = {100000.0f, 0.0f};
        // Half a second in 20 or 60 steps must add 1200 × 0.5 = 600 to the speed. The target is
        // far enough away that the pickup is not collected first.
        Step(framesPerSecond / 2, 1.0f / static_cast<float>(framesPerSecond));
        EXPECT_NEAR(pickup->AttractSpeed, 500.0f + 600.0f, 0.5f) << framesPerSecond << " frames a second";
    }
}

}  // namespace
