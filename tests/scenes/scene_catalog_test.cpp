/*
 * Registers the game's scenes and templates and checks them against the shipped content and the
 * start-up path. One test reads the content files, collects the template paths they name and
 * builds each of them. The others load the first scene with a simulated voice SDK or Android
 * bridge already in place, and check that the objects made there are root objects that are kept
 * when scenes change.
 */
#include "scenes/scene_catalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "combat/items/item_service.h"
#include "core/content/content_reader.h"
#include "core/content/game_data.h"
#include "core/framework/startup_settings.h"
#include "engine/android/simulated_oaid_bridge.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/persistent_data.h"
#include "engine/io/resources.h"
#include "engine/io/web_request.h"
#include "engine/voice/simulated_voice_sdk.h"
#include "services/android/bp_android_tools.h"
#include "services/platform_services.h"
#include "services/voice/gme_sdk_host.h"
#include "tests/support/engine_fixture.h"

namespace {

class SceneCatalogTest : public test::EngineTest {
protected:
    SceneCatalogTest() { engine::Resources::SetRoot(MARROWVALE_DATA_DIR); }
    ~SceneCatalogTest() override { engine::Resources::SetRoot(m_previousRoot); }

private:
    // Initialised before the constructor's body runs, so it holds the root from before the change,
    // which the destructor then puts back.
    std::string m_previousRoot = engine::Resources::Root();
};

TEST_F(SceneCatalogTest, EveryTemplateTheShippedContentNamesIsRegisteredAndBuilds) {
    SceneCatalog::RegisterAll(engine);
    ContentReader reader;
    std::optional<std::string> gameData = engine::Resources::LoadText(GameData::Path());
    std::optional<std::string> itemService = engine::Resources::LoadText(ItemService::Path());
    ASSERT_TRUE(gameData && itemService);
    // The game data has to be read first, because reading the item service needs it. One reader
    // does both, so it gathers the template names of both files.
    std::unique_ptr<GameData> data = reader.ReadGameData(*gameData, GameData::Path());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(reader.ReadItemService(*itemService, ItemService::Path(), *data), nullptr);

    // A set, so that a template named by several entries is built only once.
    std::set<std::string> named;
    for (const ContentLinks::NamedTemplate& entry : reader.Templates())
        named.insert(entry.templatePath);
    // Players, monsters, structures and the pickup at least.
    EXPECT_GE(named.size(), 20u);
    // Capturing starts here, so only errors logged while the templates build are counted. A
    // template may return an object and still log an error, which the null check alone would miss.
    engine::LogCapture log;
    for (const std::string& path : named) {
        EXPECT_TRUE(engine.Templates().Has(path)) << path;
        EXPECT_NE(engine::Instantiate(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 0);
}

TEST_F(SceneCatalogTest, StartUpKeepsAVoiceHostThatSetsTheSdkUpAndStartsNoContext) {
    // AddSystem returns a reference to a general type; the cast is valid because the object passed
    // in was made as a SimulatedVoiceSdk right here.
    auto& sdk =
        static_cast<engine::SimulatedVoiceSdk&>(engine.AddSystem(std::make_unique<engine::SimulatedVoiceSdk>()));
    // A distinctive path, so that finding it again as the SDK's log folder proves that the host
    // passed the persistent data folder on.
    engine::PersistentData::Override("/nonexistent/marrowvale-data");
    StartupSettings::Instance().UseBundledDefaults();
    PlatformServices::Install();
    SceneCatalog::RegisterAll(engine);
    engine.Scenes().LoadScene("FirstScene");
    Step();
    GMESDKHost* host = GMESDKHost::ins.Get();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetSceneObject().Name(), "GMESDKHost");
    EXPECT_EQ(host->GetSceneObject().Parent(), nullptr) << "a root object";
    EXPECT_EQ(sdk.LogFolder(), "/nonexistent/marrowvale-data");
    EXPECT_FALSE(sdk.AppVersion().empty());

    // Start-up waits for web transfers, so each round completes the pending ones and steps a
    // frame. The limit of 20 rounds ends the loop if the first scene never gives way, and the
    // assertion after it then fails.
    for (int i = 0; i < 20 && engine.Scenes().GetActiveScene()->Name() == "FirstScene"; ++i) {
        engine::WebRequest::FinishPendingTransfers();
        Step();
    }
    ASSERT_NE(engine.Scenes().GetActiveScene()->Name(), "FirstScene");
    Step(3);
    // The same pointer is expected, so the host was carried over and not made anew by the next
    // scene.
    EXPECT_EQ(GMESDKHost::ins.Get(), host) << "kept across the load";
    EXPECT_FALSE(sdk.IsContextStarted()) << "nothing calls Init in a run";
    EXPECT_EQ(sdk.Polls(), 0);
}

TEST_F(SceneCatalogTest, TheFirstSceneBindsTheAndroidToolsOnARootObjectThatOutlivesIt) {
    // The simulated bridge has to be in place before the scene loads, because the tools bind to it
    // while the scene starts.
    engine::android::SimulatedOaidBridge& bridge =
        engine::android::SimulatedOaidBridge::Install(engine::android::AndroidSide::Get());
    SceneCatalog::RegisterAll(engine);
    engine.Scenes().LoadScene("FirstScene");
    Step(2);
    BpAndroidTools* tools = BpAndroidTools::ins.Get();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetSceneObject().Name(), "BpAndroidTools");
    EXPECT_EQ(tools->GetSceneObject().Parent(), nullptr);
    // Belonging to the kept scene is what lets the object outlive the first one, which the test
    // checks without loading another scene.
    EXPECT_EQ(&tools->GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
    // The bridge knows its receiver by name only, so this text has to match the object's name
    // checked above.
    EXPECT_EQ(bridge.BoundObject(), "BpAndroidTools");
}

}  // namespace
