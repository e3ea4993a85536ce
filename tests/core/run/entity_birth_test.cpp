/*
 * Steps EntityBirth markers through time and checks their flicker, their colour, their blocking
 * and the birth itself. Birth() starts a marker through the spawner, which lists it in
 * ActiveBirths. When its time is up, the entity appears in the list of its kind and the marker is
 * switched off and moved to BirthPool, so a reference to it still holds afterwards. A blocked
 * enemy marker moves and starts over instead.
 */
#include "core/run/entity_birth.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "tests/core/run/spawner_fixture.h"

namespace {

// Away from the units the tests place, and clear of the map's edge.
constexpr engine::Vector2 SPOT{300.0f, 200.0f};

class EntityBirthTest : public test::SpawnerTest {
protected:
    /// The marker of a birth started now at `position`.
    EntityBirth& Birth(UnitKind kind, engine::Vector2 position = SPOT) {
        SpawnRequest::Payload data = Stats();
        // The payload must match the kind: a structure request carrying unit stats is logged as an
        // error and places nothing.
        if (kind == UnitKind::STRUCTURE) data = StructureRecord(-1, 1);
        spawner->StartBirth(Request(kind, position, data));
        // A new marker goes to the end of the list, so this finds it even while earlier ones are
        // running.
        return *spawner->ActiveBirths.back().Get();
    }

    /// Frames enough for a physics step to report what entered or left.
    void StepPhysics() { Step(3); }

    static float Alpha(const EntityBirth& marker) { return marker.MarkerSprite.Get()->GetColor().a; }

    /// Steps one frame at a time until `list` holds an entity, and gives its position then, before any physics
    /// step could move it; none after two births' time.
    std::optional<engine::Vector2> BornAt(const std::vector<engine::Ref<Entity>>& list) {
        // The list is tested before each step, so the loop stops in the very frame of the birth,
        // and an entity already listed costs no frame.
        for (int frame = 0; frame < 130 && list.empty(); ++frame)
            Step();
        if (list.empty()) return std::nullopt;
        return list.front().Get()->GetTransform().Position();
    }
};

TEST_F(EntityBirthTest, AMarkerShinesForItsFirstSpanThenFlickersSixDimTicksToOneBrightFrame) {
    EntityBirth& marker = Birth(UnitKind::ENEMY);
    EXPECT_EQ(marker.GetTransform().Position(), SPOT);
    EXPECT_EQ(Alpha(marker), 1.0f);
    // Frames of 3.75 ticks: the first span lasts 60 / 3.25 ticks, a dim span 6, the birth 60 (16 frames).
    constexpr float FRAME_SECONDS = 0.0625f;
    // Four frames make 15 ticks, under the first span's 18.46; the fifth makes 18.75 and dims.
    // From there two more frames make 7.5 ticks, past the 6 of a dim span, so every third frame is
    // bright.
    const std::vector<float> expected = {1, 1, 1, 1, 0.25f, 0.25f, 1, 0.25f, 0.25f, 1, 0.25f, 0.25f, 1, 0.25f, 0.25f};
    std::vector<float> seen;
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        Step(1, FRAME_SECONDS);
        seen.push_back(Alpha(marker));
    }
    EXPECT_EQ(seen, expected);
    // Fifteen frames are 56.25 ticks, one frame short of the 60 a birth takes.
    EXPECT_TRUE(spawner->Enemies.empty());
    Step(1, FRAME_SECONDS);
    ASSERT_EQ(spawner->Enemies.size(), 1u) << "born on the sixteenth frame";
    EXPECT_EQ(spawner->Enemies.front().Get()->GetTransform().Position(), SPOT);
    EXPECT_FALSE(marker.GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(spawner->ActiveBirths.empty());
    ASSERT_EQ(spawner->BirthPool.size(), 1u);
    EXPECT_EQ(spawner->BirthPool.front().Get(), &marker);
    EXPECT_EQ(marker.TimeBeforeSpawn, EntityBirth::BIRTH_TICKS) << "ready for its next birth";
}

TEST_F(EntityBirthTest, TheMarkerTakesTheColourOfItsKind) {
    struct Case {
        UnitKind kind;
        engine::Color colour;
    };
    for (const Case& c : {Case{UnitKind::ENEMY, EntitySpawnerManager::ENEMY_BIRTH_COLOR},
                          Case{UnitKind::BOSS, EntitySpawnerManager::ENEMY_BIRTH_COLOR},
                          Case{UnitKind::NEUTRAL, EntitySpawnerManager::NEUTRAL_BIRTH_COLOR},
                          Case{UnitKind::STRUCTURE, EntitySpawnerManager::StructureBirthColor}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind));
        EXPECT_EQ(Birth(c.kind).MarkerSprite.Get()->GetColor(), c.colour);
    }
}

TEST_F(EntityBirthTest, OnlyABlockedEnemyMarkerMovesAndFlickersAgain) {
    MakeUnit("Blocker", SPOT);
    for (UnitKind kind : {UnitKind::ENEMY, UnitKind::BOSS, UnitKind::NEUTRAL}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind));
        EntityBirth& marker = Birth(kind);
        // Blocking is learnt from physics contacts, so it can't be read in the frame the marker
        // starts.
        StepPhysics();
        EXPECT_TRUE(marker.IsBlocked());
        if (kind == UnitKind::ENEMY) {
            FinishBirths();
            EXPECT_TRUE(spawner->Enemies.empty());
            EXPECT_NE(marker.GetTransform().Position(), SPOT);
            // Copied before the birth, and compared with the transform because the request's
            // position has to move along with the marker.
            const engine::Vector2 moved = marker.Request.Position;
            EXPECT_EQ(moved, marker.GetTransform().Position());
            EXPECT_EQ(BornAt(spawner->Enemies), moved) << "born where the marker moved";
        } else {
            // BornAt gives an empty optional when nothing is born, which is unequal to SPOT, so a
            // missing birth fails here too.
            EXPECT_EQ(BornAt(kind == UnitKind::BOSS ? spawner->Bosses : spawner->Neutrals), SPOT)
                << "born in place, blocked or not";
        }
    }
}

TEST_F(EntityBirthTest, AMarkerStaysBlockedUntilTheLastColliderInsideItLeaves) {
    // The units overlap the marker from opposite sides. A plain flag cleared at the first exit
    // would report the marker free while the second unit is still inside.
    Unit& left = MakeUnit("Left", SPOT - engine::Vector2{8.0f, 0.0f});
    Unit& right = MakeUnit("Right", SPOT + engine::Vector2{8.0f, 0.0f});
    EntityBirth& marker = Birth(UnitKind::ENEMY);
    StepPhysics();
    EXPECT_TRUE(marker.IsBlocked());
    left.GetTransform().SetPosition({-600.0f, -600.0f});
    StepPhysics();
    EXPECT_TRUE(marker.IsBlocked()) << "one unit is still inside";
    right.GetTransform().SetPosition({600.0f, -600.0f});
    StepPhysics();
    EXPECT_FALSE(marker.IsBlocked());
}

}  // namespace
