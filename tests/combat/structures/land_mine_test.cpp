/*
 * Follows a land mine through its cycle: stepping on it presses it, stepping off sets it off, and
 * Init makes it ready again. The tests move one enemy by setting its position and run a few frames
 * so that the mine can notice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/effects/exploding_effect.h"
#include "combat/effects/structure_effect.h"
#include "combat/structures/land_mine.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "tests/combat/structures/structure_fixture.h"

namespace {

/// A mine of damage 10 at the origin; the test explosion reaches 50 × 1.5 around it.
class LandMineTest : public test::StructureTest {
protected:
    LandMineTest() {
        auto effect = std::make_shared<StructureEffect>();
        effect->Template = StructureTemplates::LANDMINE;
        effect->Stats = std::make_shared<RangedWeaponStats>();
        effect->Stats->damage = 10;
        mine = &Place<LandMine>(StructureTemplates::LANDMINE, *effect);
        mine->PressedSprite = engine::SpriteLibrary::Load("shapes/box");
        unpressed = engine::SpriteLibrary::Load("shapes/target_dummy");
        // Set after Place has already run Init; the pool test expects the later Init to bring this
        // very sprite back.
        mine->Body()->SetSprite(unpressed);
    }

    LandMine* mine = nullptr;
    std::shared_ptr<const engine::Sprite> unpressed;
};

TEST_F(LandMineTest, IsPressedWhenSteppedOnAndExplodesOnlyWhenSteppedOff) {
    Unit& enemy = MakeEnemy("Enemy", {0.0f, 0.0f}, 100);
    Step(3);
    EXPECT_TRUE(mine->IsPressed());
    EXPECT_FALSE(mine->IsDead);
    EXPECT_EQ(enemy.CurrentStats.health, 100);

    // At 60 the enemy is off the mine but still within the explosion's reach of 50 × 1.5 = 75, so
    // it loses the mine's 10 damage: 100 - 10 = 90.
    enemy.GetTransform().SetPosition({60.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(mine->IsDead);
    EXPECT_EQ(enemy.CurrentStats.health, 90);
}

TEST_F(LandMineTest, ComesBackFromThePoolUnpressed) {
    Unit& enemy = MakeEnemy("Enemy", {0.0f, 0.0f}, 100);
    Step(2);
    ASSERT_TRUE(mine->IsPressed());
    enemy.GetTransform().SetPosition({500.0f, 0.0f});
    Step(2);
    ASSERT_TRUE(mine->IsDead);
    mine->DeathAniamtionFinished();
    mine->Init();
    EXPECT_FALSE(mine->IsDead);
    EXPECT_FALSE(mine->IsPressed());
    EXPECT_EQ(mine->Body()->GetSprite(), unpressed);
}

}  // namespace
