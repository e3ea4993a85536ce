/*
 * Checks how the menu manager opens, covers, resumes and closes menus, by comparing the exact
 * sequence of hook calls that three recording menus write into one journal. The manager keeps a
 * stack of menus and a set of overlays above it, and the tests follow the current menu as entries
 * enter and leave both. A second fixture covers the static scene functions, with empty scenes and
 * no manager present. Requests take effect on a frame, so the fixtures run one before checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_fixture.h"
#include "ui/menus/ui_managers.h"
#include "ui/menus/ui_menu_base.h"
#include "ui/menus/ui_prop_lock.h"

namespace {

/// A menu that writes each call it gets as "<name>.<hook>" into a shared journal.
class JournalMenu final : public UIMenuBase {
public:
    void Suspend() override { Note("Suspend"); }
    void Init() override { Note("Init"); }
    void Resume() override { Note("Resume"); }
    void Cleanup() override { Note("Cleanup"); }

    // Not owned. It must be set before any hook runs, because Note() dereferences it without a
    // check.
    std::vector<std::string>* journal = nullptr;

private:
    void Note(const char* hook) { journal->push_back(GetSceneObject().Name() + "." + hook); }
};

/// A manager over three closed menus A, B and C, all carrying PropLock; nothing is opened on the first frame
/// unless a test asks for it.
class UIManagersTest : public test::EngineTest {
protected:
    UIManagersTest() {
        engine::SceneObject& root = Create("UIManagers");
        for (const char* name : {"A", "B", "C"}) {
            engine::SceneObject& object = root.CreateChild(name);
            auto& menu = object.AddComponent<JournalMenu>();
            // The shared identifier means a look-up by it can match all three; the tests expect
            // the first child, A.
            menu.MenuID = MenuType::PropLock;
            menu.journal = &journal;
            object.SetActive(false);
            menus.push_back(&menu);
        }
        // Added after its children, so that all three menus are in place by its first frame.
        manager = &root.AddComponent<UIManagers>();
    }

    /// The first frame, with `open` as the menu requested.
    void StartWith(MenuType open) {
        // Has to be set before Step(), as the manager reads it on its first frame.
        UIManagers::MenuToOpen = open;
        Step();
        // Drops whatever the opening wrote, so a test sees only the calls it causes itself.
        journal.clear();
    }

    static bool Shown(const UIMenuBase* menu) { return menu->GetSceneObject().IsActiveSelf(); }

    std::vector<std::string> journal;
    std::vector<JournalMenu*> menus;
    UIManagers* manager = nullptr;
};

TEST_F(UIManagersTest, TheFirstFrameOpensTheRequestedMenuWithTheOthersClosed) {
    UIManagers::MenuToOpen = MenuType::PropLock;
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"A.Init"});
    EXPECT_EQ(manager->GetCurrentMenu(), menus[0]);
    EXPECT_TRUE(Shown(menus[0]));
    EXPECT_FALSE(Shown(menus[1]));
    EXPECT_EQ(UIManagers::Instance(), manager);
}

TEST_F(UIManagersTest, AnIdentifierNoMenuCarriesIsLoggedAndOpensNothing) {
    // Created before StartWith, because the error is logged during the first frame. Other tests
    // use the same None request to begin with an empty stack.
    engine::LogCapture log;
    StartWith(MenuType::None);
    EXPECT_TRUE(log.Contains("Menu None could not be found", engine::LogLevel::ERROR));
    EXPECT_EQ(manager->GetNumMenusInStack(), 0);
    EXPECT_EQ(manager->GetCurrentMenu(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIManagersTest, PushingNothingOrPoppingAnEmptyStackChangesNothing) {
    StartWith(MenuType::None);
    // Starts after the first frame, which leaves the error about the None menu out of this
    // capture.
    engine::LogCapture log;
    manager->PushMenu(nullptr, true);
    manager->PopMenu(true);
    EXPECT_TRUE(log.Contains("No menus in the stack to pop!", engine::LogLevel::INFO));
    EXPECT_EQ(manager->GetNumMenusInStack(), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIManagersTest, PushingKeepsOrHidesTheCoveredMenuAndPoppingResumesItOnlyWhenAsked) {
    StartWith(MenuType::None);
    manager->PushMenu(menus[0], true);
    // The flag speaks of the menu being covered, not the one being pushed: false leaves A visible
    // under B, and true below hides B under C. The covered menu is suspended either way.
    manager->PushMenu(menus[1], false);
    EXPECT_TRUE(Shown(menus[0])) << "pushed over without the hide flag";
    manager->PushMenu(menus[2], true);
    EXPECT_FALSE(Shown(menus[1])) << "pushed over with the hide flag";
    EXPECT_TRUE(manager->IsMenu(menus[1]));
    EXPECT_EQ(manager->GetNumMenusInStack(), 3);

    manager->PopMenu(true);
    // With false, A becomes current again without a Resume, which is why the journal ends on
    // B.Cleanup.
    manager->PopMenu(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Init", "A.Suspend", "B.Init", "B.Suspend", "C.Init", "C.Cleanup",
                                                 "B.Resume", "B.Cleanup"}));
    EXPECT_FALSE(Shown(menus[2]));
    EXPECT_FALSE(Shown(menus[1]));
    EXPECT_EQ(manager->GetCurrentMenu(), menus[0]);
}

TEST_F(UIManagersTest, ADestroyedTopIsOnlyDroppedFromTheStack) {
    StartWith(MenuType::None);
    manager->PushMenu(menus[0], true);
    manager->PushMenu(menus[1], true);
    // Destroyed behind the manager's back, so the stack still has an entry whose menu is gone.
    engine::DestroyImmediate(menus[1]->GetSceneObject());
    journal.clear();
    // Resuming is asked for, but a dead top is merely taken off: the count goes from 2 to 1 and A,
    // hidden when B was pushed, stays hidden.
    manager->PopMenu(true);
    EXPECT_EQ(manager->GetNumMenusInStack(), 1);
    EXPECT_TRUE(journal.empty()) << "the menu below is neither shown nor resumed";
    EXPECT_FALSE(Shown(menus[0]));
}

TEST_F(UIManagersTest, OverlaysStackAboveTheMenusAndClosingOneResumesTheCurrentMenu) {
    StartWith(MenuType::None);
    manager->PushMenu(menus[0], true);
    manager->AddOverlayMenu(menus[1]);
    manager->AddOverlayMenu(menus[2]);
    manager->AddOverlayMenu(menus[2]);
    // Adding C suspends B, the overlay below it, while A gets no Suspend at any point.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Init", "B.Init", "B.Suspend", "C.Init"}))
        << "the stack's top is not told of overlays; a second add is ignored";
    EXPECT_TRUE(manager->IsOverlayMenu(MenuType::PropLock));
    EXPECT_EQ(manager->GetCurrentMenu(), menus[2]);

    journal.clear();
    manager->RemoveOverlayMenu(menus[2], true);
    // C is no longer an overlay, so this must do nothing; otherwise B would be resumed twice.
    manager->RemoveOverlayMenu(menus[2], true);
    manager->RemoveOverlayMenu(menus[1], true);
    // Removing C resumes the overlay under it. Once B goes too, the resume falls to A, the top of
    // the stack.
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Cleanup", "B.Resume", "B.Cleanup", "A.Resume"}));
    EXPECT_FALSE(manager->IsOverlayMenu(MenuType::PropLock));
    EXPECT_TRUE(Shown(menus[0]));
    EXPECT_FALSE(Shown(menus[1]));
}

TEST_F(UIManagersTest, RemovingAllOverlaysClosesThemFromTheTopDown) {
    StartWith(MenuType::None);
    manager->AddOverlayMenu(menus[0]);
    manager->AddOverlayMenu(menus[1]);
    journal.clear();
    manager->RemoveAllOverlayMenu(false);
    // Reverse order of adding. With false, A is not resumed in between, even though it is on top
    // for a moment.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Cleanup", "A.Cleanup"}));
    EXPECT_EQ(manager->GetCurrentMenu(), nullptr);
}

TEST_F(UIManagersTest, TheCloseResponseLeavesTheOverlaysOrPopsTheStackOrDoesNothing) {
    StartWith(MenuType::None);
    manager->PushMenu(menus[0], true);
    manager->AddOverlayMenu(menus[1]);
    journal.clear();
    // C is neither on the stack nor an overlay, so its request must not close some other menu.
    menus[2]->UIResponse_Close();
    EXPECT_TRUE(journal.empty()) << "a closed menu";
    // An overlay is removed from the overlays and leaves the stack alone; A, which sits on the
    // stack, is popped further down.
    menus[1]->UIResponse_Close();
    EXPECT_FALSE(manager->IsOverlayMenu(menus[1]));
    EXPECT_EQ(manager->GetNumMenusInStack(), 1);
    menus[0]->UIResponse_Close();
    EXPECT_EQ(manager->GetNumMenusInStack(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Cleanup", "A.Resume", "A.Cleanup"}));
}

TEST_F(UIManagersTest, TheTypedLookUpLogsAMenuOfAnotherType) {
    StartWith(MenuType::None);
    engine::LogCapture log;
    EXPECT_EQ(manager->GetMenu<JournalMenu>(MenuType::PropLock), menus[0]);
    // The identifier matches A again, but A is a JournalMenu, so the cast fails, an error is
    // logged and null comes back.
    EXPECT_EQ(manager->GetMenu<UIPropLock>(MenuType::PropLock), nullptr);
    EXPECT_TRUE(log.Contains("Cannot cast menu type!", engine::LogLevel::ERROR));
}

/// The trip to "GameUIScene" and back, between scenes that build nothing.
class MenuSceneTripTest : public test::EngineTest {
protected:
    MenuSceneTripTest() {
        // The builders are empty, so no UIManagers component exists and the trip has to work
        // through static members alone.
        for (const char* name : {"Menu", "Arena", UIManagers::SCENE})
            engine.Scenes().RegisterScene(name, [](engine::Scene&) {});
    }

    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }
    // Loads and runs the frame on which the change happens, so the scene is active on return.
    void Load(const char* name) {
        engine.Scenes().LoadScene(name);
        Step();
    }
};

TEST_F(MenuSceneTripTest, TheMenuSceneRemembersWhereItWasOpenedFromAndGoesBackThere) {
    Load("Arena");
    // Reset first, so that finding PropLock later proves LoadUISence stored it.
    UIManagers::MenuToOpen = MenuType::None;
    UIManagers::LoadUISence(MenuType::PropLock);
    Step();
    EXPECT_EQ(ActiveScene(), UIManagers::SCENE);
    EXPECT_EQ(UIManagers::MenuToOpen, MenuType::PropLock);
    EXPECT_EQ(UIManagers::CurSceneName, "Arena");
    UIManagers::LoadSenceBack();
    Step();
    EXPECT_EQ(ActiveScene(), "Arena");
}

TEST_F(MenuSceneTripTest, GoingBackWithNoSceneToReturnToGoesToTheMainMenu) {
    // Entered directly and not through LoadUISence, so no scene to return to was noted and the way
    // back falls to "Menu".
    Load(UIManagers::SCENE);
    UIManagers::LoadSenceBack();
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
}

}  // namespace
