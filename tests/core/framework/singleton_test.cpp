/*
 * Checks how three kinds of singleton and the long-lived marker behave when a second one wakes,
 * when none exists yet and when scenes are replaced. The fixture registers two small scenes whose
 * builders run on each load, so loading the same name twice produces rival or replacement objects.
 * A scene load is followed by a Step before results are read, and engine references show which
 * objects are gone.
 */
#include <gtest/gtest.h>

#include "core/framework/dont_destroy.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/singleton_behavior.h"
#include "core/framework/singleton_component.h"
#include "core/framework/singleton_ui.h"
#include "tests/support/engine_fixture.h"

namespace {

class Facade : public SingletonComponent<Facade> {};
class NetworkManager : public SingletonBehavior<NetworkManager> {};
class MenuStack : public SingletonUI<MenuStack> {};

class SingletonTest : public test::EngineTest {
protected:
    SingletonTest() {
        engine.Scenes().RegisterScene("Menu", [](engine::Scene& menu) {
            menu.CreateObject("menu stack").AddComponent<MenuStack>();
            menu.CreateObject("loader").AddComponent<SceneMgr>();
        });
        engine.Scenes().RegisterScene(
            "Startup", [](engine::Scene& startup) { startup.CreateObject("long-lived").AddComponent<DontDestroy>(); });
    }
};

TEST_F(SingletonTest, TheFirstSingletonComponentToWakeWinsAndTheSecondDestroysItsObject) {
    Facade& first = Create("first").AddComponent<Facade>();
    engine::SceneObject& second = Create("second");
    // Taken before the component is added, because waking the second Facade destroys this object
    // and leaves the plain reference dangling.
    engine::Ref<engine::SceneObject> secondRef = second;
    second.AddComponent<Facade>();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Facade::Instance(), &first);
    engine::DestroyImmediate(first.GetSceneObject());
    EXPECT_EQ(Facade::Instance(), nullptr) << "never created on demand";
}

TEST_F(SingletonTest, ASingletonBehaviorIsCreatedOnDemandNamedAfterItsTypeAndSurvivesSceneLoads) {
    NetworkManager* manager = NetworkManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Name(), "NetworkManager");
    engine.Scenes().LoadScene("Menu");
    Step();
    EXPECT_EQ(NetworkManager::Instance(), manager);
}

TEST_F(SingletonTest, ASingletonUIFindsTheNewScenesObjectAfterAReplace) {
    engine.Scenes().LoadScene("Menu");
    Step();
    MenuStack* first = MenuStack::Instance();
    ASSERT_NE(first, nullptr);
    engine::Ref<MenuStack> firstRef = first;
    engine.Scenes().LoadScene("Menu");
    Step();
    // The first scene's MenuStack went with its scene, so a non-null Instance below has to be the
    // object built by the second load.
    EXPECT_FALSE(firstRef);
    EXPECT_NE(MenuStack::Instance(), nullptr);
    EXPECT_EQ(SceneMgr::ins(), engine.Scenes().FindObjectOfType<SceneMgr>());
}

TEST_F(SingletonTest, ASecondDontDestroyInAReloadedStartupSceneDestroysItself) {
    engine.Scenes().LoadScene("Startup");
    Step();
    DontDestroy* kept = DontDestroy::Instance();
    ASSERT_NE(kept, nullptr);
    engine.Scenes().LoadScene("Startup");
    Step();
    EXPECT_EQ(DontDestroy::Instance(), kept);
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<DontDestroy>().size(), 1u);
    // The kept object was moved out of "Startup" into a scene of its own, which is why the reload
    // did not take it.
    EXPECT_EQ(kept->GetSceneObject().GetScene().Name(), "DontDestroyOnLoad");
}

}  // namespace
