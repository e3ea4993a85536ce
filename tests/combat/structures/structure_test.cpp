/*
 * Checks how a structure derives its working numbers from the effect it was built from. SetData
 * keeps the effect's own records as BaseStats and Effects, and WeaponsStats holds the values
 * scaled by the player's stats. Changing a stat on the player shows up after ReloadData, which
 * starts again from the base values, so repeated reloads do not add up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/effects/burning_effect.h"
#include "combat/structures/flame_turret.h"
#include "combat/structures/structure.h"
#include "combat/weapons/ranged_weapon_stats.h"
#include "core/run/player_run_data.h"
#include "tests/combat/structures/structure_fixture.h"

namespace {

using test::StructureTest;

/// Structure data with one engineering-scaled fire: chance 1, damage 5, 4 ticks, structures' blue.
class StructureDataTest : public StructureTest {
protected:
    static std::shared_ptr<TurretEffect> BurningData(const char* path) {
        auto effect = TurretData();
        effect->Template = path;
        effect->Stats->damage = 6;
        effect->Stats->ScalingStats = {ScalingStat("stat_engineering", 0.5f)};
        auto burning = std::make_shared<BurningEffect>();
        // The leading :: is needed because this function has the same name as the type and hides
        // it inside the class.
        burning->BurningData = ::BurningData(1.0f, 5.0f, 4, 0, BurningType::ENGINEERING);
        effect->Effects = {burning};
        return effect;
    }
};

TEST_F(StructureDataTest, ReloadDataScalesTheFireWithTheStructuresStatsOnly) {
    local->SetInt("stat_engineering", 10);
    local->SetInt("burning_spread", 1);
    // Elemental and percent damage are the player's own; a structure's fire takes neither.
    local->SetInt("stat_elemental_damage", 3);
    local->SetInt("stat_percent_damage", 50);
    Structure& turret = Place(StructureTemplates::TURRET, *BurningData(StructureTemplates::TURRET));
    const ::BurningData& fire = turret.WeaponsStats->BurningData;
    EXPECT_FLOAT_EQ(fire.Chance, 1.0f);
    // The engineering factor of 0.5 scales fire and direct damage alike: 10 engineering adds 5, so
    // the fire goes from 5 to 10 and the hit from 6 to 11. With 20 engineering they become 15 and
    // 16.
    EXPECT_FLOAT_EQ(fire.Damage, 10.0f);
    EXPECT_EQ(fire.Duration, 4);
    EXPECT_EQ(fire.Spread, 1);
    EXPECT_EQ(fire.BurningType, BurningType::ENGINEERING);
    EXPECT_EQ(turret.WeaponsStats->damage, 11);

    local->SetInt("stat_engineering", 20);
    turret.ReloadData();
    EXPECT_FLOAT_EQ(turret.WeaponsStats->BurningData.Damage, 15.0f);
    EXPECT_EQ(turret.WeaponsStats->damage, 16);
    // The template record is never changed.
    EXPECT_EQ(turret.BaseStats->damage, 6);
}

TEST_F(StructureDataTest, AFireNeverBurnsForLessThanOne) {
    local->SetInt("stat_engineering", -40);
    Structure& turret = Place(StructureTemplates::TURRET, *BurningData(StructureTemplates::TURRET));
    // Unlimited, the fire would be 5 - 40 × 0.5 = -15.
    EXPECT_FLOAT_EQ(turret.WeaponsStats->BurningData.Damage, 1.0f);
}

TEST_F(StructureDataTest, TheFlameTurretHurtsForOneAlsoAfterAReload) {
    local->SetInt("stat_engineering", 10);
    auto& flame = Place<FlameTurret>(StructureTemplates::FLAME_TURRET, *BurningData(StructureTemplates::FLAME_TURRET));
    // The common rule would give 6 + 5 = 11; the flame turret replaces that with 1 and leaves the
    // fire scaled. ReloadData has to do the same again, or the second check would see 21.
    EXPECT_EQ(flame.WeaponsStats->damage, 1);
    EXPECT_FLOAT_EQ(flame.WeaponsStats->BurningData.Damage, 10.0f);
    local->SetInt("stat_engineering", 30);
    flame.ReloadData();
    EXPECT_EQ(flame.WeaponsStats->damage, 1);
    EXPECT_FLOAT_EQ(flame.WeaponsStats->BurningData.Damage, 20.0f);
}

TEST_F(StructureDataTest, SetDataKeepsTheEffectsRecordsAndTemplate) {
    auto effect = BurningData(StructureTemplates::FLAME_TURRET);
    Structure& turret = Place(StructureTemplates::FLAME_TURRET, *effect);
    EXPECT_EQ(turret.Owner, StructureTemplates::FLAME_TURRET);
    // Shared pointers compare by address, so this demands the same record and not an equal copy.
    // Writing through BaseStats would therefore change the effect as well.
    EXPECT_EQ(turret.BaseStats, effect->Stats);
    ASSERT_EQ(turret.Effects.size(), 1u);
    EXPECT_EQ(turret.Effects.front(), effect->Effects.front());
}

}  // namespace
