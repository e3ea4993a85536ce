/*
 * Pins down when enter and exit reports of triggers and collisions are delivered, and to whom.
 * Recorder components on the objects append each report to the arena's shared journal, and the
 * tests compare that journal. A table of small scenes covers the timing rules: what arrives after
 * a step, and what arrives inside the very call that ends a contact. The later tests have handlers
 * change the scene while reports are being delivered, where stale or repeated reports would show
 * up. Several scenes rely on a step of 1/60 s to place a moving body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_arena.h"

namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using Arena = test::PhysicsArena;
using Journal = std::vector<std::string>;

constexpr RigidbodyType2D DYNAMIC = RigidbodyType2D::DYNAMIC;
constexpr RigidbodyType2D KINEMATIC = RigidbodyType2D::KINEMATIC;
constexpr int LAYER_A = 8;
constexpr int LAYER_B = 9;

// An entry reads listener, callback, other object. A pair is written twice because both sides are
// told.
const Journal ENTERED = {"a:TriggerEnter:b", "b:TriggerEnter:a"};
const Journal LEFT = {"a:TriggerExit:b", "b:TriggerExit:a"};
const Journal COLLIDED = {"a:CollisionEnter:b", "b:CollisionEnter:a"};
const Journal PARTED = {"a:CollisionExit:b", "b:CollisionExit:a"};

Journal Join(const Journal& first, const Journal& second) {
    Journal joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

/// One behaviour of the contact reports: objects built, two frames, an action, two more frames. Each phase's
/// reports are compared without regard to order, which between the two sides of a pair is Box2D's.
struct ContactCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Arena&)> build;
    // May be empty, in which case the scene simply runs on.
    std::function<void(Arena&)> act;
    Journal afterBuild;  // reports of the first two frames
    Journal atOnce;      // reports the action itself delivers
    Journal afterAct;    // reports of the two frames after it
};

// Needs objects named "a" and "b" to exist already.
void PutOnLayers(Arena& arena) {
    arena.Find("a").SetLayer(LAYER_A);
    arena.Find("b").SetLayer(LAYER_B);
}

// The main rule behind the expected lists: switching something off reports its exit inside the
// call, while anything that needs a new or re-checked contact is reported only after a step.
const ContactCase CASES[] = {
    {"EnablingAnOverlappingTriggerReportsEnterAfterTheStep",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         // Switched off before the first frame, so no contact arises while building.
         arena.Fixed("b", {5, 0}, 10, true).GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
     },
     [](Arena& arena) { arena.CircleOf("b").SetEnabled(true); },
     {},
     {},
     ENTERED},
    {"DisablingATriggerReportsExitToBothSidesAtOnce",
     [](Arena& arena) {
         // The centres are 5 pixels apart, so a's centre lies inside b's trigger from the start.
         // The exits are read before another frame runs, so they have to come from `SetEnabled`
         // itself.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     [](Arena& arena) { arena.CircleOf("b").SetEnabled(false); },
     ENTERED,
     LEFT,
     {}},
    {"DeactivatingAnObjectReportsExitAtOnce",
     [](Arena& arena) {
         // The deactivated object still hears its own exit, not just the one that stays active.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     [](Arena& arena) { arena.Find("a").SetActive(false); },
     ENTERED,
     LEFT,
     {}},
    {"DestroyingAnObjectReportsExitWhenItIsTornDown",
     [](Arena& arena) {
         // `Destroy` only schedules the removal, so nothing is reported until the following frames
         // tear b down.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     [](Arena& arena) { engine::Destroy(arena.Find("b")); },
     ENTERED,
     {},
     LEFT},
    {"DestroyingAnObjectAtOnceReportsExitAtOnce",
     [](Arena& arena) {
         // Here the object goes within the call, and it still records its own exit before it is
         // gone.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     [](Arena& arena) { engine::DestroyImmediate(arena.Find("a")); },
     ENTERED,
     LEFT,
     {}},
    {"TwoTriggersReportEachOther",
     [](Arena& arena) {
         // Both shapes are triggers, yet each side hears one enter and not two.
         arena.Unit("a", {0, 0}, DYNAMIC, 10, true);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     {},
     ENTERED,
     {},
     {}},
    {"SolidsReportCollisionsNotTriggers",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         // b's left edge is at 19.8 - 10 = 9.8, enough to touch a. No exit is listed for these
         // frames, so the pair must stay in contact.
         arena.Fixed("b", {19.8f, 0}, 10);
     },
     [](Arena& arena) { arena.CircleOf("b").SetEnabled(false); },
     COLLIDED,
     PARTED,
     {}},
    {"SwitchingToATriggerEndsTheCollisionAndEntersAsTrigger",
     [](Arena& arena) {
         // The change splits into two phases: the collision ends inside `SetTrigger`, but the
         // trigger's enter needs a step to find the overlap anew.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {19.8f, 0}, 10);
     },
     [](Arena& arena) { arena.CircleOf("b").SetTrigger(true); }, COLLIDED, PARTED, ENTERED},
    {"PairsWithoutADynamicBodyNeverReport",
     [](Arena& arena) {
         // All three overlap, which covers kinematic against static and kinematic against
         // kinematic. Box2D makes contacts only where at least one body is dynamic.
         arena.Unit("a", {0, 0}, KINEMATIC, 10, true);
         arena.Fixed("b", {5, 0}, 10, true);
         arena.Unit("c", {0, 5}, KINEMATIC, 10, true);
     },
     {},
     {},
     {},
     {}},
    {"LayersTheMatrixIgnoresNeverReport",
     [](Arena& arena) {
         engine::Physics2D::IgnoreLayerCollision(LAYER_A, LAYER_B);
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
         // Layers are assigned before the first frame, so no contact can arise on the layers the
         // objects were created with.
         PutOnLayers(arena);
     },
     {},
     {},
     {},
     {}},
    {"IgnoringTwoLayersAtRunTimeReportsExits",
     [](Arena& arena) {
         // Unlike disabling a collider, changing the matrix ends no contact inside the call; the
         // exits come with the next frames.
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
         PutOnLayers(arena);
     },
     [](Arena&) { engine::Physics2D::IgnoreLayerCollision(LAYER_A, LAYER_B); },
     ENTERED,
     {},
     LEFT},
    {"MovingAnObjectToAnIgnoredLayerReportsExit",
     [](Arena& arena) {
         engine::Physics2D::IgnoreLayerCollision(LAYER_A, LAYER_B);
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
         // Only a is on one of the two layers at first, so the pair still reports until b moves
         // onto the other.
         arena.Find("a").SetLayer(LAYER_A);
     },
     [](Arena& arena) { arena.Find("b").SetLayer(LAYER_B); },
     ENTERED,
     {},
     LEFT},
    {"MovingAnObjectOffAnIgnoredLayerReportsEnter",
     [](Arena& arena) {
         // The action puts b on the same layer as a. Only the pairing of the two different layers
         // is ignored, so the contact is then allowed.
         engine::Physics2D::IgnoreLayerCollision(LAYER_A, LAYER_B);
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
         PutOnLayers(arena);
     },
     [](Arena& arena) { arena.Find("b").SetLayer(LAYER_A); },
     {},
     {},
     ENTERED},
    {"CollidersOfOneBodyNeverReportEachOther",
     [](Arena& arena) {
         // Four overlapping colliders share one body: a trigger and a solid on the object itself,
         // and the same on two children. The recorder on the child would catch a report that the
         // parent's misses.
         engine::SceneObject& a = arena.Unit("a", {0, 0}, DYNAMIC, 10, true);
         a.AddComponent<engine::CircleCollider2D>(12.0f);
         engine::SceneObject& part = a.CreateChild("part");
         part.AddComponent<test::ContactRecorder>(arena.journal);
         part.AddComponent<engine::CircleCollider2D>(8.0f).SetTrigger(true);
         engine::SceneObject& solidPart = a.CreateChild("solidPart");
         solidPart.AddComponent<engine::CircleCollider2D>(8.0f);
     },
     {},
     {},
     {},
     {}},
    {"AChildTriggerSwungUnderItsBodyReportsEnter",
     [](Arena& arena) {
         // The body itself never moves. The action changes only the child's local position, from
         // 100 pixels to the side to b's place, so the collider has to be re-placed relative to
         // its body.
         engine::SceneObject& a = arena.Object("a", {0, 0});
         a.AddComponent<engine::Rigidbody2D>(DYNAMIC);
         engine::SceneObject& blade = a.CreateChild("blade");
         blade.GetTransform().SetLocalPosition({100, 0});
         blade.AddComponent<test::ContactRecorder>(arena.journal);
         blade.AddComponent<engine::CircleCollider2D>(10.0f).SetTrigger(true);
         arena.Fixed("b", {0, 60}, 10);
     },
     [](Arena& arena) {
         arena.Find("a").FindChild("blade")->GetTransform().SetLocalPosition({0, 60});
     },
     {},
     {},
     {"blade:TriggerEnter:b", "b:TriggerEnter:blade"}},
    {"AChildThatStartsMovingKeepsWhatItStillTouches",
     [](Arena& arena) {
         // The blade has radius 10 and starts 15 from c, less than 10 + 10, so they touch. Moved
         // to x = 15 it is 30 from c and leaves, but only 15 from b, whose radius is 30, so that
         // contact must survive without an exit and a second enter.
         engine::SceneObject& a = arena.Object("a", {0, 0});
         a.AddComponent<engine::Rigidbody2D>(DYNAMIC);
         engine::SceneObject& blade = a.CreateChild("blade");
         blade.AddComponent<test::ContactRecorder>(arena.journal);
         blade.AddComponent<engine::CircleCollider2D>(10.0f).SetTrigger(true);
         arena.Fixed("b", {0, 0}, 30);
         arena.Fixed("c", {-15, 0}, 10);
     },
     // Moving off its body's shape, the blade still touches b and leaves c.
     [](Arena& arena) {
         arena.Find("a").FindChild("blade")->GetTransform().SetLocalPosition({15, 0});
     },
     {"blade:TriggerEnter:b", "b:TriggerEnter:blade", "blade:TriggerEnter:c", "c:TriggerEnter:blade"},
     {},
     {"blade:TriggerExit:c", "c:TriggerExit:blade"}},
    {"AChildSolidMovedUnderItsBodyCollides",
     [](Arena& arena) {
         engine::SceneObject& a = arena.Object("a", {0, 0});
         a.AddComponent<engine::Rigidbody2D>(KINEMATIC);
         // The shield carries no recorder, so only b's side of the pair is expected in the
         // journal.
         engine::SceneObject& shield = a.CreateChild("shield");
         shield.GetTransform().SetLocalPosition({100, 0});
         shield.AddComponent<engine::CircleCollider2D>(10.0f);
         arena.Unit("b", {0, 60}, DYNAMIC, 10, true);
     },
     [](Arena& arena) {
         arena.Find("a").FindChild("shield")->GetTransform().SetLocalPosition({0, 60});
     },
     {},
     {},
     {"b:TriggerEnter:shield"}},
    {"AMovingBodyEntersAndLeavesATrigger",
     [](Arena& arena) {
         // Moves 20 pixels a frame: -5 and 15 after the first two frames, 35 and 55 after the next
         // two. It enters in the first phase and leaves in the last with no action in between.
         arena.Unit("a", {-25, 0}, DYNAMIC).GetComponent<engine::Rigidbody2D>()->SetVelocity({1200, 0});
         arena.Fixed("b", {0, 0}, 10, true);
     },
     {},
     ENTERED,
     {},
     LEFT},
    {"GrowingATriggerIntoABodyReportsEnter",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         // b's edge is at 30 - 10 = 20; radius 25 brings it to 5.
         arena.Fixed("b", {30, 0}, 10, true);
     },
     [](Arena& arena) { arena.CircleOf("b").SetRadius(25.0f); },
     {},
     {},
     ENTERED},
    {"GrowingATriggerThatAlreadyTouchesReportsNothingNew",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         // Resizing must not show up as an exit followed by another enter.
         arena.Fixed("b", {15, 0}, 10, true);
     },
     [](Arena& arena) { arena.CircleOf("b").SetRadius(40.0f); },
     ENTERED,
     {},
     {}},
    {"ScalingATriggersObjectScalesItsShape",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         // Scaling radius 10 by 2.5 gives 25, the same reach as setting the radius directly.
         arena.Fixed("b", {30, 0}, 10, true);
     },
     [](Arena& arena) {
         arena.Find("b").GetTransform().SetLocalScale({2.5f, 2.5f});
     },
     {},
     {},
     ENTERED},
    {"DisablingARigidbodyTakesItsCollidersOutAtOnce",
     [](Arena& arena) {
         arena.Unit("a", {0, 0}, DYNAMIC);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     // Without its body the collider is static, and two static colliders never meet.
     [](Arena& arena) { arena.Find("a").GetComponent<engine::Rigidbody2D>()->SetEnabled(false); },
     ENTERED,
     LEFT,
     {}},
    {"AddingARigidbodyToAStaticColliderMakesItReport",
     [](Arena& arena) {
         // Two colliders without bodies do not report, although they overlap. The body added later
         // has to take over the collider that a already has.
         arena.Fixed("a", {0, 0}, 10);
         arena.Fixed("b", {5, 0}, 10, true);
     },
     [](Arena& arena) { arena.Find("a").AddComponent<engine::Rigidbody2D>(DYNAMIC); },
     {},
     {},
     ENTERED},
};

// Each row runs as its own test with a fresh arena, which is why the rows can reuse the names "a"
// and "b".
class ContactReportsTest : public test::PhysicsTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactReportsTest, ReportsAsTheTableSays) {
    const ContactCase& c = GetParam();
    c.build(arena);
    // Running a second frame would expose a report that repeats while the contact lasts.
    Step(2);
    EXPECT_THAT(arena.journal, UnorderedElementsAreArray(c.afterBuild)) << "after building";
    // Cleared between phases so that each comparison sees only its own reports.
    arena.journal.clear();
    // Calling an empty `std::function` throws, so rows without an action are skipped here.
    if (c.act) c.act(arena);
    EXPECT_THAT(arena.journal, UnorderedElementsAreArray(c.atOnce)) << "at once";
    arena.journal.clear();
    Step(2);
    EXPECT_THAT(arena.journal, UnorderedElementsAreArray(c.afterAct)) << "after the action";
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactReportsTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

using ContactDeliveryTest = test::PhysicsTest;

TEST_F(ContactDeliveryTest, AHandlerThatDestroysWhatEnteredLeavesTheOtherPairsDelivered) {
    // Both ways of destroying must give the same counts, although one removes b in the middle of
    // delivery and the other later.
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "DestroyImmediate" : "Destroy");
        arena.journal.clear();
        engine::SceneObject& zone = arena.Fixed("zone", {0, 0}, 20, true);
        zone.GetComponent<test::ContactRecorder>()->onTriggerEnter = [&](engine::Collider2D& other) {
            // c has to pass through untouched, since its reports are what the test wants to see
            // survive.
            if (other.Name() != "b") return;
            if (atOnce) {
                engine::DestroyImmediate(other.GetSceneObject());
            } else {
                engine::Destroy(other.GetSceneObject());
            }
        };
        arena.Unit("b", {5, 0}, DYNAMIC);
        arena.Unit("c", {-5, 0}, DYNAMIC);
        Step(2);
        const Journal& journal = arena.journal;
        // Counted entry by entry, so reports that b and c may make about each other do not matter.
        // b's own enter is left out of the list.
        for (const char* expected : {"zone:TriggerEnter:b", "zone:TriggerExit:b", "b:TriggerExit:zone",
                                     "zone:TriggerEnter:c", "c:TriggerEnter:zone"}) {
            EXPECT_EQ(std::count(journal.begin(), journal.end(), expected), 1) << expected;
        }
        // Nothing reaches b once it has left, and the zone hears of b's exit after its enter.
        auto bLeft = std::find(journal.begin(), journal.end(), "b:TriggerExit:zone");
        EXPECT_TRUE(std::none_of(std::next(bLeft), journal.end(), [](const std::string& e) { return e[0] == 'b'; }));
        EXPECT_LT(std::find(journal.begin(), journal.end(), "zone:TriggerEnter:b"),
                  std::find(journal.begin(), journal.end(), "zone:TriggerExit:b"));
        // The handler has already removed b. The zone and c go as well, so that the second round
        // can reuse the names.
        engine::DestroyImmediate(zone);
        engine::DestroyImmediate(arena.Find("c"));
        Step();
    }
}

TEST_F(ContactDeliveryTest, AColliderTakenOutAndPutBackBeforeItsReportGetsNoStaleEnter) {
    engine::SceneObject& zone = arena.Fixed("zone", {0, 0}, 20, true);
    arena.Unit("b", {5, 0}, DYNAMIC);
    arena.Unit("c", {-5, 0}, DYNAMIC);
    // Recorded at run time because the order between the two pairs is not fixed by the test.
    std::string first;
    // Whichever enters first sends the other far away and back in before its own report comes.
    zone.GetComponent<test::ContactRecorder>()->onTriggerEnter = [&](engine::Collider2D& other) {
        // Only the first enter may act, or the other object's handler call would move the first
        // one in turn.
        if (!first.empty()) return;
        first = other.Name();
        engine::SceneObject& second = arena.Find(first == "b" ? "c" : "b");
        // The order matters: the object is out of the simulation while it moves and returns 500
        // pixels away, beyond the zone's radius of 20. Its enter from the earlier contact is then
        // out of date, although the collider is enabled again.
        second.SetActive(false);
        second.GetTransform().SetPosition({500, 0});
        second.SetActive(true);
    };
    Step(3);
    // Repeats the handler's choice, to name the object that must not be reported.
    const std::string second = first == "b" ? "c" : "b";
    EXPECT_THAT(arena.journal, ::testing::Not(::testing::Contains("zone:TriggerEnter:" + second)));
    EXPECT_THAT(arena.journal, ::testing::Contains("zone:TriggerEnter:" + first));
}

TEST_F(ContactDeliveryTest, APairAHandlerEndedDoesNotReportItsQueuedExitAgain) {
    arena.Fixed("a", {0, 0}, 10, true);
    engine::SceneObject& c = arena.Fixed("c", {60, 0}, 10, true);
    // With radius 5, b starts 10 from a and touches it. A speed of 2400 carries it 40 pixels in
    // one step, to x = 50: clear of a, and 10 from c, which it then touches.
    engine::SceneObject& b = arena.Unit("b", {10, 0}, DYNAMIC, 5);
    c.GetComponent<test::ContactRecorder>()->onTriggerEnter = [](engine::Collider2D& other) {
        // Ends every contact b has, including the one with a whose exit may still be waiting for
        // delivery.
        other.SetEnabled(false);
    };
    Step(2);
    arena.journal.clear();
    // In one step b leaves a and enters c, whose handler takes b out before a's exit report is delivered.
    b.GetComponent<engine::Rigidbody2D>()->SetVelocity({2400, 0});
    Step();
    const Journal& journal = arena.journal;
    // One exit exactly: neither lost when b was taken out nor delivered a second time from the
    // queue.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:TriggerExit:b"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:TriggerExit:c"), 1);
}

TEST_F(ContactDeliveryTest, AColliderEnabledWhileItsBodyIsTakenOutWaitsForABody) {
    constexpr int SPARE_LAYER = 8;
    engine::SceneObject& a = arena.Unit("a", {0, 0}, DYNAMIC);
    engine::SceneObject& spare = a.CreateChild("spare");
    spare.SetLayer(SPARE_LAYER);
    auto& spareCollider = spare.AddComponent<engine::CircleCollider2D>(5.0f);
    // Kept out at first so that the exit handler below can switch it on at the awkward moment.
    spareCollider.SetEnabled(false);
    arena.Fixed("b", {5, 0}, 10, true).GetComponent<test::ContactRecorder>()->onTriggerExit = [&](engine::Collider2D&) {
        spareCollider.SetEnabled(true);
    };
    // The overlap must have been reported first, or disabling the body would cause no exit and the
    // handler would not run.
    Step(2);
    auto& body = *a.GetComponent<engine::Rigidbody2D>();
    // The exit handler runs inside this call and enables the spare collider while its body is
    // being removed.
    body.SetEnabled(false);
    EXPECT_TRUE(spareCollider.IsSimulated());
    // In the simulation but without a body, as any collider with no enabled body above it.
    EXPECT_EQ(spareCollider.AttachedRigidbody(), nullptr);
    body.SetEnabled(true);
    a.GetTransform().SetPosition({200, 0});
    Step();
    EXPECT_EQ(spareCollider.AttachedRigidbody(), &body);
    // The spare's own layer rules out a's other collider. Finding it at the new place shows that
    // it joined the body and moved along with it.
    EXPECT_NE(engine::Physics2D::OverlapCircle({200, 0}, 1, 1u << SPARE_LAYER), nullptr);
}

TEST_F(ContactDeliveryTest, ExitsComeOnlyForPairsThatEntered) {
    arena.Unit("a", {0, 0}, DYNAMIC);
    arena.Fixed("b", {5, 0}, 10, true);
    // Taken out before any step: Box2D never made the contact, so there is nothing to leave.
    arena.Find("b").SetActive(false);
    Step(2);
    EXPECT_THAT(arena.journal, IsEmpty());
}

TEST_F(ContactDeliveryTest, EveryComponentOfBothObjectsHearsAndAFailingOneDoesNotStopTheOthers) {
    // Throws from inside a report, to stand for any component whose handler fails.
    struct Failing : engine::Component {
        void OnTriggerEnter2D(engine::Collider2D&) override { throw std::runtime_error("boom"); }
    };
    engine::SceneObject& a = arena.Object("a", {0, 0});
    // The order of adding matters: the recorder added last comes after the failing component and
    // proves that delivery went on.
    a.AddComponent<Failing>();
    a.AddComponent<engine::Rigidbody2D>(DYNAMIC);
    a.AddComponent<engine::CircleCollider2D>(10.0f);
    a.AddComponent<test::ContactRecorder>(arena.journal);
    arena.Fixed("b", {5, 0}, 10, true);
    engine::LogCapture log;
    Step(2);
    // a has two recorders, one before the failing component and one after it.
    EXPECT_THAT(arena.journal, UnorderedElementsAreArray({"a:TriggerEnter:b", "a:TriggerEnter:b", "b:TriggerEnter:a"}));
    // The log names the object, the callback and the exception's own text.
    EXPECT_TRUE(log.Contains("a: OnTriggerEnter2D failed: boom", engine::LogLevel::ERROR));
}

TEST_F(ContactDeliveryTest, ReportsComeAfterTheStepWithEverythingWhereTheStepLeftIt) {
    for (bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "trigger on a child of the body" : "trigger on the body");
        arena.journal.clear();
        engine::SceneObject& a = arena.Object("a", {-25, 0});
        a.AddComponent<engine::Rigidbody2D>(DYNAMIC).SetVelocity({1200, 0});
        // The child is also named "a", so the same journal entry is expected in both rounds.
        engine::SceneObject& holder = onChild ? a.CreateChild("a") : a;
        holder.AddComponent<engine::CircleCollider2D>(10.0f).SetTrigger(true);
        engine::SceneObject& b = arena.Fixed("b", {0, 0}, 10);
        float seenAt = 0.0f;
        b.GetComponent<test::ContactRecorder>()->onTriggerEnter = [&](engine::Collider2D& other) {
            // Reads the transform during delivery, which shows whether it was already updated from
            // the step.
            seenAt = other.GetTransform().Position().x;
        };
        // One step moves a 20 pixels, into b; the report comes with that step, not the next.
        Step(1);
        // -25 plus 20 is -5. Seeing -25 would mean the report came before the transforms were
        // written back.
        EXPECT_FLOAT_EQ(seenAt, -5.0f);
        EXPECT_THAT(arena.journal, ::testing::Contains("b:TriggerEnter:a"));
        engine::DestroyImmediate(a);
        engine::DestroyImmediate(b);
    }
}

TEST_F(ContactDeliveryTest, CollisionReportsCarryTheOtherColliderAndANormalTowardsThisOne) {
    // Copies plain values out during the callback instead of keeping the collision object beyond
    // it.
    struct Seen : engine::Component {
        void OnCollisionEnter2D(const engine::Collision2D& collision) override {
            other = collision.Collider().Name();
            own = collision.OwnCollider().Name();
            normal = collision.Normal();
        }
        std::string other, own;
        Vector2 normal;
    };
    engine::SceneObject& a = arena.Unit("a", {0, 0}, DYNAMIC);
    Seen& seen = a.AddComponent<Seen>();
    arena.Fixed("b", {19.8f, 0}, 10);
    Step(1);
    EXPECT_EQ(seen.other, "b");
    EXPECT_EQ(seen.own, "a");
    // b lies to the right of a, so a normal pointing towards a runs along negative x.
    EXPECT_NEAR(seen.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(seen.normal.y, 0.0f, 1e-4f);
}

TEST_F(ContactDeliveryTest, ReenablingInTheSameFrameDoesNotRepeatOrLoseTheEnter) {
    arena.Unit("a", {0, 0}, DYNAMIC);
    arena.Fixed("b", {5, 0}, 10, true);
    Step(2);
    arena.journal.clear();
    // The exits come inside the first call. The second call only puts the collider back, and its
    // enter follows with the next step.
    arena.CircleOf("b").SetEnabled(false);
    arena.CircleOf("b").SetEnabled(true);
    Step(2);
    // Exactly one exit and one enter per side; they are joined because the journal is not cleared
    // in between.
    EXPECT_THAT(arena.journal, UnorderedElementsAreArray(Join(LEFT, ENTERED)));
}

}  // namespace
