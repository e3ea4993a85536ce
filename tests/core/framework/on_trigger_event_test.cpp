/*
 * Covers two helpers that rest on the physics system. The first tests put an OnTriggerEvent on an
 * object with a trigger collider, let visitors in and out and check which listener hears of which
 * collider. Contacts are found in the physics step, so an enter is heard only after Step, while
 * switching a visitor or the collider off is heard at once. The BlockCase table then builds walls
 * around the origin and checks which axis of a movement GameUtils::BlockMovementByRaycast sets to
 * zero.
 */
#include "core/framework/on_trigger_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/framework/game_utils.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Hears a relay through its member handlers, as the game's users of the relay do.
class Listener : public engine::Component {
public:
    void Entered(engine::Collider2D& other) { heard.push_back(name + " enter " + other.Name()); }
    void Left(engine::Collider2D& other) { heard.push_back(name + " exit " + other.Name()); }

    std::string name;
    // Entries hold the listener, the event and the visitor, as in "player enter pickup", so one
    // ordered list shows who heard what and in which order.
    std::vector<std::string> heard;
};

class OnTriggerEventTest : public test::EngineTest {
protected:
    OnTriggerEventTest() {
        // Sets the physics step to FRAME, so the step counts in the tests do not hang on the
        // engine's default.
        engine.GetTime().fixedDeltaTime = FRAME;
        engine::SceneObject& area = Create("area");
        // The collider has to be there before the relay is added, because the relay looks for one
        // as it wakes and logs an error if it finds none.
        area.AddComponent<engine::CircleCollider2D>(20.0f).SetTrigger(true);
        relay = &area.AddComponent<OnTriggerEvent>();
    }

    Listener& AddListener(std::string name) {
        // Create gets the name as it is; it is moved into the listener only afterwards, when
        // nothing else needs it.
        Listener& listener = Create(name).AddComponent<Listener>();
        listener.name = std::move(name);
        return listener;
    }
    /// A unit that walks into the area.
    engine::SceneObject& Visitor(std::string name, Vector2 position) {
        engine::SceneObject& visitor = Create(std::move(name));
        visitor.GetTransform().SetPosition(position);
        visitor.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::DYNAMIC);
        // With the area's radius of 20, contact ends at a distance of 25 between the centres: a
        // visitor at 10 is inside and one at 100 is well clear.
        visitor.AddComponent<engine::CircleCollider2D>(5.0f);
        return visitor;
    }

    OnTriggerEvent* relay = nullptr;  // owned by the scene
};

TEST_F(OnTriggerEventTest, ForwardsWhatEntersAndLeavesItsTrigger) {
    Listener& listener = AddListener("player");
    relay->AddTriggerEnterListener(listener, &Listener::Entered);
    relay->AddTriggerExitListener(listener, &Listener::Left);
    engine::SceneObject& visitor = Visitor("pickup", {10, 0});
    Step(2);
    visitor.GetTransform().SetPosition({100, 0});
    Step(2);
    EXPECT_THAT(listener.heard, ElementsAre("player enter pickup", "player exit pickup"));
}

TEST_F(OnTriggerEventTest, AddingAListenerReplacesTheEarlierOne) {
    Listener& first = AddListener("first");
    Listener& second = AddListener("second");
    relay->AddTriggerEnterListener(first, &Listener::Entered);
    relay->AddTriggerEnterListener(second, &Listener::Entered);
    relay->AddTriggerExitListener(first, &Listener::Left);
    // A lambda with an owner is the other form of listener, and it replaces a member handler just
    // as well.
    relay->AddTriggerExitListener(second, [&](engine::Collider2D& other) { second.Left(other); });
    engine::SceneObject& visitor = Visitor("pickup", {10, 0});
    Step(2);
    // No Step follows, because deactivating the visitor reports its exit straight away.
    visitor.SetActive(false);
    EXPECT_THAT(first.heard, IsEmpty());
    EXPECT_THAT(second.heard, ElementsAre("second enter pickup", "second exit pickup"));
}

