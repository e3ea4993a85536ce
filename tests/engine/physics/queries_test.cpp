/*
 * Places circles and boxes at known spots and checks what rays and overlap queries report about
 * them, down to distance, order and log level. Expected numbers follow from the geometry: a circle
 * of radius 10 centred at 100 is met at 90 by a ray from the origin. Most queries run without a
 * physics step, so a test that moves, turns or scales an object has to sync or step before it asks
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_arena.h"

namespace {

using engine::LayerMask;
using engine::Physics2D;
using engine::QueryTriggers;
using engine::Vector2;
using ::testing::UnorderedElementsAre;

// These are layer numbers, not masks: SetLayer takes them as they are, while a query needs 1u <<
// NEAR_LAYER.
constexpr int NEAR_LAYER = 8;
constexpr int FAR_LAYER = 9;

// Keeps the order of the input, so a test of a query without a promised order has to compare with
// UnorderedElementsAre. Each pointer is dereferenced and must not be null.
std::vector<std::string> NamesOf(const std::vector<engine::Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const engine::Collider2D* collider : colliders)
        names.push_back(collider->Name());
    return names;
}

// The row is built by the tests that want it, not by the constructor, since others need a scene of
// their own.
class QueriesTest : public test::PhysicsTest {
protected:
    // Along +x from the origin: a trigger at 50, a solid on NEAR_LAYER at 100, a solid on FAR_LAYER at 200.
    void BuildRow() {
        arena.Fixed("trigger", {50, 0}, 10, true);
        arena.Fixed("near", {100, 0}, 10).SetLayer(NEAR_LAYER);
        arena.Fixed("far", {200, 0}, 10).SetLayer(FAR_LAYER);
    }
};

TEST_F(QueriesTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
    BuildRow();
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        float distance;
        const char* hit;  // null: nothing
        float at;
    };
    const Case cases[] = {
        {LayerMask::EVERYTHING, QueryTriggers::HIT, 1000, "trigger", 40},
        {LayerMask::EVERYTHING, QueryTriggers::IGNORE, 1000, "near", 90},
        {1u << FAR_LAYER, QueryTriggers::HIT, 1000, "far", 190},
        {1u << FAR_LAYER, QueryTriggers::HIT, 150, nullptr, 0},
        {LayerMask::NOTHING, QueryTriggers::HIT, 1000, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit ? c.hit : "nothing");
        // The direction is deliberately not of unit length: distances must still come out in world
        // units, 40 to the trigger's edge and not a third of that. The fraction is measured
        // against the ray's full distance, here 40 / 1000 = 0.04.
        engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0}, c.distance, c.mask, c.triggers);
        // Has to be an ASSERT, because the lines below dereference the collider. The row with
        // distance 150 finds nothing as the far circle only begins at 190.
        ASSERT_EQ(static_cast<bool>(hit), c.hit != nullptr);
        if (!c.hit) continue;
        EXPECT_EQ(hit.collider->Name(), c.hit);
        EXPECT_NEAR(hit.distance, c.at, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.at, 1e-3f);
        EXPECT_NEAR(hit.fraction, c.at / c.distance, 1e-5f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    }
}

TEST_F(QueriesTest, RaycastAllListsEveryHitNearestFirst) {
    BuildRow();
    std::vector<engine::RaycastHit2D> hits;
    Physics2D::RaycastAll({300, 0}, {-1, 0}, 1000, hits);
    std::vector<std::string> names;
    for (const auto& hit : hits)
        names.push_back(hit.collider->Name());
    EXPECT_THAT(names, ::testing::ElementsAre("far", "near", "trigger"));
    // Coming from 300, the ray meets the far circle at its right edge, 210, hence 90.
    EXPECT_NEAR(hits[0].distance, 90.0f, 1e-3f);
}

TEST_F(QueriesTest, ARayStartingInsideAShapeDoesNotHitThatShape) {
    BuildRow();
    // The ray starts at the centre of "near" and points away from the trigger at 50, which leaves
    // "far" as the only candidate.
    engine::RaycastHit2D hit = Physics2D::Raycast({100, 0}, {1, 0}, 1000, LayerMask::EVERYTHING);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "far");
}

TEST_F(QueriesTest, BadRaysHitNothingAndSayWhy) {
    BuildRow();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 origin, direction;
        float distance;
        engine::LogLevel level;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 1000, engine::LogLevel::WARNING},
        {{0, 0}, {1, 0}, -5, engine::LogLevel::ERROR},
        {{nan, 0}, {1, 0}, 1000, engine::LogLevel::ERROR},
        {{0, 0}, {1, 0}, nan, engine::LogLevel::ERROR},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(Physics2D::Raycast(c.origin, c.direction, c.distance));
        EXPECT_EQ(log.Count(c.level), 1);
    }
}

TEST_F(QueriesTest, OverlapQueriesFollowMaskTriggersAndShape) {
    arena.Fixed("trigger", {0, 0}, 10, true).SetLayer(NEAR_LAYER);
    arena.Fixed("solid", {30, 0}, 10).SetLayer(FAR_LAYER);
    std::vector<engine::Collider2D*> found;

    // The circle covers x from 9 to 21 and so reaches the trigger, which ends at 10, and the
    // solid, which begins at 20. With radius 4 it covers 11 to 19 and touches neither; the vector
    // must then be empty, so a query replaces old results instead of adding to them.
    Physics2D::OverlapCircleAll({15, 0}, 6, found);
    EXPECT_THAT(NamesOf(found), UnorderedElementsAre("trigger", "solid"));
    Physics2D::OverlapCircleAll({15, 0}, 4, found);
    EXPECT_TRUE(found.empty());
    Physics2D::OverlapCircleAll({15, 0}, 6, found, 1u << NEAR_LAYER);
    EXPECT_THAT(NamesOf(found), UnorderedElementsAre("trigger"));
    Physics2D::OverlapCircleAll({15, 0}, 6, found, LayerMask::EVERYTHING, QueryTriggers::IGNORE);
    EXPECT_THAT(NamesOf(found), UnorderedElementsAre("solid"));

    engine::Collider2D* one = Physics2D::OverlapCircle({-5, 0}, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Name(), "trigger");
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 0}, 1, 1u << FAR_LAYER), nullptr);

    // A tall thin box reaches the trigger from above; turned a quarter it lies flat above it.
    engine::Collider2D* boxed = Physics2D::OverlapBox({0, 25}, {2, 40}, 0);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->Name(), "trigger");
    // Upright, the box spans y from 5 to 45 and dips below the trigger's top at 10; turned by 90
    // degrees it spans only 24 to 26.
    EXPECT_EQ(Physics2D::OverlapBox({0, 25}, {2, 40}, 90), nullptr);
}

TEST_F(QueriesTest, ShapesTurnAndScaleWithTheirObject) {
    engine::SceneObject& bar = arena.Object("bar", {0, 0});
    bar.AddComponent<engine::BoxCollider2D>(Vector2{100, 10});
    auto blocksAt = [](float y) { return static_cast<bool>(Physics2D::Raycast({-200, y}, {1, 0}, 400)); };
    // The bar reaches 5 above its centre when flat, 50 once upright, and 75 after its length is
    // scaled by 1.5. The scale acts along the bar's own x axis, which points up by then.
    EXPECT_FALSE(blocksAt(30));
    bar.GetTransform().SetRotation(90);
    Physics2D::SyncTransforms();
    EXPECT_TRUE(blocksAt(30));
    EXPECT_FALSE(blocksAt(70));
    bar.GetTransform().SetLocalScale({1.5f, 1});
    Physics2D::SyncTransforms();
    EXPECT_TRUE(blocksAt(70));
}

TEST_F(QueriesTest, QueriesSeeNewCollidersAtOnceAndMovedOnesAfterASync) {
    engine::SceneObject& post = arena.Fixed("post", {100, 0}, 10);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 90.0f, 1e-3f);
    post.GetTransform().SetPosition({300, 0});
    Physics2D::SyncTransforms();
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 290.0f, 1e-3f);
    post.GetTransform().SetPosition({150, 0});
    // A step takes over moved transforms by itself, so no sync is needed here.
    Step();
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 140.0f, 1e-3f);
}

}  // namespace
