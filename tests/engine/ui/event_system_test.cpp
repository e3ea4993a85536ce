/*
 * Feeds scripted pointer frames to the UI and checks which objects are hit and which events they
 * get, in what order. Probe components write each event into a journal shared through the fixture,
 * and tests compare that journal with an expected list. The first tests cover raycasting and
 * groups, later ones presses, drags, hover, scrolling and handlers that destroy or throw. The last
 * part covers the hit that is kept while the pointer stands still: a counter shows when a new
 * raycast is made, and a set of UI changes shows when the kept hit must be dropped.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::PointerEventData;

/// Records every pointer event it takes as "name:Event" in a shared journal; `react` runs after recording.
class PointerProbe final : public engine::ui::UIBehaviour {
public:
    PointerProbe(std::vector<std::string>& journal, std::string name) : m_journal(&journal), m_name(std::move(name)) {}

    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(PointerEventData& data) override {
        // The amount is cut to a whole number, so a scroll of -2 is noted as "Scroll -2".
        Note("Scroll " + std::to_string(static_cast<int>(data.scrollDelta.y)));
    }

    // Empty unless a test sets it. It gets the event without the probe's name, for example "Down".
    std::function<void(const std::string&)> react;

private:
    // The entry is written first, so it stands even if `react` throws. Keep `react` as the last
    // step: it may destroy the object this probe sits on.
    void Note(const std::string& event) {
        m_journal->push_back(m_name + ":" + event);
        if (react) react(event);
    }

    std::vector<std::string>* m_journal;  // owned by the test, which outlives the probe
    std::string m_name;
};

/// Takes clicks only: a press still goes to it so that its click can come.
class ClickOnly final : public engine::ui::UIBehaviour {
public:
    // Takes a reference so that a counter must be given, and keeps its address to count in the
    // test's own variable.
    explicit ClickOnly(int& clicks) : m_clicks(&clicks) {}
    void OnPointerClick(PointerEventData&) override { ++*m_clicks; }

private:
    int* m_clicks;  // owned by the test
};

class EventSystemTest : public test::UITest {
protected:
    EventSystemTest() : canvas(MakeCanvas()) {}

    // Every probe writes to the same journal, which makes the order across objects visible. The
    // returned reference lets a test set `react`.
    PointerProbe& Probe(SceneObject& object, std::string name) {
        return object.AddComponent<PointerProbe>(journal, std::move(name));
    }
    /// The top raycast hit's object name, or "" for none.
    std::string TopAt(Vector2 screen) {
        std::vector<engine::ui::RaycastResult> hits;
        engine::ui::UISystem::Get().RaycastAll(screen, hits);
        // The hits come sorted with the topmost first.
        return hits.empty() ? "" : hits.front().object->Name();
    }

    std::vector<std::string> journal;
    engine::ui::Canvas& canvas;
    // The canvas is 1136 × 640 with its centre at (568, 320).
    static constexpr Vector2 CENTRE{568, 320};
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostTarget) {
    engine::ui::Canvas& front = MakeCanvas("Front", 5);
    // "Back" covers x 468 to 668, "Later sibling" 568 to 668 and "Child of back" 493 to 543. The
    // point at -90 (x 478) is on "Back" alone, and +300 is outside all three.
    engine::ui::Image& back = MakeImage(canvas.GetSceneObject(), "Back", {0, 0}, {200, 200});
    MakeImage(canvas.GetSceneObject(), "Later sibling", {50, 0}, {100, 100});
    MakeImage(back.GetSceneObject(), "Child of back", {-50, 0}, {50, 50});
    EXPECT_EQ(TopAt(CENTRE + Vector2{50, 0}), "Later sibling") << "a later sibling is drawn over an earlier one";
    EXPECT_EQ(TopAt(CENTRE + Vector2{-50, 0}), "Child of back") << "a child is drawn over its parent";
    EXPECT_EQ(TopAt(CENTRE + Vector2{-90, 0}), "Back");
    EXPECT_EQ(TopAt(CENTRE + Vector2{300, 0}), "");

    MakeImage(front.GetSceneObject(), "Front image", {0, 0}, {20, 20});
    EXPECT_EQ(TopAt(CENTRE), "Front image") << "a canvas of higher sorting order is on top";
    front.SetSortingOrder(-1);
    // The centre lies exactly on the left edge of "Later sibling", so a point on that edge has to
    // count as inside.
    EXPECT_EQ(TopAt(CENTRE), "Later sibling");
}

TEST_F(EventSystemTest, RaycastSkipsNonTargetsAndGroupsThatLetThePointerThrough) {
    MakeImage(canvas.GetSceneObject(), "Under", {0, 0}, {200, 200});
    engine::ui::Image& over = MakeImage(canvas.GetSceneObject(), "Over", {0, 0}, {100, 100});
    engine::ui::Image& deep = MakeImage(over.GetSceneObject(), "Deep", {0, 0}, {50, 50});
    EXPECT_EQ(TopAt(CENTRE), "Deep");

    deep.SetRaycastTarget(false);
    // The pointer passes through "Deep" to the parent behind it; turning one graphic off as a
    // target does not affect the others.
    EXPECT_EQ(TopAt(CENTRE), "Over");

    auto& group = over.GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
    // Being seen and being hit are separate: alpha 0 hides the group, and only blocking raycasts
    // decides whether the pointer passes.
    group.SetAlpha(0.0f);
    EXPECT_EQ(TopAt(CENTRE), "Over") << "an invisible group still blocks";
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(CENTRE), "Under");
    // The group still says not to block, but that setting has no effect while it is disabled, so
    // "Over" is hit again.
    group.SetEnabled(false);
    EXPECT_EQ(TopAt(CENTRE), "Over") << "a disabled group counts for nothing";
    over.GetSceneObject().SetActive(false);
    EXPECT_EQ(TopAt(CENTRE), "Under");
}

TEST_F(EventSystemTest, CanvasGroupsNest) {
    engine::ui::Image& outer = MakeImage(canvas.GetSceneObject(), "Outer", {0, 0}, {100, 100});
    engine::ui::Image& inner = MakeImage(outer.GetSceneObject(), "Inner", {0, 0}, {50, 50});
    auto& outerGroup = outer.GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
    auto& innerGroup = inner.GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // Alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25 for the inner object, while the outer
    // one has just its own 0.5.
    EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::AlphaOf(inner.GetSceneObject()), 0.25f);
    EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::AlphaOf(outer.GetSceneObject()), 0.5f);
    outerGroup.SetInteractable(false);
    // The inner group was never switched off itself; one group above it is enough. The canvas,
    // above both, is unaffected.
    EXPECT_FALSE(engine::ui::CanvasGroup::IsInteractable(inner.GetSceneObject()));
    EXPECT_TRUE(engine::ui::CanvasGroup::IsInteractable(canvas.GetSceneObject()));
}

TEST_F(EventSystemTest, PressAndReleaseOnOneObjectClicks) {
    SceneObject& button = MakeImage(canvas.GetSceneObject(), "Button", {0, 0}, {100, 100}).GetSceneObject();
    Probe(button, "b");
    Pointer(CENTRE);
    Pointer(CENTRE, true);
    Pointer(CENTRE, false, true);
    // The release is reported before the click it causes.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Enter", "b:Down", "b:Up", "b:Click"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClick) {
    SceneObject& a = MakeImage(canvas.GetSceneObject(), "A", {-100, 0}, {100, 100}).GetSceneObject();
    SceneObject& b = MakeImage(canvas.GetSceneObject(), "B", {100, 0}, {100, 100}).GetSceneObject();
    Probe(a, "a");
    Probe(b, "b");
    Pointer(CENTRE + Vector2{-100, 0});
    Pointer(CENTRE + Vector2{-100, 0}, true);
    Pointer(CENTRE + Vector2{100, 0}, false, true);
    // "A" took the press, so it gets the release although the pointer is already over "B", which
    // gets none. The button change is handled before the hover change, hence Up ahead of Exit, and
    // no click follows on either.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Enter", "a:Down", "a:Up", "a:Exit", "b:Enter"}));
}

TEST_F(EventSystemTest, PressBubblesToTheFirstHandlerUpTheHierarchy) {
    int clicks = 0;
    SceneObject& tile = MakeImage(canvas.GetSceneObject(), "Tile", {0, 0}, {100, 100}).GetSceneObject();
    tile.AddComponent<ClickOnly>(clicks);
    // The icon is hit first but has no handler, so the press climbs to the tile.
    MakeImage(tile, "Icon", {0, 0}, {40, 40});
    Pointer(CENTRE, true);
    // Read while the button is held: `pointerPress` is the object that handles the press,
    // `rawPointerPress` the one actually hit.
    EXPECT_EQ(engine::ui::UISystem::Get().Events().Pointer().pointerPress.Get(), &tile);
    EXPECT_EQ(engine::ui::UISystem::Get().Events().Pointer().rawPointerPress->Name(), "Icon");
    Pointer(CENTRE, false, true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThreshold) {
    SceneObject& list = MakeImage(canvas.GetSceneObject(), "List", {0, 0}, {400, 400}).GetSceneObject();
    Probe(list, "list");
    Pointer(CENTRE);
    Pointer(CENTRE, true);
    // Distances count from the point of the press: 5 is too short, 15 is enough.
    Pointer(CENTRE + Vector2{5, 0});
    EXPECT_EQ(journal.back(), "list:Down") << "5 pixels is under the threshold";
    // This one frame gives both BeginDrag and the first Drag; the move to 30 gives the second. The
    // release happens at the same point and adds no further Drag.
    Pointer(CENTRE + Vector2{15, 0});
    Pointer(CENTRE + Vector2{30, 0});
    Pointer(CENTRE + Vector2{30, 0}, false, true);
    // The object that took the press also took the drag, so its press and click stand.
    EXPECT_EQ(journal, (std::vector<std::string>{"list:Enter", "list:Down", "list:BeginDrag", "list:Drag", "list:Drag",
                                                 "list:Up", "list:Click", "list:EndDrag"}));
}

/// Takes drags only, recording them.
class DragOnly final : public engine::ui::UIBehaviour {
public:
    explicit DragOnly(std::vector<std::string>& journal) : m_journal(&journal) {}
    // The name is fixed to match its one use, so the entries read like those of a probe called
    // "list".
    void OnBeginDrag(PointerEventData&) override { m_journal->push_back("list:BeginDrag"); }
    void OnDrag(PointerEventData&) override { m_journal->push_back("list:Drag"); }
    void OnEndDrag(PointerEventData&) override { m_journal->push_back("list:EndDrag"); }

private:
    std::vector<std::string>* m_journal;  // owned by the test
};

TEST_F(EventSystemTest, DragOfAParentCancelsAChildsPress) {
    SceneObject& list = MakeImage(canvas.GetSceneObject(), "List", {0, 0}, {400, 400}).GetSceneObject();
    list.AddComponent<DragOnly>(journal);
    int clicks = 0;
    SceneObject& tile = MakeImage(list, "Tile", {0, 0}, {100, 100}).GetSceneObject();
    tile.AddComponent<ClickOnly>(clicks);
    Pointer(CENTRE, true);
    EXPECT_EQ(engine::ui::UISystem::Get().Events().Pointer().pointerPress.Get(), &tile);
    // One press sets two holders: the tile for the click and the list, further up, for the drag.
    EXPECT_EQ(engine::ui::UISystem::Get().Events().Pointer().pointerDrag.Get(), &list);
    // 20 pixels pass the threshold, and as the drag belongs to another object than the press, the
    // tile loses its press.
    Pointer(CENTRE + Vector2{20, 0});
    // Back over the tile, yet no click comes. The pointer also moves in this frame, but the
    // release ends the drag without another Drag.
    Pointer(CENTRE, false, true);
    EXPECT_EQ(clicks, 0) << "the drag took the press from the tile";
    EXPECT_EQ(journal, (std::vector<std::string>{"list:BeginDrag", "list:Drag", "list:EndDrag"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
    SceneObject& panel = MakeImage(canvas.GetSceneObject(), "Panel", {0, 0}, {300, 300}).GetSceneObject();
    SceneObject& left = MakeImage(panel, "Left", {-100, 0}, {50, 50}).GetSceneObject();
    SceneObject& right = MakeImage(panel, "Right", {100, 0}, {50, 50}).GetSceneObject();
    Probe(panel, "panel");
    Probe(left, "left");
    Probe(right, "right");
    Pointer(CENTRE + Vector2{-100, 0});
    // Entering goes from the innermost object outwards; the panel is entered because its child is.
    EXPECT_EQ(journal, (std::vector<std::string>{"left:Enter", "panel:Enter"}));
    journal.clear();
    Pointer(CENTRE + Vector2{100, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"left:Exit", "right:Enter"})) << "the shared panel stays entered";
    journal.clear();
    // Over the panel but neither child, so leaving "right" is all that happens.
    Pointer(CENTRE);
    EXPECT_EQ(journal, (std::vector<std::string>{"right:Exit"}));
    journal.clear();
    Pointer(CENTRE + Vector2{500, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"panel:Exit"}));
}

TEST_F(EventSystemTest, ScrollGoesToTheObjectUnderThePointer) {
    SceneObject& list = MakeImage(canvas.GetSceneObject(), "List", {0, 0}, {100, 100}).GetSceneObject();
    Probe(list, "list");
    Pointer(CENTRE);
    // The helper for pointer frames takes no scroll, so this frame is put together by hand: begin
    // the input frame, add the scroll, then run it. The pointer stays where it was.
    engine::Input::NewFrame();
    engine::Input::AddMouseScroll({0, -2});
    Step();
    EXPECT_EQ(journal.back(), "list:Scroll -2");
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsTheSequenceSafely) {
    SceneObject& button = MakeImage(canvas.GetSceneObject(), "Button", {0, 0}, {100, 100}).GetSceneObject();
    SceneObject& target = MakeImage(button, "Target", {0, 0}, {50, 50}).GetSceneObject();
    Probe(button, "button");
    Probe(target, "target").react = [&](const std::string& event) {
        // Destroys the target at once, in the middle of its own press, while the event system is
        // still handling it.
        if (event == "Down") engine::DestroyImmediate(target);
    };
    Pointer(CENTRE);
    Pointer(CENTRE, true);
    Pointer(CENTRE, false, true);
    Pointer(CENTRE + Vector2{500, 0});
    // The press found nothing left to hold: no up or click follows. What lay under the target is left and
    // entered again as the pointer finds it, then left as the pointer goes.
    EXPECT_EQ(journal, (std::vector<std::string>{"target:Enter", "button:Enter", "target:Down", "button:Exit",
                                                 "button:Enter", "button:Exit"}));
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectOnClickIsSafe) {
    SceneObject& button = MakeImage(canvas.GetSceneObject(), "Button", {0, 0}, {100, 100}).GetSceneObject();
    Probe(button, "button").react = [&](const std::string& event) {
        // Unlike the immediate form used above, this is called from the last event of the press.
        if (event == "Click") engine::Destroy(button);
    };
    Pointer(CENTRE);
    // Press and release in a single frame still give Down, Up and Click in that order.
    Pointer(CENTRE, true, true);
    Pointer(CENTRE + Vector2{500, 0});
    // No Exit follows when the pointer moves away: the button was gone by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"button:Enter", "button:Down", "button:Up", "button:Click"}));
    EXPECT_EQ(TopAt(CENTRE), "");
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    SceneObject& button = MakeImage(canvas.GetSceneObject(), "Button", {0, 0}, {100, 100}).GetSceneObject();
    // Both probes sit on one object, and the first is added first, so its exception comes before
    // the second has had its turn.
    Probe(button, "first").react = [](const std::string& event) {
        if (event == "Down") throw std::runtime_error("broken handler");
    };
    Probe(button, "second");
    // Captures from before the press, so the logged exception cannot be missed.
    engine::LogCapture log;
    Pointer(CENTRE);
    Pointer(CENTRE, true);
    EXPECT_TRUE(log.Contains("broken handler", engine::LogLevel::ERROR));
    EXPECT_EQ(journal.back(), "second:Down");
}

// A running total, so tests compare it with an earlier reading rather than with a fixed number.
uint64_t Raycasts() {
    return engine::ui::UISystem::Get().Events().RaycastCount();
}

TEST_F(EventSystemTest, AStillPointerIsRaycastOnlyWhenItMovesPressesOrScrolls) {
    MakeImage(canvas.GetSceneObject(), "Button", {0, 0}, {100, 100});
    // The first frame brings the pointer here, so its raycast is left out of the comparison.
    Pointer(CENTRE);
    const uint64_t first = Raycasts();
    Pointer(CENTRE);
    Pointer(CENTRE);
    EXPECT_EQ(Raycasts(), first) << "nothing changed";

    // `frame` plays exactly one frame that differs from the one before it by the named change.
    struct Row {
        const char* change;
        std::function<void()> frame;
    };
    // The order matters: the first row moves the pointer to where the others keep it, and
    // "released" needs the button that "pressed" left held down.
    const Row rows[] = {
        {"moved",
         [&] {
             Pointer(CENTRE + Vector2{1, 0});
         }},
        {"pressed",
         [&] {
             Pointer(CENTRE + Vector2{1, 0}, true);
         }},
        {"released",
         [&] {
             Pointer(CENTRE + Vector2{1, 0}, false, true);
         }},
        {"scrolled",
         [&] {
             engine::Input::NewFrame();
             engine::Input::AddMouseScroll({0, 1});
             Step();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        // Read anew for each row, so an extra raycast in one does not shift the next.
        const uint64_t before = Raycasts();
        row.frame();
        EXPECT_EQ(Raycasts(), before + 1);
        // The same place with no new press or release, so even with the button still held this is
        // a still frame.
        Pointer(CENTRE + Vector2{1, 0});
        EXPECT_EQ(Raycasts(), before + 1) << "the next still frame keeps the hit";
    }
}

/// Two overlapping probes under a still pointer, "over" on top of "under", the pointer already over them; each
/// case changes the UI under it.
struct StillPointerCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Names the fixture class before it is defined, as the fixture in turn needs this struct for
    // its parameter. Being a plain function pointer, it takes lambdas without captures.
    void (*change)(class StillPointerTest&);
    // What the journal must hold after the single frame that follows the change, in order.
    std::vector<std::string> events;
};

// Members are public because the case lambdas are not part of the class and reach them through the
// reference they are given.
class StillPointerTest : public EventSystemTest, public ::testing::WithParamInterface<StillPointerCase> {
public:
    // "Over" is created after "Under" and so is drawn on top of it. The last call brings the
    // pointer over both and clears the journal, so a test starts from a kept hit and no events.
    StillPointerTest()
        : under(MakeImage(canvas.GetSceneObject(), "Under", {0, 0}, {200, 200})),
          over(MakeImage(canvas.GetSceneObject(), "Over", {0, 0}, {100, 100})),
          group(over.GetSceneObject().AddComponent<engine::ui::CanvasGroup>()) {
        Probe(under.GetSceneObject(), "under");
        Probe(over.GetSceneObject(), "over");
        Settle();
    }

    /// A frame with the pointer where it stands; its events are forgotten.
    void Settle() {
        Pointer(CENTRE);
        journal.clear();
    }

    /// A canvas enabled after the test's own, so drawn over it at the same sorting order, with a probed image.
    engine::ui::Canvas& AddCanvasWith(const char* probe, int order) {
        engine::ui::Canvas& added = MakeCanvas(probe, order);
        // The image is 50 by 50 at the centre, right under the pointer, and its events carry the
        // name passed in.
        Probe(MakeImage(added.GetSceneObject(), probe, {0, 0}, {50, 50}).GetSceneObject(), probe);
        return added;
    }

    using EventSystemTest::journal;
    engine::ui::Image& under;
    engine::ui::Image& over;
    engine::ui::CanvasGroup& group;
};

// The hit is kept while the pointer stands still, yet the events are those of a raycast every frame.
TEST_P(StillPointerTest, WhatAppearsOrGoesUnderIsEnteredOrLeftOnTheNextFrame) {
    GetParam().change(*this);
    // The pointer has not moved, so any event in this frame comes from the change alone.
    Pointer(CENTRE);
    EXPECT_EQ(journal, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointerTest,
    ::testing::Values(StillPointerCase{"TopObjectHidden",
                                       [](StillPointerTest& fixture) {
                                           // An object that is no longer active is not told that
                                           // the pointer left, so "under:Enter" stands alone. The
                                           // cases that leave the object active do expect
                                           // "over:Exit".
                                           fixture.over.GetSceneObject().SetActive(false);
                                       },
                                       {"under:Enter"}},
                      StillPointerCase{"TopObjectShown",
                                       [](StillPointerTest& fixture) {
                                           fixture.over.GetSceneObject().SetActive(false);
                                           // Lets the pointer settle on "under" and drops the
                                           // events of the hiding, so the showing is judged alone.
                                           fixture.Settle();
                                           fixture.over.GetSceneObject().SetActive(true);
                                       },
                                       {"under:Exit", "over:Enter"}},
                      StillPointerCase{"TopGraphicDisabled",
                                       [](StillPointerTest& fixture) { fixture.over.SetEnabled(false); },
                                       {"over:Exit", "under:Enter"}},
                      StillPointerCase{"TopGraphicNoLongerATarget",
                                       [](StillPointerTest& fixture) { fixture.over.SetRaycastTarget(false); },
                                       {"over:Exit", "under:Enter"}},
                      StillPointerCase{"GroupLetsThePointerThrough",
                                       [](StillPointerTest& fixture) { fixture.group.SetBlocksRaycasts(false); },
                                       {"over:Exit", "under:Enter"}},
                      StillPointerCase{"GroupDisabled",
                                       [](StillPointerTest& fixture) {
                                           fixture.group.SetBlocksRaycasts(false);
                                           // The pointer must first rest on what is below the
                                           // group; disabling the group then brings "over" back
                                           // under it.
                                           fixture.Settle();
                                           fixture.group.SetEnabled(false);
                                       },
                                       {"under:Exit", "over:Enter"}},
                      StillPointerCase{"CanvasShownInFront",
                                       [](StillPointerTest& fixture) { fixture.AddCanvasWith("cover", 5); },
                                       {"over:Exit", "cover:Enter"}},
                      StillPointerCase{"CanvasSentBehind",
                                       [](StillPointerTest& fixture) {
                                           // At the same order as the fixture's canvas it is in
                                           // front because it was enabled later, so sending it to
                                           // -1 really changes the top object.
                                           engine::ui::Canvas& backdrop = fixture.AddCanvasWith("backdrop", 0);
                                           fixture.Settle();
                                           backdrop.SetSortingOrder(-1);
                                       },
                                       {"backdrop:Exit", "over:Enter"}}),
    [](const ::testing::TestParamInfo<StillPointerCase>& param) { return std::string(param.param.name); });

TEST_F(StillPointerTest, APressAfterTheUIMovedGoesToWhatIsUnderThePointerNow) {
    // No frame runs between this move and the press, so the hit kept from the last frame still
    // names "over".
    engine::ui::RectTransform::Of(over.GetSceneObject()).SetAnchoredPosition({300, 0});
    Pointer(CENTRE, true, true);
    // The press finds its target by a new raycast and goes to "under". The hover events come after
    // it, as the button is handled first.
    EXPECT_EQ(journal, (std::vector<std::string>{"under:Down", "under:Up", "under:Click", "over:Exit", "under:Enter"}));
}

}  // namespace
