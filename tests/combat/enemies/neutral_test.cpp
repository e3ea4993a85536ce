/*
 * Checks a tree that falls after a fixed number of hits instead of when its health runs out.
 */
#include "combat/enemies/neutral.h"

#include <gtest/gtest.h>

#include "combat/hit/hit_box.h"
#include "core/run/player_run_data.h"
#include "tests/combat/enemies/enemy_fixture.h"

namespace {

class NeutralTest : public test::EnemyTest {
protected:
    NeutralTest() : tree(Instantiate<Neutral>(EnemyTemplates::TREE)), axe(MakeHitBox(nullptr, 1)) {}

    /// Hits until the tree falls; the number of hits it took.
    int HitsToFell() {
        int hits = 0;
        // The cap of 20 ends the loop if the tree never falls, so the test fails on the count
        // instead of hanging.
        while (!tree.IsDead && hits < 20) {
            tree.OnHurtBoxAreaEntered(axe);
            ++hits;
        }
        return hits;
    }

    Neutral& tree;
    HitBox& axe;
};

TEST_F(NeutralTest, ATreeFallsOnItsEighthHitWhateverItsHealth) {
    EXPECT_FALSE(tree.GetSceneObject().GetComponentInChildren<HitBox>(true)) << "a tree hurts nobody by touch";
    EXPECT_EQ(HitsToFell(), 8);
    // Each hit still costs 1 health, yet the tree is down with 92 left.
    EXPECT_EQ(tree.CurrentStats.health, 92);
    tree.Init();
    EXPECT_EQ(tree.HitCount(), 0) << "each spawn counts anew";
    EXPECT_EQ(HitsToFell(), 8);
}

TEST_F(NeutralTest, OneShotTreesFallOnTheFirstHit) {
    // Set when the tree already stands, so the setting has to be read at the hit.
    local->SetInt("one_shot_trees", 1);
    EXPECT_EQ(HitsToFell(), 1);
}

}  // namespace
