/*
 * Makes each of five pauses of play, with ads allowed and with ads held back, and checks which ad
 * kind is requested and when. The services port is replaced by a recorder that leaves the waiting
 * and the flag to a real PlatformServices and notes the kinds that reach ShowAD. The recorder is
 * installed before the run loads and emptied afterwards, so a test sees only what its own pause
 * asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/run/game_manager.h"
#include "engine/core/scene_manager.h"
#include "services/ads/advertisement.h"
#include "services/platform_services.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

/// The game's pause point, which reads the no-ads flag; the kinds it asks for are recorded and nothing is shown.
class PauseAdServices final : public ServicesPort {
public:
    // Forwarded to the real service, because its wait for the end of the frame and its check of
    // the flag are what the tests measure.
    engine::Routine PlayAD(std::function<void()> showAd) override { return m_pausePoint.PlayAD(std::move(showAd)); }
    bool ShowAD(int kind, std::function<void()> /*onReward*/, std::function<void()> onClose) override {
        kinds.push_back(kind);
        // Closing at once lets a caller that waits for the ad's end go on.
        if (onClose) onClose();
        return false;
    }

    std::vector<int> kinds;

private:
    PlatformServices m_pausePoint;
};

/// One pause of play: what makes it, and the configuration field of its ad kind.
struct PauseCase {
    const char* name;
    // A pointer to the field and not its value, because the fixture sets the kinds long after this
    // table is built.
    int ClientStaticConfig::*kind;
    std::function<void()> pause;
};

// Dereferences the search result unchecked, so it may be called only once the run scene with its
// finish page is loaded.
UIGameFinish& FinishPage() {
    return *engine::SceneManager::Get().FindObjectOfType<UIGameFinish>();
}

// The lambdas look up the manager and the pages when they are called, since none of them exists
// while the table is initialised.
const PauseCase PAUSES[] = {
    {"WaveStart", &ClientStaticConfig::EnableStartWaveAD, [] { GameManager::Instance()->EnterLevel(); }},
    {"WaveEnd", &ClientStaticConfig::EnableEndWaveAD, [] { GameManager::Instance()->GameRoundOver(); }},
    {"ShopOpens", &ClientStaticConfig::EnableStartShopAD, [] { UIInGameShop::Instance()->ShowShopPage(); }},
    {"FinishPage", &ClientStaticConfig::EnableEndGameAD, [] { FinishPage().ShowPage(); }},
    {"BackToMenu", &ClientStaticConfig::EnableBackToGameloginAD, [] { FinishPage().BackMenu(); }},
};

class PauseAdsTest : public test::RunSceneTest, public ::testing::WithParamInterface<std::tuple<PauseCase, bool>> {
protected:
    PauseAdsTest() {
        engine.Scenes().RegisterScene("Menu", [](engine::Scene&) {});
        ClientStaticConfig& config = ClientStaticConfig::Instance();
        // The five kinds differ, so a pause that asks for another pause's kind fails its test.
        config.EnableStartWaveAD = 1;
        config.EnableEndWaveAD = 2;
        config.EnableStartShopAD = 6;
        config.EnableEndGameAD = 3;
        config.EnableBackToGameloginAD = 4;
        auto owned = std::make_unique<PauseAdServices>();
        // Taken before the move below hands ownership to the port; it stays valid as long as the
        // port keeps this object.
        services = owned.get();
        Port<ServicesPort>::Install(std::move(owned));
        LoadRun();
        QuietArena();
        // Drops whatever loading the run and entering its first wave asked for.
        services->kinds.clear();
    }

    PauseAdServices* services = nullptr;
};

TEST_P(PauseAdsTest, APauseAsksForItsConfiguredKindAtTheEndOfItsFrameUnlessAdsAreHeldBack) {
    const auto& [pause, noAds] = GetParam();
    Advertisement::NOAD = noAds;
    pause.pause();
    EXPECT_TRUE(services->kinds.empty()) << "not before the end of the frame";
    Step();
    // The field is read through the live configuration: for WaveEnd without held-back ads this
    // gives a list holding just 2, and with them an empty list.
    const std::vector<int> expected =
        noAds ? std::vector<int>{} : std::vector<int>{ClientStaticConfig::Instance().*pause.kind};
    EXPECT_EQ(services->kinds, expected);
}

// Five pauses times two flag values make ten tests, with names such as ShopOpens and
// ShopOpensWithoutAds.
INSTANTIATE_TEST_SUITE_P(Pauses, PauseAdsTest, ::testing::Combine(::testing::ValuesIn(PAUSES), ::testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "WithoutAds" : "");
                         });

}  // namespace
