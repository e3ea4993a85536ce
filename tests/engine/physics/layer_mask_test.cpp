/*
 * Checks layer names, the masks made from them and the layer pairs that physics ignores, along
 * with the log line that bad input must leave. The fixture names layers 8 and 9 before each test,
 * and the tests then work through static calls on LayerMask and Physics2D. Those calls act on the
 * current engine, so a second engine hides the first one's table for as long as it lives.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_arena.h"

namespace {

using engine::LayerMask;
using engine::LogLevel;
using engine::Physics2D;

class LayerMaskTest : public test::PhysicsTest {
protected:
    LayerMaskTest() {
        LayerMask::SetLayerName(8, "Enemy");
        LayerMask::SetLayerName(9, "Player");
    }
};

TEST_F(LayerMaskTest, NamesGiveLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemy");
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Player"), (1u << 8) | (1u << 9));
    EXPECT_EQ(LayerMask::GetMask(), LayerMask::NOTHING);
}

TEST_F(LayerMaskTest, BadNamesAndLayersAreLoggedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<bool()> call;  // true when the call had the result expected of bad input
        LogLevel level;
    };
    const Case cases[] = {
        {"unknown name", [] { return LayerMask::NameToLayer("Boss") == -1; }, LogLevel::WARNING},
        {"mask with an unknown name", [] { return LayerMask::GetMask("Enemy", "Boss") == 1u << 8; }, LogLevel::WARNING},
        {"layer out of range", [] { return !LayerMask::SetLayerName(32, "Boss"); }, LogLevel::ERROR},
        {"name taken", [] { return !LayerMask::SetLayerName(10, "Enemy"); }, LogLevel::ERROR},
        {"matrix out of range",
         [] {
             // The lambda returns true whatever happens, so the logged error is all that this row
             // tests.
             Physics2D::IgnoreLayerCollision(40, 1);
             return true;
         },
         LogLevel::ERROR},
        {"query out of range", [] { return !Physics2D::GetIgnoreLayerCollision(-1, 0); }, LogLevel::ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_TRUE(c.call());
        EXPECT_EQ(log.Count(c.level), 1);
    }
    // The refused name must leave both sides alone: layer 10 stays unnamed and "Enemy" still leads
    // to 8.
    EXPECT_EQ(LayerMask::LayerToName(10), "");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
}

TEST_F(LayerMaskTest, IgnoringLayerCollisionIsSymmetricAndUndone) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    // Ignoring 8 against 9 must not touch the pair of 8 with itself.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    Physics2D::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(LayerMaskTest, EveryEngineStartsWithItsOwnTable) {
    Physics2D::IgnoreLayerCollision(8, 9);
    {
        engine::Engine other;
        engine::LogCapture log;
        EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    }
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(LayerMaskTest, AnObjectOnALayerOutOfRangeFiltersAsDefaultAndSaysSo) {
    arena.Unit("a", {0, 0}, engine::RigidbodyType2D::DYNAMIC);
    arena.Fixed("b", {5, 0}, 10, true);
    engine::LogCapture log;
    arena.Find("a").SetLayer(40);
    Step(3);
    // The circles overlap from the start (centres 5 apart, radii 10), so each of the two recorders
    // notes one trigger enter. One error over three steps means the bad layer is not reported
    // again on every step.
    EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
    EXPECT_EQ(arena.journal.size(), 2u);
}

}  // namespace