TEST_F(OnTriggerEventTest, RemovingTheEnterListenerSilencesOnlyEnters) {
    Listener& listener = AddListener("player");
    Listener& stranger = AddListener("stranger");
    relay->AddTriggerEnterListener(listener, &Listener::Entered);
    relay->AddTriggerExitListener(listener, &Listener::Left);
    // Removing a handler that is not the listener leaves the listener in place.
    relay->RemoveTriggerEnterListener(stranger, &Listener::Entered);
    // Owner and handler must both match: this is the right listener, but Left is not what it
    // registered for enters.
    relay->RemoveTriggerEnterListener(listener, &Listener::Left);
    engine::SceneObject& first = Visitor("first", {10, 0});
    Step(2);
    // The first visitor is already inside when the enter listener goes. Its exit must still be
    // heard, while the second visitor's enter must not.
    relay->RemoveTriggerEnterListener(listener, &Listener::Entered);
    Visitor("second", {-10, 0});
    Step(2);
    first.SetActive(false);
    EXPECT_THAT(listener.heard, ElementsAre("player enter first", "player exit first"));
}

TEST_F(OnTriggerEventTest, AListenerWhoseOwnerIsDestroyedIsNotCalled) {
    Listener& listener = AddListener("player");
    std::vector<std::string> heard;
    // The handler writes to a local list, since the listener's own list is destroyed together with
    // it and could not be read at the end. The owner passed first is what decides whether the
    // handler may still run.
    relay->AddTriggerEnterListener(listener, [&](engine::Collider2D& other) { heard.push_back(other.Name()); });
    engine::DestroyImmediate(listener.GetSceneObject());
    Visitor("pickup", {10, 0});
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(OnTriggerEventTest, SwitchingTheColliderOffReportsExitAtOnceAndOnReportsEnterAfterTheStep) {
    Listener& listener = AddListener("player");
    relay->AddTriggerEnterListener(listener, &Listener::Entered);
    relay->AddTriggerExitListener(listener, &Listener::Left);
    Visitor("pickup", {10, 0});
    Step(2);
    relay->SetColliderState(false);
    EXPECT_FALSE(relay->Collider()->IsEnabled());
    EXPECT_THAT(listener.heard, ElementsAre("player enter pickup", "player exit pickup"));
    relay->SetColliderState(true);
    // Still two entries: switching the collider on reports nothing by itself, and the visitor
    // standing inside is found again in the next step.
    EXPECT_EQ(listener.heard.size(), 2u);
    Step();
    EXPECT_EQ(listener.heard.back(), "player enter pickup");
}

TEST_F(OnTriggerEventTest, KeepsTheTriggerColliderOfItsObject) {
    engine::SceneObject& turret = Create("turret");
    // The plain collider is added first, so a relay that took the first one it found would fail
    // here; it has to choose the one marked as a trigger.
    turret.AddComponent<engine::CircleCollider2D>(10.0f);
    auto& range = turret.AddComponent<engine::BoxCollider2D>(Vector2{50, 50});
    range.SetTrigger(true);
    EXPECT_EQ(turret.AddComponent<OnTriggerEvent>().Collider(), &range);
}

TEST_F(OnTriggerEventTest, WithoutAColliderItSaysSoWhenItWakesAndWhenSwitched) {
    engine::SceneObject& bare = Create("bare");
    engine::LogCapture log;
    OnTriggerEvent& lonely = bare.AddComponent<OnTriggerEvent>();
    EXPECT_EQ(lonely.Collider(), nullptr);
    lonely.SetColliderState(true);
    // One error comes from waking inside AddComponent and one from the attempt to switch the
    // collider, which does nothing worse than log.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
    EXPECT_TRUE(log.Contains("bare: OnTriggerEvent finds no collider"));
}

/// One wall layout and the movement it lets through from the origin, with rays of 60 pixels.
struct BlockCase {
    const char* name;
    std::function<std::vector<engine::Ref<engine::Collider2D>>(engine::Scene&)> build;  // the colliders to ignore
    Vector2 movement;
    Vector2 expected;
    // One bit per layer. The case off the mask passes only bit 9, while the walls are on layer 8.
    uint32_t mask = engine::LayerMask::EVERYTHING;
};

constexpr int WALL_LAYER = 8;
constexpr float RAY = 60.0f;

// Builds a solid box unless trigger is set. It needs no Step before a ray can hit it, as the cases
// cast right after building.
engine::Collider2D& Wall(engine::Scene& scene, Vector2 position, Vector2 size, bool trigger = false) {
    engine::SceneObject& wall = scene.CreateObject("wall");
    wall.SetLayer(WALL_LAYER);
    wall.GetTransform().SetPosition(position);
    auto& box = wall.AddComponent<engine::BoxCollider2D>(size);
    box.SetTrigger(trigger);
    return box;
}

// The wall's centre is 50 above the origin, within the ray's 60, so its near face is within reach
// too. The empty list means that no collider is to be ignored.
std::vector<engine::Ref<engine::Collider2D>> WallAbove(engine::Scene& scene) {
    Wall(scene, {0, 50}, {200, 20});
    return {};
}

std::vector<engine::Ref<engine::Collider2D>> WallRight(engine::Scene& scene) {
    Wall(scene, {50, 0}, {20, 200});
    return {};
}

// The two axes are judged apart: with a wall above, the movement (3, 4) becomes (3, 0) and the
// part to the side is kept. Only the direction of travel matters, so (-3, -4) passes unchanged
// under the same wall.
const BlockCase BLOCK_CASES[] = {
    {"AWallAboveStopsOnlyTheUpwardPart", WallAbove, {3, 4}, {3, 0}},
    {"AWallToTheRightStopsOnlyTheRightwardPart", WallRight, {3, 4}, {0, 4}},
    {"WallsBothWaysStopBothParts",
     [](engine::Scene& scene) {
         // The returned list can be dropped, as it is empty; the call is made for the wall it
         // adds.
         WallAbove(scene);
         return WallRight(scene);
     },
     {3, 4},
     {0, 0}},
    {"MovingAwayFromAWallIsFree", WallAbove, {-3, -4}, {-3, -4}},
    {"AWallBeyondTheRayDoesNotBlock",
     [](engine::Scene& scene) {
         // Even with its whole height of 20 taken off the 100, the wall is still 80 away, beyond
         // the ray's 60.
         Wall(scene, {0, 100}, {200, 20});
         return std::vector<engine::Ref<engine::Collider2D>>{};
     },
     {3, 4},
     {3, 4}},
    {"ATriggerDoesNotBlock",
     [](engine::Scene& scene) {
         Wall(scene, {0, 50}, {200, 20}, true);
         return std::vector<engine::Ref<engine::Collider2D>>{};
     },
     {3, 4},
     {3, 4}},
    {"AWallOffTheMaskDoesNotBlock", WallAbove, {3, 4}, {3, 4}, 1u << (WALL_LAYER + 1)},
    {"AnIgnoredWallDoesNotBlock",
     [](engine::Scene& scene) {
         return std::vector<engine::Ref<engine::Collider2D>>{Wall(scene, {0, 50}, {200, 20})};
     },
     {3, 4},
     {3, 4}},
    {"AWallBehindAnIgnoredColliderStillBlocks",
     [](engine::Scene& scene) {
         // The ignored collider stands nearer than the wall. A cast that looked at its first hit
         // alone would find the one at 20, skip it and let the movement through.
         engine::Ref<engine::Collider2D> near = Wall(scene, {0, 20}, {200, 10});
         Wall(scene, {0, 50}, {200, 20});
         return std::vector<engine::Ref<engine::Collider2D>>{near};
     },
     {3, 4},
     {3, 0}},
    {"StandingStillStaysStill", WallAbove, {0, 0}, {0, 0}},
};

class BlockMovementByRaycastTest : public test::EngineTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockMovementByRaycastTest, ZeroesEachBlockedAxis) {
    const BlockCase& c = GetParam();
    std::vector<engine::Ref<engine::Collider2D>> ignored = c.build(scene);
    engine::LogCapture log;
    // The helper changes the movement in place, so it works on a copy of the table's value.
    Vector2 movement = c.movement;
    GameUtils::BlockMovementByRaycast(movement, {0, 0}, RAY, c.mask, ignored);
    EXPECT_EQ(movement, c.expected);
    // The log must stay free of warnings in each layout, standing still included.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
}

// GoogleTest builds the test names from these, so a name in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BlockMovementByRaycastTest, ::testing::ValuesIn(BLOCK_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
