/*
 * Checks the dispatcher that calls per-frame hooks on listed components: who joins which loop, in
 * what order they are called, and what happens when hooks disable, enable, throw or re-enter.
 * Components append "name:hook" to a journal owned by the running test, and tests compare that
 * journal or the lists themselves. The dispatcher is created before other components because
 * waking is what lists them, and it needs a Step to start before its loops are complete. The last
 * fixture runs scripted changes against a simple array model for 200 frames.
 */
#include "core/framework/update_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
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

// Global because the hooks belong to components the engine creates, which are given no link to the
// fixture.
std::vector<std::string>* g_calls = nullptr;  // the running test's journal

void Note(const engine::Component& who, const char* hook) {
    g_calls->push_back(who.Name() + ":" + hook);
}

class NoHooks : public BehaviourBase {};
class PerFrame : public BehaviourBase {
public:
    void OnUpdate() override {
        // Noted before the custom action runs, so the call is on record even when the action
        // throws or disables its own component.
        Note(*this, "OnUpdate");
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};
// Has no override of its own, which makes it the case where joining a loop has to be recognised
// through an ancestor.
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
    // Forwards to the base, so the component still takes part in registration while overriding
    // none of the loop hooks.
    void Awake() override { BehaviourBase::Awake(); }
    void OnDestroy() override { BehaviourBase::OnDestroy(); }
};

class UpdateManagerTest : public test::EngineTest {
protected:
    // The journal is set before anything can call a hook, and the dispatcher wakes first so that
    // components added by the tests find it.
    UpdateManagerTest() {
        g_calls = &calls;
        dispatcher = &Create("dispatcher").AddComponent<UpdateManager>();
    }
    // Clears the pointer before the journal member it refers to is destroyed.
    ~UpdateManagerTest() override { g_calls = nullptr; }

    template <class T>
    T& Add(const std::string& name) {
        return Create(name).AddComponent<T>();
    }
    static bool Listed(const DispatchList& list, const BehaviourBase& item) { return list.Contains(item); }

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
    // With a fixed step as long as a 60 fps frame, each frame holds one fixed step, which keeps
    // the expected journal exact.
    engine::Time::setFixedDeltaTime(1.0f / 60.0f);
    Step();  // this frame's fixed step comes before the dispatcher's start
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate", "a:OnLateUpdate", "a:OnGUIUpdate"));
    calls.clear();
    Step();
    // OnSlowUpdate is missing although AllLoops overrides it: two frames are about 0.03 s, well
    // short of the first slow pass at 0.5 s.
    EXPECT_THAT(calls, ElementsAre("a:OnFixedUpdate", "a:OnUpdate", "a:OnLateUpdate", "a:OnGUIUpdate"));
}

TEST_F(UpdateManagerTest, WakeThenEnableListsOnceAndReEnablingAppendsAtTheEnd) {
    PerFrame& first = Add<PerFrame>("first");
    PerFrame& second = Add<PerFrame>("second");
    EXPECT_EQ(dispatcher->UpdateList().Count(), 2u);
    first.SetEnabled(false);
    EXPECT_FALSE(Listed(dispatcher->UpdateList(), first));
    first.SetEnabled(true);
    // Disabling leaves [second], and enabling appends, giving [second, first]. A component does
    // not get its old place back.
    EXPECT_THAT(dispatcher->UpdateList().Members(), ElementsAre(&second, &first));
}

