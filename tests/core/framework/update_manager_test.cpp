#include "core/framework/update_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/players/player_references.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string>* g_calls = nullptr;  // the running test's journal

void Note(const engine::Component& who, const char* hook) {
    g_calls->push_back(who.Name() + ":" + hook);
}

class NoHooks : public BehaviourBase {};
class PerFrame : public BehaviourBase {
public:
    void OnUpdate() override {
        Note(*this, "OnUpdate");
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};
class PerFrameChild : public PerFrame {};
class AllLoops : public BehaviourBase {
public:
    void OnUpdate() override { Note(*this, "OnUpdate"); }
    void OnFixedUpdate() override { Note(*this, "OnFixedUpdate"); }
    void OnSlowUpdate() override { Note(*this, "OnSlowUpdate"); }
    void OnLateUpdate() override { Note(*this, "OnLateUpdate"); }
    void OnGUIUpdate() override { Note(*this, "OnGUIUpdate"); }
};
/// Joins the three loops of the player references and notes its slow passes.
class LikePlayerReferences : public BehaviourBase {
public:
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnSlowUpdate() override { Note(*this, "OnSlowUpdate"); }
};
/// Overrides wake and destroy only, like the match controller.
class LikeGameManager : public BehaviourBase {
public:
    void Awake() override { BehaviourBase::Awake(); }
    void OnDestroy() override { BehaviourBase::OnDestroy(); }
};

class UpdateManagerTest : public test::EngineTest {
protected:
    UpdateManagerTest() {
        g_calls = &calls;
        dispatcher = &Create("dispatcher").AddComponent<UpdateManager>();
    }
    ~UpdateManagerTest() override { g_calls = nullptr; }

    template <class T>
    T& Add(const std::string& name) {
        return Create(name).AddComponent<T>();
    }
    static bool Listed(const UpdateManager::List& list, const BehaviourBase& item) {
        return UpdateManager::CheckIfArrayContainsItem(list, item);
    }

    std::vector<std::string> calls;
    UpdateManager* dispatcher = nullptr;
};

TEST_F(UpdateManagerTest, AClassJoinsTheLoopsItOrAnAncestorBelowTheBaseOverrides) {
    struct Row {
        BehaviourBase* component;
        bool update, fixed, slow, late, gui;
    };
    const Row rows[] = {
        {&Add<NoHooks>("none"), false, false, false, false, false},
        {&Add<LikeGameManager>("game"), false, false, false, false, false},
        {&Add<PerFrame>("frame"), true, false, false, false, false},
        {&Add<PerFrameChild>("child"), true, false, false, false, false},
        {&Add<PlayerReferences>("player"), true, true, true, false, false},
        {&Add<AllLoops>("all"), true, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component->Name());
        EXPECT_EQ(Listed(dispatcher->UpdateList(), *row.component), row.update);
        EXPECT_EQ(Listed(dispatcher->FixedUpdateList(), *row.component), row.fixed);
        EXPECT_EQ(Listed(dispatcher->SlowUpdateList(), *row.component), row.slow);
        EXPECT_EQ(Listed(dispatcher->LateUpdateList(), *row.component), row.late);
        EXPECT_EQ(Listed(dispatcher->GUIUpdateList(), *row.component), row.gui);
    }
}

TEST_F(UpdateManagerTest, NothingIsDispatchedBeforeTheDispatcherStartsThenAllLoopsRun) {
    Add<AllLoops>("a");
    engine::Time::setFixedDeltaTime(1.0f / 60.0f);
    Step();  // this frame's fixed step comes before the dispatcher's start
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate", "a:OnLateUpdate", "a:OnGUIUpdate"));
    calls.clear();
    Step();
    EXPECT_THAT(calls, ElementsAre("a:OnFixedUpdate", "a:OnUpdate", "a:OnLateUpdate", "a:OnGUIUpdate"));
}

TEST_F(UpdateManagerTest, WakeThenEnableListsOnceAndReEnablingAppendsAtTheEnd) {
    PerFrame& first = Add<PerFrame>("first");
    PerFrame& second = Add<PerFrame>("second");
    EXPECT_EQ(dispatcher->UpdateList().size(), 2u);
    first.SetEnabled(false);
    EXPECT_FALSE(Listed(dispatcher->UpdateList(), first));
    first.SetEnabled(true);
    ASSERT_EQ(dispatcher->UpdateList().size(), 2u);
    EXPECT_EQ(dispatcher->UpdateList()[0].Get(), &second);
    EXPECT_EQ(dispatcher->UpdateList()[1].Get(), &first);
}

TEST_F(UpdateManagerTest, AComponentThatDisablesItselfMakesTheNextOneWaitAFrame) {
    PerFrame& a = Add<PerFrame>("a");
    Add<PerFrame>("b");
    Step();  // the dispatcher starts
    calls.clear();
    bool once = false;
    a.onUpdate = [&] {
        if (!std::exchange(once, true)) a.SetEnabled(false);
    };
    Step();
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate"));
    Step();
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate", "b:OnUpdate"));
}

TEST_F(UpdateManagerTest, SlowPassRunsAboutEveryThirtiethFrameAndNeverWhilePaused) {
    Add<LikePlayerReferences>("p");
    Step(60);  // one second of game time at 60 fps
    EXPECT_EQ(calls.size(), 2u) << "passes at 0.5 s and 1.0 s";
    calls.clear();
    engine::Time::setTimeScale(0.0f);
    Step(120);
    EXPECT_TRUE(calls.empty());
    engine::Time::setTimeScale(1.0f);
    Step(31);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UpdateManagerTest, AComponentWokenWithoutADispatcherStaysUnlistedUntilReEnabled) {
    engine::DestroyImmediate(dispatcher->GetSceneObject());
    PerFrame& early = Add<PerFrame>("early");
    EXPECT_TRUE(early.IsRegistered());
    UpdateManager& late = Create("late dispatcher").AddComponent<UpdateManager>();
    EXPECT_FALSE(Listed(late.UpdateList(), early));
    early.SetEnabled(false);
    early.SetEnabled(true);
    EXPECT_TRUE(Listed(late.UpdateList(), early));
    EXPECT_EQ(UpdateManager::instance(), &late);
}

TEST_F(UpdateManagerTest, RemoveAndDestroyWorksWithoutADispatcher) {
    PerFrame& doomed = Add<PerFrame>("doomed");
    engine::Ref<PerFrame> ref = doomed;
    engine::DestroyImmediate(dispatcher->GetSceneObject());
    UpdateManager::RemoveSpecificItemAndDestroyIt(doomed);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(UpdateManagerTest, AnExceptionInOneHookDoesNotStopTheLoop) {
    Add<PerFrame>("a").onUpdate = [] { throw std::runtime_error("broken hook"); };
    Add<PerFrame>("b");
    engine::LogCapture log;
    Step();
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate", "b:OnUpdate"));
    EXPECT_TRUE(log.Contains("a: OnUpdate failed: broken hook"));
}

TEST_F(UpdateManagerTest, DestroyedDispatcherDropsItsListsAndTheNextSceneOnesIsFound) {
    Add<PerFrame>("a");
    engine.Scenes().RegisterScene(
        "Next", [](engine::Scene& next) { next.CreateObject("next dispatcher").AddComponent<UpdateManager>(); });
    engine.Scenes().LoadScene("Next");
    Step();
    ASSERT_NE(UpdateManager::instance(), nullptr);
    EXPECT_EQ(UpdateManager::instance()->Name(), "next dispatcher");
    EXPECT_TRUE(UpdateManager::instance()->UpdateList().empty());
}

}  // namespace
