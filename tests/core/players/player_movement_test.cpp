/*
 * Covers how the player moves, arranges its weapons and draws in pickups. Stick input is written
 * straight to `joystick` and reaches the rigidbody on the next `Step`. Weapons are built from
 * `local->Weapons` during `StartWave`, so cards must be added before it. Pickups are real trigger
 * colliders placed around the player, and a few frames after each placement or move let the areas
 * notice them. A pickup inside the attract area is either pulled at once or kept in `HeldPickups`
 * until health is missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "combat/cards/weapon_card.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_stats.h"
#include "core/players/player_input.h"
#include "core/players/player_references.h"
#include "core/run/pickup_base.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/core/players/player_fixture.h"
#include "tests/core/run/test_content.h"

namespace {

class PlayerMovementTest : public test::PlayerTest {
protected:
    engine::Vector2 Velocity() const { return player->GetRigidbody()->Velocity(); }
    bool Walking() const { return player->PlayerReferences->Animator->GetBool("Walk"); }

    // The layer and the trigger collider are what let the player's areas detect the object.
    // `PickupCollider` must point at that same collider, since collecting the pickup switches it
    // off.
    PickupBase& MakePickup(DropType type, engine::Vector2 position) {
        engine::SceneObject& object = Create("Pickup");
        object.SetLayer(GameLayers::Layer(GameLayers::PICKUP));
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<engine::CircleCollider2D>(8.0f);
        collider.SetTrigger(true);
        auto& pickup = object.AddComponent<PickupBase>();
        pickup.PickupType = type;
        pickup.PickupCollider = collider;
        return pickup;
    }

    // Compares addresses, so another pickup of the same type does not count as this one.
    bool Held(const PickupBase& pickup) const {
        for (const engine::Ref<PickupBase>& held : player->HeldPickups) {
            if (held.Get() == &pickup) return true;
        }
        return false;
    }

    bool PulledToPlayer(const PickupBase& pickup) const { return pickup.AttractedBy.Get() == &player->GetTransform(); }

    // Even indices get a ranged card and odd ones a melee card, so two weapons give one of each,
    // in that order. Call it before `StartWave`.
    void GiveWeapons(int count) {
        for (int i = 0; i < count; ++i) {
            bool ranged = i % 2 == 0;
            auto card = test::MakeWeapon(100 + i, "Weapon_" + std::to_string(i),
                                         ranged ? AttackType::SHOOT : AttackType::THRUST, {});
            card->InGameSpritePath = ranged ? "shapes/weapon_pistol" : "shapes/weapon_sword";
            local->Weapons.push_back(card);
        }
    }
};

TEST_F(PlayerMovementTest, TheStickSteersAtFullSpeedWhateverItsDeflection) {
    StartWave(100);
    // A vector of length 5 normalises to (-0.6, 0.8), so the velocity is (-180, 240) at speed 300.
    // Moving left also mirrors the body through a negative x scale.
    joystick->MoveInput = {-3.0f, 4.0f};
    Step();
    EXPECT_NEAR(Velocity().x, -0.6f * SPEED, 0.01f);
    EXPECT_NEAR(Velocity().y, 0.8f * SPEED, 0.01f);
    EXPECT_FALSE(player->FaceRight);
    EXPECT_FLOAT_EQ(player->Body()->GetTransform().LocalScale().x, -1.0f);
    EXPECT_EQ(player->CurrentMoveState, MoveState::Move);
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(player->RunSmoke->IsEmitting());

    // With no horizontal part there is no side to turn to, so the left facing from the previous
    // step stays.
    joystick->MoveInput = {0.0f, -0.2f};
    Step();
    EXPECT_FALSE(player->FaceRight) << "a vertical walk keeps the facing";
    EXPECT_NEAR(Velocity().y, -1.0f * SPEED, 0.01f);

    joystick->MoveInput = engine::Vector2::Zero();
    Step();
    EXPECT_EQ(Velocity(), engine::Vector2::Zero());
    EXPECT_EQ(player->CurrentMoveState, MoveState::Idle);
    EXPECT_FALSE(Walking());
    EXPECT_FALSE(player->RunSmoke->IsEmitting());

    // Even a deflection of 0.01 gives full speed and turns the player to the right.
    joystick->MoveInput = {0.01f, 0.0f};
    Step();
    EXPECT_TRUE(player->FaceRight);
    EXPECT_FLOAT_EQ(player->Body()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NEAR(Velocity().x, static_cast<float>(SPEED), 0.01f);
}

TEST_F(PlayerMovementTest, TheInputIsTheStickDirectionAndARestingStickGivesZero) {
    auto* input = player->GetSceneObject().GetComponentInChildren<PlayerInput>();
    ASSERT_NE(input, nullptr);
    struct Case {
        engine::Vector2 stick;
        engine::Vector2 direction;
    };
    // The resting stick has length zero, and dividing by it would give NaN, hence the explicit
    // check in the loop.
    const std::vector<Case> cases{
        {{0.0f, 0.0f}, {0.0f, 0.0f}}, {{3.0f, 4.0f}, {0.6f, 0.8f}}, {{0.2f, 0.0f}, {1.0f, 0.0f}}};
    for (const Case& c : cases) {
        joystick->MoveInput = c.stick;
        engine::Vector2 direction = input->GetMovement();
        EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.y));
        EXPECT_NEAR(direction.x, c.direction.x, 1e-6f);
        EXPECT_NEAR(direction.y, c.direction.y, 1e-6f);
    }
}

TEST_F(PlayerMovementTest, ThePlayerStandsStillOnceItCannotMoveOrIsCleanedUp) {
    StartWave(100);
    joystick->MoveInput = {1.0f, 0.0f};
    Step();
    player->CleanUp();
    // Checked before any further frame: `CleanUp` itself has to stop the body. The stick stays
    // pushed, so the three frames after it prove that input is ignored from then on.
    EXPECT_EQ(Velocity(), engine::Vector2::Zero());
    EXPECT_FALSE(Walking());
    Step(3);
    EXPECT_EQ(Velocity(), engine::Vector2::Zero());
    EXPECT_EQ(player->CurrentMoveState, MoveState::Idle);
}

TEST_F(PlayerMovementTest, WeaponsSitOnARingThatGrowsWithTheirCount) {
    // A single weapon sits straight below the player; two sit left and right at the same height.
    EXPECT_EQ(FirstPlayerController::WeaponSlot(0, 1), engine::Vector2(0.0f, -30.0f));
    const engine::Vector2 left = FirstPlayerController::WeaponSlot(0, 2);
    const engine::Vector2 right = FirstPlayerController::WeaponSlot(1, 2);
    EXPECT_NEAR(left.x, -42.0f, 1e-4f);
    EXPECT_NEAR(left.y, -14.0f, 1e-4f);
    EXPECT_NEAR(right.x, 42.0f, 1e-4f);
    EXPECT_NEAR(right.y, -14.0f, 1e-4f);
    struct Ring {
        int count;
        engine::Vector2 centre;
        float radius;
    };
    // Each row gives the weapon count, the ring's centre and its radius. The centre moves up as
    // weapons are added, from y -11 with three to 1 with seven.
    for (const Ring& ring :
         std::vector<Ring>{{5, {0.0f, -5.0f}, 45.0f}, {7, {0.0f, 1.0f}, 65.0f}, {3, {0.0f, -11.0f}, 43.0f}}) {
        const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(ring.count);
        for (int i = 0; i < ring.count; ++i) {
            const engine::Vector2 slot = FirstPlayerController::WeaponSlot(i, ring.count);
            const engine::Vector2 from = slot - ring.centre;
            EXPECT_NEAR(from.Magnitude(), ring.radius, 1e-3f) << ring.count << " weapons, slot " << i;
            // Clockwise from the bottom, half a step off it, seen from the centre.
            const float expected = -std::numbers::pi_v<float> + step * (static_cast<float>(i) + 0.5f);
            // The swapped arguments measure the angle from straight up, growing clockwise, with
            // the bottom at plus or minus pi. The half step keeps every slot off that seam, where
            // the sign would flip.
            EXPECT_NEAR(std::atan2(from.x, from.y), expected, 1e-4f) << ring.count << " weapons, slot " << i;
        }
    }
}

TEST_F(PlayerMovementTest, EveryWaveRebuildsTheWeaponsFromTheRunDataAndPlacesThem) {
    GiveWeapons(2);
    StartWave(100);
    StartWave(100);
    // The frame gives the first wave's weapon objects time to go; the container would otherwise
    // still count them beside the new ones.
    Step();
    ASSERT_EQ(player->CurrentWeapons().size(), 2u);
    EXPECT_EQ(player->WeaponContainer->GetSceneObject().ChildCount(), 2u) << "the first wave's weapons are gone";
    const WeaponBase* ranged = player->CurrentWeapons()[0].Get();
    const WeaponBase* melee = player->CurrentWeapons()[1].Get();
    ASSERT_TRUE(ranged && melee);
    EXPECT_TRUE(ranged->Card()->IsRangedWeapon());
    EXPECT_FALSE(melee->Card()->IsRangedWeapon());
    EXPECT_EQ(ranged->Owner(), player);
    EXPECT_NEAR(ranged->GetTransform().LocalPosition().x, -42.0f, 1e-3f);
    EXPECT_NEAR(melee->GetTransform().LocalPosition().x, 42.0f, 1e-3f);
    EXPECT_NEAR(melee->GetTransform().LocalPosition().y, -14.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, NoWeaponWaitsLongerThanItsCardsCooldown) {
    GiveWeapons(2);
    StartWave(100);
    WeaponBase& first = *player->CurrentWeapons()[0].Get();
    WeaponBase& second = *player->CurrentWeapons()[1].Get();
    // 200 lies above the card's cooldown and is cut down to it, while 30 lies below and must stay:
    // the clamp only ever lowers a wait.
    first.CurrentCooldown = 200.0f;
    second.CurrentCooldown = 30.0f;
    player->ClampWeaponCooldowns();
    EXPECT_FLOAT_EQ(first.CurrentCooldown, static_cast<float>(first.Card()->Stats->coolDown));
    EXPECT_FLOAT_EQ(second.CurrentCooldown, 30.0f);
}

TEST_F(PlayerMovementTest, FoodIsLeftLyingAtFullHealthUntilAHitRemovesHealthWhileMaterialsAlwaysFly) {
    StartWave(100);
    PickupBase& food = MakePickup(DropType::Food, {100.0f, 0.0f});
    PickupBase& box = MakePickup(DropType::Box, {0.0f, 120.0f});
    PickupBase& gold = MakePickup(DropType::Gold, {-100.0f, 0.0f});
    // At full health food and boxes are remembered without being pulled, while gold flies at once.
    Step(3);
    EXPECT_TRUE(Held(food));
    EXPECT_TRUE(Held(box));
    EXPECT_FALSE(PulledToPlayer(food));
    EXPECT_TRUE(PulledToPlayer(gold));
    EXPECT_FALSE(Held(gold));

    Hit(10, false);
    // No frame runs between the hit and these checks, so losing health must itself release the
    // held pickups.
    EXPECT_TRUE(PulledToPlayer(food));
    EXPECT_TRUE(PulledToPlayer(box));
}

TEST_F(PlayerMovementTest, AHeldPickupIsForgottenWhenItLeavesAndBelowFullHealthFoodFlies) {
    StartWave(100);
    PickupBase& food = MakePickup(DropType::Food, {100.0f, 0.0f});
    Step(3);
    ASSERT_TRUE(Held(food));
    // Far outside the attract area, so the pickup has to be dropped from the held list. The hit
    // that follows would otherwise pull it from 400 units away.
    food.GetTransform().SetPosition({400.0f, 0.0f});
    Step(3);
    EXPECT_FALSE(Held(food));
    Hit(10, false);
    EXPECT_FALSE(PulledToPlayer(food)) << "no longer held, so not released";

    // Health is now 90, so on its return the food is pulled immediately and never enters the held
    // list.
    food.GetTransform().SetPosition({100.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(PulledToPlayer(food));
    EXPECT_FALSE(Held(food));
}

TEST_F(PlayerMovementTest, ThePickupAreaCollectsWhatReachesIt) {
    StartWave(100);
    PickupBase& food = MakePickup(DropType::Food, {150.0f, 0.0f});
    Step(3);
    ASSERT_TRUE(Held(food));
    // Moved by hand into the inner area while health is still full: collecting depends on contact,
    // not on having been pulled. It must also clear the held entry, or the list would keep a
    // collected pickup.
    food.GetTransform().SetPosition({20.0f, 0.0f});
    Step(3);
    EXPECT_TRUE(food.IsCollected());
    EXPECT_FALSE(food.PickupCollider->IsEnabled()) << "a collected pickup is switched off";
    EXPECT_TRUE(player->HeldPickups.empty());
}

}  // namespace