TEST_F(UpdateManagerTest, AComponentThatDisablesItselfMakesTheNextOneWaitAFrame) {
    PerFrame& a = Add<PerFrame>("a");
    Add<PerFrame>("b");
    Step();  // the dispatcher starts
    calls.clear();
    bool once = false;
    a.onUpdate = [&] {
        // The exchange returns the old value, so a disables itself on the first call after this
        // point and not again.
        if (!std::exchange(once, true)) a.SetEnabled(false);
    };
    Step();
    // Removing a from index 0 moves b into that place while the walk goes on to index 1, so b is
    // passed over in this frame.
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate"));
    Step();
    // The journal was not cleared in between: a's entry is from the previous frame, and this frame
    // added b alone.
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
    // 31 frames are about 0.52 s, enough for one interval of 0.5 s and too short for two. The 120
    // paused frames must not have counted, or more passes could follow.
    Step(31);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UpdateManagerTest, AComponentWokenWithoutADispatcherStaysUnlistedUntilReEnabled) {
    engine::DestroyImmediate(dispatcher->GetSceneObject());
    PerFrame& early = Add<PerFrame>("early");
    // Being registered is the component's own state and does not mean that a dispatcher lists it.
    // The one created next does not collect components that woke earlier; turning the component
    // off and on registers it anew.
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
    // Called on the class and not on an instance, since the dispatcher has just been destroyed.
    // The Step gives the destruction time to take effect before the reference is checked.
    UpdateManager::RemoveSpecificItemAndDestroyIt(doomed);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(UpdateManagerTest, AnExceptionInOneHookDoesNotStopTheLoop) {
    Add<PerFrame>("a").onUpdate = [] { throw std::runtime_error("broken hook"); };
    Add<PerFrame>("b");
    engine::LogCapture log;
    Step();
    // The entry for a is there because it was noted before the throw; the entry for b shows that
    // the walk went on.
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
    // Component a lived in the replaced scene, so nothing from the old lists may appear in the new
    // dispatcher's.
    EXPECT_TRUE(UpdateManager::instance()->UpdateList().Empty());
}

TEST_F(UpdateManagerTest, ASecondRegistrationIsLoggedAndListsTheComponentOnce) {
    PerFrame& twice = Add<PerFrame>("twice");
    engine::LogCapture log;
    // Waking has already registered the component, so this is the second time. A duplicate entry
    // would call its hook twice a frame.
    dispatcher->Register(twice);
    EXPECT_TRUE(log.Contains("twice: already registered with the update dispatcher"));
    EXPECT_EQ(dispatcher->UpdateList().Count(), 1u);
    Step();
    EXPECT_THAT(calls, ElementsAre("twice:OnUpdate"));
}

TEST_F(UpdateManagerTest, AHookThatRunsTheLoopAgainIsLoggedAndEveryoneIsCalledOnce) {
    Add<PerFrame>("a").onUpdate = [this] { dispatcher->Update(); };
    Add<PerFrame>("b");
    Step();
    calls.clear();
    engine::LogCapture log;
    Step();
    // The inner Update is refused and returns to the hook, after which the outer walk carries on
    // to b. If the inner call walked the list, a would call itself again without end.
    EXPECT_THAT(calls, ElementsAre("a:OnUpdate", "b:OnUpdate"));
    EXPECT_TRUE(log.Contains("a hook ran its own loop again", engine::LogLevel::ERROR));
}

/// Components that, when called, disable or enable one another by a script, against the documented model: a
/// plain array walked by index, re-read at every step, shrunk by removal and grown at the end by registration.
class DispatchOrderTest : public UpdateManagerTest {
protected:
    static constexpr int COUNT = 8;
    enum class Act { NOTHING, DISABLE, ENABLE };
    struct Action {
        Act act = Act::NOTHING;
        int target = 0;
    };

    DispatchOrderTest() {
        for (int i = 0; i < COUNT; ++i) {
            m_components.push_back(&Add<PerFrame>(std::to_string(i)));
            m_model.push_back(i);
        }
        // Runs before the scripts are attached, so the list still holds 0 to 7 in order, as the
        // model does.
        Step();  // the dispatcher starts
        // The script is looked up at call time, so it follows the current m_frame and not the
        // frame at construction.
        for (int i = 0; i < COUNT; ++i)
            m_components[static_cast<size_t>(i)]->onUpdate = [this, i] { Apply(ScriptFor(i), m_components); };
    }

    /// What component `caller` does when called in the current frame: the same every time it is asked.
    Action ScriptFor(int caller) const {
        // The seed differs for each pair of frame and caller, since caller stays below COUNT:
        // frame 3, caller 2 gives 3 * 8 + 2 = 26. Seeding anew on each request lets the model and
        // the real hook, which both ask, get the same action.
        std::mt19937 draw(static_cast<uint32_t>(m_frame * COUNT + caller));
        const int roll = std::uniform_int_distribution<int>(0, 9)(draw);
        const int target = std::uniform_int_distribution<int>(0, COUNT - 1)(draw);
        // Rolls 0 to 2 disable the drawn target, 3 and 4 enable it, 5 disables the caller itself
        // and 6 to 9 do nothing. The drawn target may also be the caller.
        if (roll < 3) return {Act::DISABLE, target};
        if (roll < 5) return {Act::ENABLE, target};
        if (roll < 6) return {Act::DISABLE, caller};
        return {};
    }

    void Apply(Action action, const std::vector<PerFrame*>& components) {
        if (action.act != Act::NOTHING)
            components[static_cast<size_t>(action.target)]->SetEnabled(action.act == Act::ENABLE);
    }

    /// The documented model of one action on the array.
    void Model(Action action) {
        auto listed = std::find(m_model.begin(), m_model.end(), action.target);
        // Disabling an unlisted component or enabling a listed one changes nothing, just as
        // setting a component to the state it already has must not move it.
        if (action.act == Act::DISABLE && listed != m_model.end()) m_model.erase(listed);
        if (action.act == Act::ENABLE && listed == m_model.end()) m_model.push_back(action.target);
    }

    /// The calls the model makes in one per-frame pass.
    std::vector<std::string> ModelPass() {
        std::vector<std::string> expected;
        // The size is read again at each step, and the index advances even after a removal. With
        // [0, 1, 2], if 0 disables itself the array becomes [1, 2] and index 1 holds 2, so 1
        // misses the pass. A component appended during the pass is still reached in it.
        for (size_t i = 0; i < m_model.size(); ++i) {
            const int caller = m_model[i];
            expected.push_back(std::to_string(caller) + ":OnUpdate");
            Model(ScriptFor(caller));
        }
        return expected;
    }

    std::vector<PerFrame*> m_components;
    std::vector<int> m_model;
    int m_frame = 0;
};

TEST_F(DispatchOrderTest, CallsFollowTheArrayModelWhateverJoinsOrLeavesDuringAndBetweenPasses) {
    // Counts with the member and not a local, because ScriptFor derives its seed from it.
    for (m_frame = 0; m_frame < 200; ++m_frame) {
        SCOPED_TRACE("frame " + std::to_string(m_frame));
        // Between passes, every third frame brings back whoever is out, in order.
        if (m_frame % 3 == 0) {
            // Both sides are enabled in the same index order, so those that were out are appended
            // in the same sequence.
            for (int i = 0; i < COUNT; ++i) {
                Apply({Act::ENABLE, i}, m_components);
                Model({Act::ENABLE, i});
            }
        }
        // The model makes its whole pass ahead of the real one, from the same starting order, and
        // leaves m_model as the list should stand after the frame.
        const std::vector<std::string> expected = ModelPass();
        calls.clear();
        Step();
        ASSERT_EQ(calls, expected);
        std::vector<BehaviourBase*> listed;
        for (int index : m_model)
            listed.push_back(m_components[static_cast<size_t>(index)]);
        // Comparing the lists as well catches a wrong order in the frame that caused it, even if
        // the calls of that frame agreed.
        ASSERT_EQ(dispatcher->UpdateList().Members(), listed) << "registration order";
    }
}

}  // namespace
