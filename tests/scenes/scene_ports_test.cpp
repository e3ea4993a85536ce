/*
 * These tests register the whole scene catalogue, load FirstScene and check what start-up leaves
 * behind for the rest of the process. Each test enters through LoadFirstScene, looks at the
 * objects start-up made, then calls StepStartup to reach the run scene and looks again. Objects
 * that must survive the change of scene are recognised by living in the kept scene. The local
 * participant's controller, a bot's name and the recorded analytics events then show that the run
 * uses what start-up prepared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/framework/startup_settings.h"
#include "core/players/player_controller.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/random_names_port.h"
#include "engine/analytics/analytics_sdk.h"
#include "engine/io/resources.h"
#include "engine/io/web_request.h"
#include "lobby/random_names.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/scene_catalog.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/analytics/umeng_manager.h"
#include "services/analytics/umeng_sdk_host.h"
#include "services/platform_services.h"
#include "tests/support/engine_fixture.h"

namespace {

/// The game's scenes registered as the game registers them, started the way `--start-scene GameLevel` starts.
class ScenePortsTest : public test::EngineTest {
protected:
    // SceneAfterStartup is set after the bundled defaults are applied, so the defaults cannot
    // overwrite it. The scenes are registered last, when settings and services are in place.
    ScenePortsTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        StartupSettings::Instance().UseBundledDefaults();
        StartupSettings::Instance().SceneAfterStartup = GameLevelScene::NAME;
        PlatformServices::Install();
        SceneCatalog::RegisterAll(engine);
    }

    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }
    void LoadFirstScene() {
        engine.Scenes().LoadScene("FirstScene");
        Step();
    }
    /// Steps the start-up scene, waiting out the bundled configuration between frames, until it has moved on.
    void StepStartup() {
        // The loop gives up after 20 frames without failing, so a test has to assert the active
        // scene itself afterwards.
        for (int i = 0; i < 20 && ActiveScene() == "FirstScene"; ++i) {
            engine::WebRequest::FinishPendingTransfers();
            Step();
        }
    }
};

TEST_F(ScenePortsTest, StartUpInstallsTheNamesPortAndKeepsTheParticipantListForTheProcess) {
    LoadFirstScene();
    ASSERT_EQ(ActiveScene(), "FirstScene");
    EXPECT_TRUE(Port<RandomNamesPort>::IsInstalled());
    PlayerManager* manager = PlayerManager::ins.Get();
    ASSERT_NE(manager, nullptr);
    // Comparing addresses proves that the manager sits in the kept scene itself and not in
    // FirstScene, which start-up leaves.
    EXPECT_EQ(&manager->GetSceneObject().GetScene(), &engine.Scenes().KeptScene());

    StepStartup();
    ASSERT_EQ(ActiveScene(), GameLevelScene::NAME);
    Step(2);
    EXPECT_EQ(PlayerManager::ins.Get(), manager) << "the run uses start-up's list";
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<PlayerManager>().size(), 1u) << "the run scene makes none";
    ASSERT_NE(manager->GetMyPlayer(), nullptr);
    EXPECT_NE(manager->GetMyPlayer()->Controller.Get(), nullptr) << "the run placed the local participant";
}

TEST_F(ScenePortsTest, ABotMadeInTheRunIsNamedFromTheNicknameTable) {
    LoadFirstScene();
    StepStartup();
    ASSERT_EQ(ActiveScene(), GameLevelScene::NAME);
    PlayerEntry* bot = PlayerManager::ins.Get()->InitPlayer();
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(std::ranges::find(RandomNames::RandomNameArray, bot->Name), RandomNames::RandomNameArray.end())
        << bot->Name;
}

TEST_F(ScenePortsTest, StartUpKeepsTheAdListenerAndAnAnalyticsHostThatCountsFromTheSplashOn) {
    std::vector<std::string> events;
    // The subscription comes before the first scene loads; later, the splash event could already
    // have passed unrecorded.
    engine::AnalyticsSdk::Current().Recorded.Add([&](const engine::AnalyticsRecord& record) {
        if (record.kind == engine::AnalyticsRecord::Kind::EVENT) events.push_back(record.id);
    });
    LoadFirstScene();
    const engine::Scene& kept = engine.Scenes().KeptScene();
    ASSERT_NE(ADMgrListener::Instance(), nullptr);
    EXPECT_EQ(&ADMgrListener::Instance()->GetSceneObject().GetScene(), &kept);
    EXPECT_TRUE(UmengSDKHost::IsReady());
    const UmengManager* manager = engine.Scenes().FindObjectOfType<UmengManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->GetSceneObject().GetScene(), &kept);

    StepStartup();
    Step(10);
    // This has to be fatal, because events[0] is read next and an empty list has no first element.
    ASSERT_GE(events.size(), 2u) << "the splash, then the run's start";
    EXPECT_EQ(events[0], "scene_Splash");
    EXPECT_EQ(std::count(events.begin(), events.end(), "scene_Splash"), 1);
    EXPECT_NE(std::find(events.begin(), events.end(), "StartGame"), events.end());
}

}  // namespace
