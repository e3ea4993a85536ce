/*
 * Exercises the static helpers of GameUtils, from number conversion and parsing to random map
 * positions and the off-screen check. Helpers that work on their arguments alone run as plain
 * tests, while those that need a random source, a scene, resources or a camera use the
 * GameUtilsTest fixture. Random positions become exact because the fixture gives the engine a
 * scripted source, where the fraction 0 stands for the lowest draw and 1 for the highest.
 */
#include "core/framework/game_utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "core/framework/app_state.h"
#include "core/run/map_mananger.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

class GameUtilsTest : public test::EngineTest {
protected:
    GameUtilsTest() {
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The raw pointer is taken before the move, which leaves scripted null.
        random = scripted.get();
        engine.SetRandom(std::move(scripted));
    }
    test::ScriptedRandom* random;  // owned by the engine
};

TEST(GameUtilsToIntTest, RoundsHalvesToEven) {
    // Ties go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. The values 2.49 and -0.51 are
    // no ties and go to the nearest integer.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},
                                           {-1.5f, -2}, {-2.5f, -2}, {2.49f, 2}, {-0.51f, -1}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(GameUtils::ToInt(value), expected) << value;
}

TEST(GameUtilsToIntTest, BeyondTheIntegerRangeIsAnErrorNotUndefinedBehaviour) {
    engine::LogCapture log;
    // 3e9 lies above the 32-bit maximum of 2147483647, and a plain cast of such a float is
    // undefined in C++. The result stops at the end it passed, NaN gives 0, and each of the three
    // calls logs an error.
    EXPECT_EQ(GameUtils::ToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(GameUtils::ToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(GameUtils::ToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 3);
}

TEST(GameUtilsGetValueTest, AMissingKeyLogsAndGivesTheDefault) {
    using Value = std::variant<int, std::pair<int, int>>;
    // std::less<> lets the map be searched with text that is not a std::string, without building
    // one.
    std::map<std::string, Value, std::less<>> table{{"stat_luck", 7}, {"pair", std::pair{1, 2}}};
    engine::LogCapture log;
    EXPECT_EQ(GameUtils::GetValue<int>(table, "stat_luck"), 7);
    EXPECT_EQ(GameUtils::GetValue<int>(table, "stat_armor"), 0);
    EXPECT_TRUE(log.Contains("stat_armor:不存在", engine::LogLevel::ERROR));
    EXPECT_EQ(GameUtils::GetValue<int>(table, "pair"), 0) << "a value of another kind";
    // The missing key and the pair found where an int was asked for count as one error each.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
}

TEST(GameUtilsParseTest, ParsesWithDefaultsAndReportsBadText) {
    engine::LogCapture log;
    // Empty text is not an error here: the caller's default comes back.
    EXPECT_EQ(GameUtils::ParseFloat("", 1.5f), 1.5f);
    EXPECT_EQ(GameUtils::ParseFloat("2.25", 0.0f), 2.25f);
    EXPECT_EQ(GameUtils::ParseInt("", 9), 9);
    EXPECT_EQ(GameUtils::ParseInt("-12", 0), -12);
    // Trailing characters raise an exception instead of giving the default 0 or the leading 12, so
    // callers have to expect a throw on bad text.
    EXPECT_THROW(GameUtils::ParseInt("12a", 0), std::invalid_argument);
    EXPECT_TRUE(GameUtils::ParseBool("TRUE"));
    EXPECT_FALSE(GameUtils::ParseBool("false"));
    EXPECT_FALSE(GameUtils::ParseBool(""));
    // One error in all has been logged up to here; the unknown word below adds the second and
    // reads as false.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_FALSE(GameUtils::ParseBool("yes"));
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
}

TEST(GameUtilsParseTest, AMembersNameReadsBackAsTheMemberAndAValueWithoutOneHasNoName) {
    for (const PlayMode mode : {PlayMode::Single, PlayMode::Cooperation, PlayMode::Live})
        EXPECT_EQ(GameUtils::ParseEnum<PlayMode>(GameUtils::EnumName(mode)), mode);
    EXPECT_EQ(GameUtils::EnumName(PlayMode::Live), "Live");
    EXPECT_EQ(GameUtils::EnumName(static_cast<PlayMode>(9)), "");
}

TEST(GameUtilsRangeTest, RangeAndFacingTables) {
    // The last argument decides whether a bound itself counts: 5 is inside 5 to 10 with true and
    // outside with false.
    EXPECT_TRUE(GameUtils::InRange(5.0f, 5, 10, true));
    EXPECT_FALSE(GameUtils::InRange(5.0f, 5, 10, false));
    EXPECT_TRUE(GameUtils::InRange(9.9f, 5, 10, false));
    EXPECT_FALSE(GameUtils::InRange(10.1f, 5, 10, true));
    // Exactly 90 or -90 degrees counts as not facing right, while 89.9 still does.
    const std::pair<float, bool> facing[] = {{0, true}, {89.9f, true}, {90, false}, {-90, false}, {180, false}};
    for (auto [angle, right] : facing)
        EXPECT_EQ(GameUtils::IsFacingRight(angle), right) << angle;
    // The points are exactly 5 apart, so the limit includes the distance itself and 4.99 falls
    // just short.
    EXPECT_TRUE(GameUtils::IsWithinDistance({0, 0}, {3, 4}, 5));
    EXPECT_FALSE(GameUtils::IsWithinDistance({0, 0}, {3, 4}, 4.99f));
}

TEST_F(GameUtilsTest, RandomMapPositionKeepsTheMarginButNeverShrinksBelowHalfTheExtentPlusOne) {
    struct Case {
        float halfExtent;
        float low, high;
    };
    // 1000 − 64 leaves 936. For 100 the margin would leave just 36, less than 100 / 2 + 1, so 51
    // is used.
    const Case cases[] = {{1000, -936, 936}, {100, -51, 51}};
    for (const Case& c : cases) {
        // Each call draws twice, once per axis: the first call gets the two zeros and the second
        // the two ones.
        random->fractions = {0, 0, 1, 1};
        engine::Vector2 low = GameUtils::RandomMapPosition(64, {c.halfExtent, c.halfExtent});
        engine::Vector2 high = GameUtils::RandomMapPosition(64, {c.halfExtent, c.halfExtent});
        EXPECT_FLOAT_EQ(low.x, c.low);
        EXPECT_FLOAT_EQ(low.y, c.low);
        EXPECT_FLOAT_EQ(high.x, c.high);
        EXPECT_FLOAT_EQ(high.y, c.high);
    }
}

TEST_F(GameUtilsTest, RandomMapPositionReadsTheMapsCurrentSize) {
    // Without an extent argument the helper takes it from the map; the size is a half extent, so
    // 1000 and 500 less the margin of 64 give 936 and 436.
    Create("map").AddComponent<MapMananger>().CurMapSize = {1000, 500};
    random->fractions = {1, 1};
    engine::Vector2 corner = GameUtils::RandomMapPosition(64);
    EXPECT_FLOAT_EQ(corner.x, 936);
    EXPECT_FLOAT_EQ(corner.y, 436);
}

TEST_F(GameUtilsTest, RandomPositionNearClampsTheSquareInsideTheMap) {
    random->fractions = {1, 1};
    engine::Vector2 clamped = GameUtils::RandomPositionNear({990, -990}, 100, 10, {1000, 1000});
    EXPECT_FLOAT_EQ(clamped.x, 990) << "centre moved to 1000 − 10 − 50, then + 50";
    // On the other side -990 is moved to -940, and the highest draw again adds 50.
    EXPECT_FLOAT_EQ(clamped.y, -890);
    random->fractions = {0.5f, 0.5f};
    // The square reaches 200 each way but the map leaves 100 − 50 = 50, so the limits for the
    // centre cross over. A fraction of 0.5 adds nothing, which makes the result the centre itself.
    engine::Vector2 inverted = GameUtils::RandomPositionNear({70, -70}, 400, 50, {100, 100});
    EXPECT_FLOAT_EQ(inverted.x, 0) << "a square that cannot fit sits in the middle";
    EXPECT_FLOAT_EQ(inverted.y, 0);
}

TEST_F(GameUtilsTest, LoadSpriteGivesTheSpriteOrLogsTheOwnerAndPath) {
    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    // The load that succeeds shows the root folder is right, so the failure below is due to the
    // path alone.
    EXPECT_NE(GameUtils::LoadSprite("shapes/player", "Hero"), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(GameUtils::LoadSprite("shapes/missing", "Hero"), nullptr);
    EXPECT_TRUE(log.Contains("Hero图片没有Load成功!!!，请检查路径：shapes/missing", engine::LogLevel::ERROR));
}

TEST_F(GameUtilsTest, IsOffScreenLooksThroughTheMainCamera) {
    // Has to run before the camera is created, as it covers the case without one.
    EXPECT_FALSE(GameUtils::IsOffScreen({1e6f, 0})) << "no camera, nothing is off screen";
    auto& camera = Create("camera").AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(320);
    // The orthographic size is half the view's height, so 310 is inside and -330 outside. The side
    // edge lies between 560 and 580, which fits a 16:9 view: 320 × 16 / 9 is about 569.
    const std::pair<engine::Vector2, bool> cases[] = {
        {{0, 0}, false}, {{560, 310}, false}, {{580, 0}, true}, {{0, -330}, true}, {{-600, 400}, true}};
    for (auto [position, off] : cases)
        EXPECT_EQ(GameUtils::IsOffScreen(position), off) << position.x << "," << position.y;
}

}  // namespace
