/*
 * Checks that components are found by exact class, by base class and by an interface that is no
 * component, on one object and through its children. A small family of empty classes gives each
 * lookup both matches and near misses. The expected order is the order in which components or
 * children were added, and inactive objects are left out of child lookups unless asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

class Weapon : public engine::Component {};
class Gun final : public Weapon {};
class Sword final : public Weapon {};
class Shield final : public engine::Component {};
/// Something a component may be besides a component.
class Lootable {
public:
    virtual ~Lootable() = default;
};
// Lootable is no Component, so finding a chest through it needs a cast across the two bases, and
// the pointer found need not equal the chest's own address.
class Chest final : public engine::Component, public Lootable {};

class ComponentLookupTest : public test::EngineTest {};

TEST_F(ComponentLookupTest, EachTypeHasItsOwnStableNumber) {
    EXPECT_EQ(engine::TypeId<Gun>(), engine::TypeId<Gun>());
    EXPECT_NE(engine::TypeId<Gun>(), engine::TypeId<Sword>());
    // A base and its descendant have different numbers, so equal numbers alone cannot tell that a
    // Gun is a Weapon.
    EXPECT_NE(engine::TypeId<Gun>(), engine::TypeId<Weapon>());
}

// The answer for a class is learnt once and kept: asking one class must never answer for another, whichever is
// asked first.
TEST_F(ComponentLookupTest, LookupByTypeFindsTheClassAndItsDescendantsOnly) {
    engine::SceneObject& armoury = Create("armoury");
    // The order of adding matters: a component that is no weapon comes before the weapons, and the
    // sword comes before the gun, so a weapon lookup must pass over the shield and stop at the
    // sword.
    Shield& shield = armoury.AddComponent<Shield>();
    Sword& sword = armoury.AddComponent<Sword>();
    Gun& gun = armoury.AddComponent<Gun>();
    Chest& chest = armoury.AddComponent<Chest>();
    engine::SceneObject& empty = Create("empty");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first lookups" : "kept answers");
        EXPECT_EQ(armoury.GetComponent<Weapon>(), &sword) << "the first weapon in order";
        EXPECT_EQ(armoury.GetComponent<Gun>(), &gun);
        EXPECT_EQ(armoury.GetComponent<Shield>(), &shield);
        EXPECT_EQ(armoury.GetComponent<Lootable>(), static_cast<Lootable*>(&chest));
        EXPECT_EQ(armoury.GetComponent<engine::Transform>(), &armoury.GetTransform());
        // Asked after the armoury gave a match for the same class, so what is kept about a class
        // must not be mistaken for a component found on this object.
        EXPECT_EQ(empty.GetComponent<Weapon>(), nullptr);
        EXPECT_EQ(empty.GetComponent<Lootable>(), nullptr);
        std::vector<Weapon*> weapons;
        armoury.GetComponents(weapons);
        EXPECT_THAT(weapons, ElementsAre(&sword, &gun));
    }
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFound) {
    engine::SceneObject& object = Create();
    Gun& first = object.AddComponent<Gun>();
    Gun& second = object.AddComponent<Gun>();
    // No step follows, so the component must be gone from lookups as soon as this returns.
    engine::DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<Weapon>(), &second);
}

TEST_F(ComponentLookupTest, LookupInChildrenHonoursInactiveObjectsAtAnyDepth) {
    engine::SceneObject& root = Create("root");
    engine::SceneObject& hidden = root.CreateChild("hidden");
    Gun& deep = hidden.CreateChild("deep").AddComponent<Gun>();
    Sword& shown = root.CreateChild("shown").AddComponent<Sword>();
    // Only the middle object is switched off; the one below it is inactive through its parent
    // alone.
    hidden.SetActive(false);

    std::vector<Weapon*> weapons;
    root.GetComponentsInChildren(weapons);
    EXPECT_THAT(weapons, ElementsAre(&shown)) << "below an inactive object nothing counts";
    // The vector still holds the shown sword from the call before. Exactly two entries are
    // expected, so the call must replace the contents rather than append to them.
    root.GetComponentsInChildren(weapons, true);
    EXPECT_THAT(weapons, ElementsAre(&deep, &shown));
    EXPECT_EQ(root.GetComponentInChildren<Gun>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Gun>(true), &deep);
    // The sword's own object was never switched off, yet the plain lookup now misses it because
    // the root is inactive.
    root.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Sword>(), nullptr) << "an inactive root finds nothing";
    EXPECT_EQ(root.GetComponentInChildren<Sword>(true), &shown);
}

}  // namespace
