/*
 * Kills enemies while the local player carries on-death effects and checks what the run service
 * does in response. The constructor applies the effects to the run data, Kill scripts the random
 * draws and calls Die, and the results are read from the bystander's health and from the
 * projectiles, explosions and materials in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/effects/item_exploding_effect.h"
#include "combat/effects/projectile_effect.h"
#include "combat/projectiles/player_explosion.h"
#include "combat/projectiles/player_projectile.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "combat/weapons/weapon_stats.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "tests/core/run/main_service_fixture.h"

namespace {

/// The local player carries the three on-death items: a luck hit of half the luck (20) on a random enemy, one
/// projectile and a sure explosion.
class MainServiceDeathTest : public test::MainServiceTest {
protected:
    static constexpr int LUCK = 20;

    MainServiceDeathTest() {
        // The pair below holds a chance in percent and a share of luck in percent: {100, 50} hits
        // surely for 20 × 50 % = 10, which takes a bystander from 100 to 90.
        local->SetInt("stat_luck", LUCK);
        *local->GetContainer<IntPair>("dmg_when_death_from_luck") = {100, 50};
        TakeProjectiles(1, 5);
        auto explosion = std::make_shared<ItemExplodingEffect>();
        explosion->Key = "explode_on_death";
        explosion->Chance = 1.0f;
        explosion->WeaponStats = std::make_shared<WeaponStats>();
        explosion->WeaponStats->damage = 7;
        explosion->ApplyEffect(*local);
    }

    void TakeProjectiles(int count, int damage) {
        auto effect = std::make_shared<ProjectileEffect>();
        effect->Key = "projectiles_on_death";
        effect->value = count;
        // Each call makes its own stats object, so a second effect under the same key keeps its
        // damage apart from the first.
        effect->WeaponStats = std::make_shared<RangedWeaponStats>(Stats(damage));
        effect->ApplyEffect(*local);
    }

    static std::vector<int> FlyingDamages() {
        std::vector<int> damages;
        for (PlayerProjectile* projectile : engine::SceneManager::Get().FindObjectsOfType<PlayerProjectile>())
            damages.push_back(projectile->GetDamage());
        // Sorted, so the tests do not depend on the order in which the scene search finds
        // projectiles.
        std::ranges::sort(damages);
        return damages;
    }

    static size_t Explosions() { return engine::SceneManager::Get().FindObjectsOfType<PlayerExplosion>().size(); }

    /// Kills `dead` with every float draw at 0.5; the luck hit picks the first listed enemy.
    void Kill(Unit& dead) {
        random->fallback = 0.5f;
        // Scripted anew for each kill. Index 0 is the enemy made first, so tests create the
        // bystander before the one that dies.
        random->integers = {0};
        dead.Die(player, {}, false);
    }
};

TEST_F(MainServiceDeathTest, AKillRunsTheOnDeathItemsButAnEnemyTheCapRemovedRunsNoneOfThem) {
    struct Case {
        bool canDropLoot;
        int bystanderHealth;
        size_t projectiles;
        size_t explosions;
        size_t materials;
    };
    for (Case c : {Case{true, 90, 1u, 1u, 1u}, Case{false, 100, 0u, 0u, 0u}}) {
        service->ClearCache();
        // Drops the enemies of the previous case, or index 0 would pick the old bystander.
        spawner->Enemies.clear();
        Unit& bystander = MakeEnemy();
        Unit& dead = MakeEnemy();
        dead.CanDropLoot = c.canDropLoot;
        // Projectiles and explosions of the first case may still be in the scene, so only the
        // increase is compared. Materials are counted whole, because ClearCache has emptied their
        // list.
        const size_t projectilesBefore = FlyingDamages().size();
        const size_t explosionsBefore = Explosions();
        Kill(dead);
        const char* which = c.canDropLoot ? "killed" : "removed by the cap";
        EXPECT_EQ(bystander.CurrentStats.health, c.bystanderHealth) << which << ": luck 20 × 50 %";
        EXPECT_EQ(FlyingDamages().size() - projectilesBefore, c.projectiles) << which;
        EXPECT_EQ(Explosions() - explosionsBefore, c.explosions) << which;
        EXPECT_EQ(Materials().size(), c.materials) << which;
    }
}

TEST_F(MainServiceDeathTest, TheLuckHitNeedsItsChanceAndDealsAtLeastOne) {
    *local->GetContainer<IntPair>("dmg_when_death_from_luck") = {60, 1};
    Unit& bystander = MakeEnemy();
    random->fallback = 0.6f;
    // Die is called directly, because Kill would set the draw back to 0.5, which is below the
    // chance of 0.6.
    MakeEnemy().Die(player, {}, false);
    EXPECT_EQ(bystander.CurrentStats.health, 100) << "0.6 is not below a chance of 60 %";
    // 20 × 1 % is 0.2, raised to the minimum of 1, so the bystander goes from 100 to 99.
    Kill(MakeEnemy());
    EXPECT_EQ(bystander.CurrentStats.health, 99) << "20 × 1 % is below 1";
}

TEST_F(MainServiceDeathTest, TwoProjectileEffectsFireTheirOwnCountsWithTheirOwnStats) {
    // Adds to the effect applied in the constructor instead of replacing it: one projectile of 5
    // and two of 40 fly per kill.
    TakeProjectiles(2, 40);
    Kill(MakeEnemy());
    EXPECT_EQ(FlyingDamages(), (std::vector<int>{5, 40, 40}));
    EXPECT_EQ(service->DeathProjectileStats.size(), 2u);
    Kill(MakeEnemy());
    EXPECT_EQ(FlyingDamages(), (std::vector<int>{5, 5, 40, 40, 40, 40})) << "the kept stats fire the same";
}

}  // namespace
