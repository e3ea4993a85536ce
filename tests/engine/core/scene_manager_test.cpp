/*
 * Loads, unloads, creates and searches scenes, and builds objects from templates registered under
 * a path. Loads and unloads are only requests until the frame ends, so the tests look at the
 * scenes before and after a Step. CreateScene and Instantiate give their result at once. Unknown
 * names and a second builder for one path are checked through the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

// Has no behaviour; its type alone gives the searches something to find.
class Marker : public engine::Component {};

// Registers two scene builders for each test. Registering loads nothing: the active scene is still
// "Test" until a test asks for a load.
class SceneManagerTest : public test::EngineTest {
protected:
    SceneManagerTest() {
        engine.Scenes().RegisterScene("Menu", [](engine::Scene& s) { s.CreateObject("menu").AddComponent<Marker>(); });
        engine.Scenes().RegisterScene("Overlay", [](engine::Scene& s) { s.CreateObject("overlay"); });
    }
    engine::SceneManager& scenes = engine.Scenes();
};

TEST_F(SceneManagerTest, ASingleLoadTakesEffectAtTheEndOfTheFrameAndReplacesTheLoadedScenes) {
    engine::SceneObject& kept = Create("kept");
    // Held as a Ref because the load destroys this object, and a plain reference could not be
    // asked afterwards whether it is gone.
    engine::Ref<engine::SceneObject> gone = Create("gone");
    // Moves the object into the scene named "DontDestroyOnLoad", which a single load does not
    // replace.
    scenes.DontDestroyOnLoad(kept);
    engine::SceneOperation load = scenes.LoadScene("Menu");
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Test");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Menu");
    EXPECT_FALSE(gone);
    EXPECT_EQ(scenes.Find("kept"), &kept);
    EXPECT_EQ(kept.GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_NE(scenes.FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadsAndUnloadsKeepTheOtherScenes) {
    scenes.LoadScene("Overlay", engine::LoadSceneMode::ADDITIVE);
    Step();
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Test");
    ASSERT_NE(scenes.GetSceneByName("Overlay"), nullptr);
    engine::SceneOperation unload = scenes.UnloadSceneAsync("Overlay");
    // An unload waits for the end of the frame as a load does, so the scene can still be found
    // here.
    EXPECT_NE(scenes.GetSceneByName("Overlay"), nullptr);
    Step();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(scenes.GetSceneByName("Overlay"), nullptr);
    EXPECT_EQ(scenes.Find("overlay"), nullptr);
}

TEST_F(SceneManagerTest, CreateSceneIsImmediate) {
    engine::Scene& cache = scenes.CreateScene("ProjectilesScene");
    // The new scene can be filled and searched straight away, with no Step between.
    cache.CreateObject("bullet");
    EXPECT_EQ(scenes.GetSceneByName("ProjectilesScene"), &cache);
    EXPECT_NE(scenes.Find("bullet"), nullptr);
}

TEST_F(SceneManagerTest, FindsByTypeAndNameAcrossScenesAndInactiveOnlyWhenAsked) {
    engine::Scene& other = scenes.CreateScene("Other");
    engine::SceneObject& hidden = other.CreateObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    // The one Marker so far sits on an inactive object, so a search without the flag finds
    // nothing.
    EXPECT_EQ(scenes.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(scenes.FindObjectOfType<Marker>(true), hidden.GetComponent<Marker>());
    EXPECT_EQ(scenes.Find("hidden"), nullptr);
    // Placed one level below a root object to show that both searches descend into children. With
    // the hidden one it makes the two Markers counted below.
    Create("parent").CreateChild("deep").AddComponent<Marker>();
    EXPECT_EQ(scenes.Find("deep")->Name(), "deep");
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndNothingChanges) {
    engine::LogCapture log;
    // The operation returned for an unknown scene reads as false, and each of the two refused
    // calls logs one error.
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    EXPECT_FALSE(scenes.UnloadSceneAsync("Nowhere"));
    Step();
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Test");
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2);
}

TEST_F(SceneManagerTest, InstantiateBuildsATemplateThatWakesOnceBuilt) {
    int wokenWithChild = 0;
    struct Waker : engine::Component {
        int* counter = nullptr;
        // Counts only when the child is already there. Waking inside AddComponent would be too
        // early: the counter would still be null and "part" not yet created.
        void Awake() override { *counter += GetSceneObject().ChildCount() == 1 ? 1 : 0; }
    };
    engine.Templates().Register("Prefabs/Thing", [&](engine::SceneObject& root) {
        root.AddComponent<Waker>().counter = &wokenWithChild;
        root.CreateChild("part");
    });
    engine::SceneObject* thing = engine::Instantiate("Prefabs/Thing");
    ASSERT_NE(thing, nullptr);
    // The object is named after the last part of the path, so "Prefabs/Thing" gives "Thing".
    EXPECT_EQ(thing->Name(), "Thing");
    EXPECT_EQ(wokenWithChild, 1);
    engine::SceneObject* nested = engine::Instantiate("Prefabs/Thing", &thing->GetTransform());
    EXPECT_EQ(nested->Parent(), thing);
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Missing", engine::LogLevel::ERROR));
}

TEST_F(SceneManagerTest, ASecondBuilderForOneTemplatePathIsAnErrorAndTheFirstStays) {
    engine.Templates().Register("Prefabs/Thing", [](engine::SceneObject& root) { root.CreateChild("first"); });
    engine::LogCapture log;
    // The refused builder must not run beside the first one either, which is why the child count
    // is checked as well as the name.
    engine.Templates().Register("Prefabs/Thing", [](engine::SceneObject& root) { root.CreateChild("second"); });
    EXPECT_TRUE(log.Contains("Prefabs/Thing", engine::LogLevel::ERROR));
    engine::SceneObject* thing = engine::Instantiate("Prefabs/Thing");
    ASSERT_NE(thing, nullptr);
    ASSERT_EQ(thing->ChildCount(), 1u);
    EXPECT_EQ(thing->Child(0).Name(), "first");
}

}  // namespace
