#include "services/ads/advertisement.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/prefs_store.h"
#include "engine/core/component.h"
#include "engine/io/player_prefs.h"
#include "services/platform_services.h"
#include "tests/support/engine_fixture.h"

namespace {

class Host final : public engine::Component {};

class AdvertisementTest : public test::EngineTest {
protected:
    AdvertisementTest() { PlatformServices::Install(); }

    /// Starts the pause point on a component and runs `meanwhile` later in the same frame, before its end.
    int PauseAd(const std::function<void()>& meanwhile = [] {}) {
        int shown = 0;
        Host& host = Create().AddComponent<Host>();
        host.StartRoutine(Advertisement::PlayAD([&shown] { ++shown; }));
        meanwhile();
        Step();
        return shown;
    }
};

TEST_F(AdvertisementTest, TheNoAdsFlagIsReadAtTheEndOfTheFrame) {
    EXPECT_EQ(PauseAd(), 1);
    EXPECT_EQ(PauseAd([] { Advertisement::NOAD = true; }), 0);
    EXPECT_EQ(PauseAd([] { Advertisement::NOAD = false; }), 1);
}

TEST_F(AdvertisementTest, TheRewardThatReachesTheDailyLimitStopsThePauseAdOfTheSameFrame) {
    ClientStaticConfig::Instance().PauseADNumber = 2;
    engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, 1);
    EXPECT_EQ(PauseAd([] { GameEvents::RaiseRewardAdWatched(); }), 0);
    EXPECT_TRUE(Advertisement::NOAD);
}

TEST_F(AdvertisementTest, ANoneCallbackOrADestroyedHostRunsNothing) {
    Host& host = Create().AddComponent<Host>();
    host.StartRoutine(Advertisement::PlayAD(nullptr));
    int shown = 0;
    Host& doomed = Create().AddComponent<Host>();
    doomed.StartRoutine(Advertisement::PlayAD([&] { ++shown; }));
    engine::DestroyImmediate(doomed.GetSceneObject());
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(shown, 0);
}

TEST_F(AdvertisementTest, TheDailyLimitStartsOverOnANewDay) {
    struct Case {
        const char* name;
        const char* storedDay;
        int watched;
        int limit;
        const char* today;
        int watchedAfter;
        bool noAds;
    };
    const Case cases[] = {
        {"a new day resets the count", "2026-12-29", 5, 5, "2026-12-30", 0, false},
        {"the same day keeps it", "2026-12-30", 5, 5, "2026-12-30", 5, true},
        {"below the limit", "2026-12-30", 4, 5, "2026-12-30", 4, false},
        {"a first visit", "", 0, 99, "2026-12-30", 0, false},
        {"a limit of 0 holds ads back every day", "2026-12-29", 3, 0, "2026-12-30", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetString(PrefsStore::LAST_FIRST_LOGIN_TIME, c.storedDay);
        engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, c.watched);
        ClientStaticConfig::Instance().PauseADNumber = c.limit;
        Advertisement::NOAD = !c.noAds;
        Advertisement::ApplyDailyLimit(c.today);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS), c.watchedAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetString(PrefsStore::LAST_FIRST_LOGIN_TIME), c.today);
        EXPECT_EQ(Advertisement::NOAD, c.noAds);
    }
}

}  // namespace
