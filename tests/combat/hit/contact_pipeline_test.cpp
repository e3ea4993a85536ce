/*
 * Feeds hit boxes into a unit's hurt box and checks what comes out: damage, crits, burning,
 * explosions and the order of the reports. Most tests build a victim and a box, script the random
 * fractions the contact will draw, and call OnHurtBoxAreaEntered directly. One test moves real
 * colliders through the physics world instead, and the last covers the box's collider switch. The
 * scripted fractions are used up in order, so each list has to match the sequence of rolls the
 * contact makes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/exploding_effect.h"
#include "engine/core/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/core/units/unit_fixture.h"

namespace {

/// Records a contact's reports in the order they come: the hit box's three events and the unit's took-damage.
class ContactPipelineTest : public test::UnitTest {
protected:
    // Call this once for each new box and unit pair. The listeners write to the shared journal, so
    // a test that loops over cases has to clear it between them.
    void Listen(HitBox& box, Unit& unit) {
        box.OnCriticallyHitThins.Add([this](Unit&) { journal.push_back("critically hit"); });
        box.OnKilledThins.Add([this](Unit&) { journal.push_back("killed"); });
        box.OnHitSomeThins.Add([this](Unit&) { journal.push_back("hit something"); });
        unit.OnTookDamage.Add(
            [this](Unit&, int damage, auto...) { journal.push_back("took " + std::to_string(damage)); });
    }

    std::vector<std::string> journal;
};

TEST_F(ContactPipelineTest, ACriticalKillReportsInOrder) {
    Unit& victim = MakeUnit("Victim", {}, 5);
    Unit& dealer = MakeUnit("Dealer");
    HitBox& box = MakeHitBox(&dealer, 4);
    box.Crit_chance = 0.5f;
    box.Crit_damage = 2.0f;
    Listen(box, victim);
    // The crit roll of 0.0 lies under the box's chance of 0.5, which doubles the damage of 4 to 8.
    Script({0.99f, 0.0f});  // no dodge, a crit

    victim.OnHurtBoxAreaEntered(box);

    // The kill is reported before the damage, and the damage report carries the full 8 although
    // the victim had 5 health. The contact itself is reported last.
    EXPECT_EQ(journal, (std::vector<std::string>{"critically hit", "killed", "took 8", "hit something"}));
    EXPECT_TRUE(victim.IsDead);
}

TEST_F(ContactPipelineTest, RejectedContactsRaiseNothing) {
    struct Case {
        const char* name;
        std::function<void(HitBox&, Unit& victim)> setUp;
        bool accepted;
    };
    // Three of the rows differ by ownership alone: a unit's own box is refused, unless it heals,
    // while another unit's box is accepted.
    const Case cases[] = {
        {"an inactive box", [](HitBox& box, Unit&) { box.Active = false; }, false},
        {"an ignored unit", [](HitBox& box, Unit& victim) { box.IgnoredObjects().emplace_back(victim); }, false},
        {"the unit's own box", [](HitBox& box, Unit& victim) { box.From = victim; }, false},
        {"the unit's own healing box",
         [](HitBox& box, Unit& victim) {
             box.From = victim;
             box.is_healing = true;
         },
         true},
        {"another unit's box", [](HitBox&, Unit&) {}, true},
    };
    // Each row gets a new victim and box, so neither lost health nor a fire carries over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Unit& victim = MakeUnit("Victim");
        HitBox& box = MakeHitBox(&MakeUnit("Dealer"), 3);
        // A burning chance of 1.0 means that a missing fire comes from the refusal and not from an
        // unlucky roll.
        box.Burning_data = BurningData{1.0f, 1.0f, 3, 0, BurningType::ELEMENTAL};
        c.setUp(box, victim);
        Listen(box, victim);

        victim.OnHurtBoxAreaEntered(box);

        if (c.accepted) {
            // Only the last entry is compared, since an accepted contact may report its damage
            // first.
            EXPECT_EQ(journal.back(), "hit something");
        } else {
            EXPECT_TRUE(journal.empty());
            EXPECT_EQ(victim.CurrentStats.health, 10);
            EXPECT_FALSE(victim.IsBurning());
        }
    }
}

TEST_F(ContactPipelineTest, ABoxThatDealsNoDamageOnlyReportsTheContact) {
    Unit& victim = MakeUnit("Victim");
    HitBox& box = MakeHitBox(&MakeUnit("Dealer"), 5);
    // The box still carries a fire, an explosion and projectiles, so any of them leaking past this
    // flag would show up below.
    box.Deals_damage = false;
    box.Burning_data = BurningData{1.0f, 1.0f, 3, 0, BurningType::ELEMENTAL};
    box.Effects->push_back(std::make_shared<ExplodingEffect>());
    box.ProjectilesOnHit = std::make_shared<ProjectilesOnHitData>(2, nullptr, false);
    Listen(box, victim);
    engine::LogCapture log;
    // A single fraction is supplied as a marker. Finding it still in the list afterwards shows
    // that the contact drew nothing.
    Script({0.0f});

    victim.OnHurtBoxAreaEntered(box);

    EXPECT_EQ(journal, (std::vector<std::string>{"hit something"}));
    EXPECT_EQ(victim.CurrentStats.health, 10);
    EXPECT_FALSE(victim.IsBurning());
    EXPECT_EQ(random->fractions.size(), 1u) << "no roll is drawn";
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0) << "nothing is spawned";
}

TEST_F(ContactPipelineTest, ADamagingContactBurnsOnItsRollUnlessItHeals) {
    struct Case {
        const char* name;
        bool healing;
        float burnRoll;
        bool burns;
    };
    // The chance is 0.5 and the comparison is strict: 0.49 burns and 0.5 does not. The healing row
    // rolls 0.0, which would succeed, so only the healing flag can hold the fire back.
    const Case cases[] = {
        {"a roll below the chance", false, 0.49f, true},
        {"a roll at the chance", false, 0.5f, false},
        {"a healing contact", true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& victim = MakeUnit("Victim");
        HitBox& box = MakeHitBox(&MakeUnit("Dealer"), 2);
        box.is_healing = c.healing;
        box.Burning_data = BurningData{0.5f, 1.0f, 3, 0, BurningType::ELEMENTAL};
        Script({0.99f, 0.99f, c.burnRoll});  // no dodge, no crit, the burning roll

        victim.OnHurtBoxAreaEntered(box);

        // All three rows expect 10 - 2 = 8, the healing one included, so the burn is the only
        // thing that differs between them.
        EXPECT_EQ(victim.CurrentStats.health, 8);
        EXPECT_EQ(victim.IsBurning(), c.burns);
    }
}

TEST_F(ContactPipelineTest, AnExplodingRollThatSucceedsTakesThePlaceOfTheDirectDamage) {
    struct Case {
        const char* name;
        std::vector<float> rolls;
        int healthAfter;
    };
    // The effects have chances of 0.3 and 0.6. Rolls of 0.5 and 0.7 miss both, so the dodge and
    // crit rolls follow and the hit costs 3 of 10 health. In the other rows one effect succeeds,
    // no dodge or crit is drawn and the health stays at 10.
    const Case cases[] = {
        {"nothing exploded", {0.5f, 0.7f, 0.99f, 0.99f}, 7},
        {"the first effect exploded", {0.2f, 0.7f}, 10},
        {"the second effect exploded", {0.5f, 0.1f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& victim = MakeUnit("Victim");
        HitBox& box = MakeHitBox(&MakeUnit("Dealer"), 3);
        for (float chance : {0.3f, 0.6f}) {
            auto exploding = std::make_shared<ExplodingEffect>();
            exploding->Chance = chance;
            box.Effects->push_back(exploding);
        }
        Listen(box, victim);
        random->fractions.assign(c.rolls.begin(), c.rolls.end());
        engine::LogCapture log;

        victim.OnHurtBoxAreaEntered(box);

        EXPECT_EQ(victim.CurrentStats.health, c.healthAfter);
        EXPECT_EQ(journal.back(), "hit something");
        // In the row where the first effect succeeds with 0.2, the 0.7 is used up too, so a
        // success does not end the rolling early.
        EXPECT_TRUE(random->fractions.empty()) << "every exploding effect rolls";
        journal.clear();
    }
}

TEST_F(ContactPipelineTest, AHitBoxEnteringTheHurtBoxReachesItsUnit) {
    Unit& victim = MakeUnit("Victim", {0.0f, 0.0f});
    engine::SceneObject& blade = Create("Blade");
    blade.GetTransform().SetPosition({200.0f, 0.0f});
    blade.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::KINEMATIC);
    blade.AddComponent<engine::CircleCollider2D>(5.0f).SetTrigger(true);
    HitBox& box = blade.AddComponent<HitBox>();
    box.Damage = 4;
    engine::SceneObject& rock = Create("Rock");
    rock.GetTransform().SetPosition({0.0f, 200.0f});
    rock.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::KINEMATIC);
    rock.AddComponent<engine::CircleCollider2D>(5.0f).SetTrigger(true);
    // These steps settle the two colliders well away from the victim, so the later move counts as
    // entering the hurt box.
    Step(2);
    ASSERT_EQ(victim.CurrentStats.health, 10);

    blade.GetTransform().SetPosition({0.0f, 0.0f});
    // The rock arrives together with the blade but has no HitBox, so the victim loses the blade's
    // 4 and nothing more.
    rock.GetTransform().SetPosition({0.0f, 0.0f});
    Step(2);

    EXPECT_EQ(victim.CurrentStats.health, 6) << "one hit from the box, none from the plain collider";
}

TEST_F(ContactPipelineTest, AFreshBoxIgnoresNobodyAndSwitchesItsCollider) {
    HitBox& box = Create("Box").AddComponent<HitBox>();
    EXPECT_TRUE(box.IgnoredObjects().empty());
    // The collider is added after the box, so the box cannot have picked it up at its own
    // creation.
    auto& collider = box.GetSceneObject().AddComponent<engine::CircleCollider2D>(5.0f);
    box.DisableCollider();
    EXPECT_TRUE(box.ColliderIsDisabled());
    EXPECT_FALSE(collider.IsEnabled());
    box.EnableCollider();
    EXPECT_FALSE(box.ColliderIsDisabled());
    EXPECT_EQ(box.GetCollider(), &collider);

    engine::LogCapture log;
    HitBox& bare = Create("Bare").AddComponent<HitBox>();
    EXPECT_TRUE(bare.ColliderIsDisabled());
    bare.EnableCollider();
    // The capture was opened before the bare box was made, so this single error covers its
    // creation, the query and the attempt to enable it.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1) << "a box without a collider is reported once";
}

}  // namespace
