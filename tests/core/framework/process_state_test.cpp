/*
 * Checks that test::ResetProcessState puts process-wide state back to what it is at launch. The
 * first test changes singletons, static fields, an event, a port and a pending callback, resets
 * once and then looks at each of them again. A new holder of such state needs a change before the
 * reset and a check after it. The second test does the same for the memory of failed resource
 * lookups.
 */
#include "tests/support/process_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/map_size_port.h"
#include "core/framework/port.h"
#include "core/framework/startup_settings.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/local_date.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/advertisement.h"
#include "services/analytics/analytics_settings.h"

namespace {

class WideMap final : public MapSizePort {
public:
    engine::Vector2 CurrentMapSize() const override { return {500.0f, 500.0f}; }
};

// Every holder changed the way a test or a run would, then put back at once.
TEST(ProcessStateTest, EveryHolderComesBackAsAtLaunch) {
    AppState::Instance().Mode = PlayMode::Live;
    AppState::Instance().PvpEnabled = true;
    ClientStaticConfig::Instance().RebirthCount = 9;
    StartupSettings::Instance().SceneAfterStartup = "GameLevel";
    // Counts calls from both the level-up subscriber and the ad callback, neither of which may run
    // after the reset.
    int heard = 0;
    GameEvents::OnLevelUp.Add([&] { ++heard; });
    Port<MapSizePort>::Install(std::make_unique<WideMap>());
    PlayerRunData::CurrentWave = 7;
    PlayerRunData::IsEndless = true;
    GameManager::SetMatchState(MatchState::Playing);
    Advertisement::NOAD = true;
    // Puts a default-made registry in place of the game's, so finding DYBanner after the reset
    // shows that the game's registry is back.
    ADManagerRegistry::Use(ADManagerRegistry{});
    {
        // The listener goes with this engine at the end of the block, before the reset. A callback
        // still pending then is one held outside the scene.
        engine::Engine engine;
        ADMgrListener& listener =
            engine.Scenes().KeptScene().CreateObject("ADMgrListener").AddComponent<ADMgrListener>();
        listener.Register([&](bool) { ++heard; });
    }
    AnalyticsSettings::Instance().AppKey = "ffffffffffffffffffffffff";
    engine::LocalDate::Override("2031-02-03");

    test::ResetProcessState();

    EXPECT_EQ(AppState::Instance().Mode, PlayMode::Single);
    EXPECT_FALSE(AppState::Instance().PvpEnabled);
    EXPECT_EQ(ClientStaticConfig::Instance().RebirthCount, 3);
    EXPECT_EQ(StartupSettings::Instance().SceneAfterStartup, "Menu");
    // A leftover subscriber can be noticed only by raising the event again.
    GameEvents::RaiseLevelUp();
    EXPECT_EQ(heard, 0) << "no subscriber is left";
    EXPECT_FALSE(Port<MapSizePort>::IsInstalled());
    EXPECT_EQ(PlayerRunData::CurrentWave, 0);
    EXPECT_FALSE(PlayerRunData::IsEndless);
    EXPECT_EQ(GameManager::MatchState(), MatchState::Wait);
    EXPECT_FALSE(Advertisement::NOAD);
    EXPECT_NE(ADManagerRegistry::InUse().Find("DYBanner"), nullptr) << "the game's ad manager classes";
    {
        engine::Engine engine;
        engine.Scenes().KeptScene().CreateObject("ADMgrListener").AddComponent<ADMgrListener>();
        // Gives a new listener in a new engine two seconds in which a callback left over from the
        // first would be delivered.
        engine.Step(2.0f);
    }
    EXPECT_EQ(heard, 0) << "no pending ad callback is left";
    EXPECT_EQ(AnalyticsSettings::Instance().AppKey, "a5dede6565f3d73951c73b26");
    // The real date differs from run to run, so the check is only that the override is gone.
    EXPECT_NE(engine::LocalDate::TodayText(), "2031-02-03");
}

TEST(ProcessStateTest, AMissingResourceIsLookedForAgainAfterTheReset) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::LoadText("NoSuchAsset"));
    // The second miss adds no error, because the failed name is remembered until the reset.
    EXPECT_FALSE(engine::Resources::LoadText("NoSuchAsset"));
    test::ResetProcessState();
    EXPECT_FALSE(engine::Resources::LoadText("NoSuchAsset"));
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 2) << "once before the reset, once after";
}

}  // namespace
