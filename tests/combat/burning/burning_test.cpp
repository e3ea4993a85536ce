/*
 * Follows fire on a unit from the first application through ticks, merging, spreading and death.
 * ApplyBurning merges a new record into the unit's own BurningData, while its BurningParticles
 * keeps a separate copy to hand on and shows the flames. Ticks come either from a direct call to
 * OnBurningTimerTimeout or from stepping frames. Spreading takes stepped frames first, so the area
 * can list the units in range, and then OnUpdate on the source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/burning/burning_particles.h"
#include "engine/render/particle_system.h"
#include "tests/core/units/unit_fixture.h"

namespace {

using test::TookDamageReport;

constexpr BurningType RED = BurningType::ELEMENTAL;
constexpr BurningType BLUE = BurningType::ENGINEERING;

class BurningTest : public test::UnitTest {
protected:
    static BurningParticles& FireOf(Unit& unit) { return *unit.GetBurningParticles(); }
    static engine::Color FireColor(Unit& unit) { return FireOf(unit).Particle->Settings().startColor; }
};

// A merge takes the larger of each number on its own, while the type follows the higher damage,
// the second value. In the first case 4.0 beats 2.0, so the type stays RED although 0.5, 6 and 1
// come from the BLUE record.
TEST_F(BurningTest, ASecondFireMergesIntoTheFirst) {
    struct Case {
        const char* name;
        BurningData first;
        BurningData second;
        BurningData merged;
    };
    const Case cases[] = {
        {"a weaker fire keeps the type and colour but lasts the longer",
         {0.3f, 4.0f, 2, 0, RED},
         {0.5f, 2.0f, 6, 1, BLUE},
         {0.5f, 4.0f, 6, 1, RED}},
        {"a stronger fire brings its type and colour",
         {0.5f, 2.0f, 6, 1, RED},
         {0.2f, 3.0f, 1, 0, BLUE},
         {0.5f, 3.0f, 6, 1, BLUE}},
        {"an equal fire keeps the type", {0.2f, 2.0f, 2, 0, BLUE}, {0.2f, 2.0f, 2, 0, RED}, {0.2f, 2.0f, 2, 0, BLUE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& unit = MakeUnit();
        BurningParticles& fire = FireOf(unit);
        unit.ApplyBurning(c.first);
        ASSERT_EQ(LastSound(), "burn");
        const size_t sounds = audio->RequestCount();

        unit.ApplyBurning(c.second);

        ASSERT_TRUE(unit.IsBurning());
        EXPECT_EQ(*unit.BurningData, c.merged);
        EXPECT_EQ(fire.BurningData, c.second) << "the fire spreads a copy of the last record";
        // Colour and spreading follow the merged record, not the copy the particles hold: in the
        // first case that copy is BLUE but the fire stays red.
        EXPECT_EQ(FireColor(unit), c.merged.BurningType == RED ? fire.RedColor : fire.BlueColor);
        EXPECT_EQ(fire.IsSpreading(), c.merged.Spread > 0);
        EXPECT_EQ(audio->RequestCount(), sounds) << "only the first fire plays the burn sound";
        EXPECT_TRUE(fire.Particle->IsEmitting());
    }
}

TEST_F(BurningTest, ATickDealsTheRoundedDamageWithoutDodgeOrArmour) {
    struct Case {
        float damage;
        int dealt;
    };
    // Halves round to the even neighbour, so 1.5 and 2.5 both deal 2 and 0.5 deals 0. The zero
    // tick still sends one damage report and still uses up a turn of Duration, from 5 to 4.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Unit& unit = MakeUnit("Unit", {}, 20);
        unit.CurrentStats.dodge = 1.0f;
        unit.CurrentStats.armor = 10;
        std::vector<TookDamageReport> reports;
        test::RecordTookDamage(unit, reports);
        unit.ApplyBurning({1.0f, c.damage, 5, 0, RED});
        Script({0.99f});  // the crit roll of a landing tick

        unit.OnBurningTimerTimeout();

        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].damage, c.dealt);
        EXPECT_FLOAT_EQ(reports[0].effectScale, 0.1f);
        EXPECT_FALSE(reports[0].dodged);
        EXPECT_EQ(unit.CurrentStats.health, 20 - c.dealt);
        EXPECT_EQ(LastSound(), "burn");
        EXPECT_EQ(unit.BurningData->Duration, 4);
    }
}

TEST_F(BurningTest, TicksComeAtAnIntervalTheLocalReductionShortensToAFloor) {
    struct Case {
        int reduction;
        float interval;
    };
    // The interval is 0.5 s less the reduction in percent, with 0.1 s as the floor: 50 gives 0.25,
    // 80 just reaches the floor, and 95 would give 0.025 but is raised to 0.1.
    const Case cases[] = {{0, 0.5f}, {50, 0.25f}, {80, 0.1f}, {95, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        local->SetInt("burning_cooldown_reduction", c.reduction);
        Unit& unit = MakeUnit("Unit", {}, 20);
        EXPECT_FLOAT_EQ(unit.BurningTickInterval, c.interval);
        unit.ApplyBurning({1.0f, 1.0f, 5, 0, RED});
        // Seconds become frames at 60 a second, with 0.5 added so the cast rounds: 30, 15 and 6.
        // The checks fall two frames before and one frame after the tick, too early for a second
        // one, due at frame 12 at the soonest.
        const int frames = static_cast<int>(c.interval * 60.0f + 0.5f);
        Step(frames - 2);
        EXPECT_EQ(unit.CurrentStats.health, 20) << "not yet";
        Step(3);
        EXPECT_EQ(unit.CurrentStats.health, 19) << "one tick";
    }
}

TEST_F(BurningTest, AFireEndsWithItsLastTick) {
    Unit& unit = MakeUnit("Unit", {}, 20);
    BurningParticles& fire = FireOf(unit);
    unit.ApplyBurning({1.0f, 1.0f, 2, 1, RED});
    ASSERT_TRUE(fire.IsSpreading());
    unit.OnBurningTimerTimeout();
    EXPECT_TRUE(unit.IsBurning());
    EXPECT_TRUE(fire.IsSpreading()) << "the fire may still spread";

    unit.OnBurningTimerTimeout();

    EXPECT_FALSE(unit.IsBurning());
    EXPECT_FALSE(fire.Particle->IsEmitting());
    EXPECT_FALSE(fire.IsSpreading());
    // At the unreduced 0.5 s interval these 120 frames would hold four more ticks, so health
    // staying at 18 shows that none ran.
    Step(120);
    EXPECT_EQ(unit.CurrentStats.health, 18) << "its tick routine has stopped";
}

TEST_F(BurningTest, AFireThatMayNotSpreadNeverOpensItsArea) {
    Unit& unit = MakeUnit();
    unit.ApplyBurning({1.0f, 1.0f, 3, 0, RED});
    EXPECT_FALSE(FireOf(unit).IsSpreading());
    unit.ApplyBurning({1.0f, 1.0f, 3, 1, RED});
    EXPECT_TRUE(FireOf(unit).IsSpreading());
    // The larger Duration and Spread survive the merge, leaving 3 and 1, so neither this record's
    // zero nor the tick after it closes the area.
    unit.ApplyBurning({1.0f, 0.5f, 1, 0, RED});
    EXPECT_TRUE(FireOf(unit).IsSpreading()) << "the merged record still may spread";
    unit.OnBurningTimerTimeout();
    EXPECT_TRUE(FireOf(unit).IsSpreading());
}

TEST_F(BurningTest, ASpawnSwitchesSpreadingOffOnlyWithoutTheLocalBurningSpread) {
    struct Case {
        int burningSpread;
        bool spreadingBefore;
        bool spreadingAfter;
    };
    // InitData can close an open area but does not open a closed one: the last case has the local
    // value yet stays off. Zero and below count as not having it.
    const Case cases[] = {{0, true, false}, {-1, true, false}, {1, true, true}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.burningSpread << (c.spreadingBefore ? " spreading" : " not spreading"));
        local->SetInt("burning_spread", c.burningSpread);
        BurningParticles& fire = FireOf(MakeUnit());
        if (c.spreadingBefore) fire.ActivateSpread();

        fire.InitData();

        EXPECT_EQ(fire.IsSpreading(), c.spreadingAfter);
        EXPECT_FALSE(fire.BurningData.has_value());
    }
}

TEST_F(BurningTest, DeathPutsOutTheParticlesAndTheSpreading) {
    Unit& unit = MakeUnit("Unit", {}, 1);
    unit.ApplyBurning({1.0f, 1.0f, 5, 2, RED});
    unit.TakeDamage(1, nullptr, false, false, {}, 1.0f, false);
    EXPECT_FALSE(FireOf(unit).Particle->IsEmitting());
    EXPECT_FALSE(FireOf(unit).IsSpreading());
}

class BurningSpreadTest : public BurningTest {
protected:
    BurningSpreadTest()
        : source(MakeUnit("Source", {0.0f, 0.0f}, 100)),
          burning(MakeUnit("Burning", {40.0f, 0.0f}, 100)),
          bystander(MakeUnit("Bystander", {-40.0f, 0.0f}, 100)) {}

    size_t Listed(const Unit& unit) const {
        const std::vector<engine::Ref<Entity>>& inRange = FireOf(source).UnitsInRange();
        return static_cast<size_t>(std::count_if(inRange.begin(), inRange.end(),
                                                 [&](const engine::Ref<Entity>& e) { return e.Get() == &unit; }));
    }

    Unit& source;
    Unit& burning;
    Unit& bystander;
};

TEST_F(BurningSpreadTest, TheFireGoesOnceToABurningUnitInRange) {
    // The target needs a fire of its own first. It is weaker in each number, so the merged result
    // equals what was handed over.
    burning.ApplyBurning({0.1f, 1.0f, 1, 0, RED});
    source.ApplyBurning({0.8f, 5.0f, 8, 2, BLUE});
    Step(2);
    ASSERT_GT(Listed(burning), 0u);
    ASSERT_GT(Listed(bystander), 0u);

    source.OnUpdate();

    EXPECT_EQ(*burning.BurningData, (BurningData{0.8f, 5.0f, 8, 1, BLUE})) << "a copy one hand-over shorter";
    EXPECT_TRUE(FireOf(burning).IsSpreading());
    EXPECT_FALSE(bystander.IsBurning()) << "a unit that is not burning is never lit by the spread";
    // Handing on spends the source's copy outright, to 0 and not to 2 - 1, and the next update
    // then hands on nothing.
    EXPECT_EQ(FireOf(source).BurningData->Spread, 0);

    // Lowered by hand as a marker: another hand-over would merge the 8 back in.
    burning.BurningData->Duration = 3;
    source.OnUpdate();
    EXPECT_EQ(burning.BurningData->Duration, 3) << "one hand-over per application";

    source.ApplyBurning({0.8f, 5.0f, 8, 2, BLUE});
    source.OnUpdate();
    EXPECT_EQ(burning.BurningData->Duration, 8) << "a new application allows another";
}

TEST_F(BurningSpreadTest, DeadOrDepartedUnitsAreNoTargets) {
    burning.ApplyBurning({0.1f, 1.0f, 1, 0, RED});
    source.ApplyBurning({0.8f, 5.0f, 8, 2, BLUE});
    Step(2);
    burning.Die(nullptr, {}, false);
    source.OnUpdate();
    // A hand-over would have raised this to 8.
    EXPECT_EQ(burning.BurningData->Duration, 1);

    bystander.GetTransform().SetPosition({-500.0f, 0.0f});
    Step(2);
    EXPECT_EQ(Listed(bystander), 0u) << "a unit that leaves is taken off the list";
}

}  // namespace
