/*
 * Checks the order in which components are woken, enabled, started, updated, disabled and
 * destroyed, mostly by comparing a journal of hook calls. Each probe writes its name and the hook
 * into the fixture's journal, and Step() runs whole frames, so an expected list also proves that
 * nothing else was called. Tests that care only about a later phase clear the journal after the
 * setup frame. The last test turns to how a parent's placement carries over to its child.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/probe.h"

namespace {

using test::Probe;
using ::testing::ElementsAre;

/// Destroys its victim at once when it is disabled.
class Killer : public engine::Component {
public:
    // Reads as none once the victim is gone, so being disabled again does nothing.
    engine::Ref<engine::Component> victim;

    void OnDisable() override {
        if (engine::Component* component = victim.Get()) engine::DestroyImmediate(*component);
    }
};

class LifecycleTest : public test::EngineTest {
protected:
    Probe& AddProbe(engine::SceneObject& object, std::string name) {
        return object.AddComponent<Probe>(journal, std::move(name));
    }
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AddComponentWakesAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
    engine::SceneObject& object = Create();
    AddProbe(object, "p");
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable"));
    Step(2);
    // Two frames give two updates but one start, which comes before the first update.
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenActivated) {
    engine::SceneObject& object = Create();
    object.SetActive(false);
    // Adding to an inactive object calls no hook at all; waking is held back until the activation
    // below.
    AddProbe(object, "p");
    Step();
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndReactivatingEnablesThemWithoutWakingAgain) {
    engine::SceneObject& parent = Create("parent");
    engine::SceneObject& child = parent.CreateChild("child");
    AddProbe(child, "c");
    Step();
    // Drops the wake, enable, start and update of the setup frame.
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    Step();
    parent.SetActive(true);
    Step();
    // No second Awake or Start appears, and the frame stepped while inactive added no update.
    EXPECT_THAT(journal, ElementsAre("c:OnDisable", "c:OnEnable", "c:Update"));
}

// Components are disabled in the order b, killer, c. The killer destroys b in the middle of that
// walk, which moves c one place forward, so a walk by plain index would skip c and leave it
// enabled.
TEST_F(LifecycleTest, ComponentsShiftedByADestroyDuringDeactivationAreStillDisabledAndTornDown) {
    engine::SceneObject& object = Create("object");
    Probe& before = AddProbe(object, "b");
    object.AddComponent<Killer>().victim = before;
    AddProbe(object, "c");
    AddProbe(object.CreateChild("child"), "d");
    Step();
    journal.clear();

    object.SetActive(false);
    Step();
    // Being disabled already, b gets no second OnDisable when it is destroyed.
    EXPECT_THAT(journal, ElementsAre("b:OnDisable", "b:OnDestroy", "c:OnDisable", "d:OnDisable"));
    journal.clear();
    engine::DestroyImmediate(object);
    // Both were disabled by the deactivation, so only the teardown hook is left to run.
    EXPECT_THAT(journal, ElementsAre("c:OnDestroy", "d:OnDestroy"));
}

TEST_F(LifecycleTest, DisabledComponentStillWakesButIsNotEnabledOrStarted) {
    engine::SceneObject& object = Create();
    // Inactive first, because adding to an active object would enable the probe before it could be
    // switched off.
    object.SetActive(false);
    Probe& probe = AddProbe(object, "p");
    probe.SetEnabled(false);
    object.SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("p:Awake"));
    probe.SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:Start", "p:Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    engine::SceneObject& object = Create();
    Probe& probe = AddProbe(object, "p");
    engine::Ref<Probe> ref = probe;
    // The object asks for its own destruction inside its update, where freeing it at once would
    // pull the running component away from under the call.
    probe.onUpdate = [&] { engine::Destroy(object); };
    Step();
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:OnDisable", "p:OnDestroy"));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksNowAndRefsReadNone) {
    engine::SceneObject& parent = Create("parent");
    AddProbe(parent.CreateChild("child"), "c");
    engine::Ref<engine::SceneObject> ref = parent;
    engine::DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable", "c:OnDestroy"));
    EXPECT_EQ(scene.RootCount(), 0u);
    Step();  // frees the memory; nothing more is called
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheOthers) {
    engine::SceneObject& object = Create();
    Probe& first = AddProbe(object, "a");
    Probe& second = AddProbe(object, "b");
    engine::Destroy(first);
    Step();
    EXPECT_EQ(object.GetComponent<Probe>(), &second);
    // The destroyed component still gets its start and update in this frame; its teardown comes
    // after b's update.
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
                                     "b:Update", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, AnExceptionInOneHookDoesNotStopTheOthers) {
    engine::SceneObject& object = Create("thrower");
    // The probe journals the update before it calls this function, so "a:Update" appears although
    // the hook then throws.
    AddProbe(object, "a").onUpdate = [] { throw std::runtime_error("boom"); };
    AddProbe(Create(), "b");
    engine::LogCapture log;
    Step();
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
                                     "b:Update"));
    EXPECT_TRUE(log.Contains("thrower: Update failed: boom", engine::LogLevel::ERROR));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsNextFrame) {
    engine::SceneObject& object = Create();
    Probe& probe = AddProbe(object, "a");
    bool added = false;
    probe.onUpdate = [&] {
        // The exchange returns the old value, so b is added in the first frame only and the second
        // frame does not add another.
        if (!std::exchange(added, true)) AddProbe(object, "b");
    };
    Step(2);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "b:Start",
                                     "a:Update", "b:Update"))
        << "b wakes at once, starts at the next frame's start pass, before the update pass";
}

TEST_F(LifecycleTest, ABuiltSceneWakesOnceEveryObjectExists) {
    // The entry pushed between the two objects shows that the first probe has not woken while the
    // scene is still being built.
    engine.Scenes().RegisterScene("Built", [&](engine::Scene& built) {
        engine::SceneObject& first = built.CreateObject("first");
        AddProbe(first, "a");
        journal.push_back("built first");
        AddProbe(built.CreateObject("second"), "b");
    });
    engine.Scenes().LoadScene("Built");
    Step();
    // Neither start nor update appears yet: in the frame that loads the scene its components only
    // wake and are enabled.
    EXPECT_THAT(journal, ElementsAre("built first", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"));
}

TEST_F(LifecycleTest, TransformComposesParentPlacement) {
    engine::SceneObject& parent = Create("parent");
    parent.GetTransform().SetLocalPosition({100, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2});
    engine::SceneObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({10, 0});
    // The parent applies scale, then rotation, then position: (10, 0) doubles to (20, 0), turns by
    // 90 degrees to (0, 20) and moves to (100, 20).
    engine::Vector2 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 20, 1e-4);
    // Setting a world position works backwards through the parent: the child's local position
    // becomes (0, 50), which scales, turns and moves back to (0, 0).
    child.GetTransform().SetPosition({0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-4);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-4);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 0, 1e-4) << "world position stays when reparenting";
    // The detached child has become a root beside its former parent.
    EXPECT_EQ(scene.RootCount(), 2u);
}

}  // namespace
