/*
 * The selection scene is loaded in Cooperation and stepped while nobody touches the page, to show
 * that its lobby fills by itself. Joined reads the progress from the seats' active flags, and the
 * test follows it from zero to three while the page stays on its first step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/framework/app_state.h"
#include "core/run/player_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/io/localizer.h"
#include "lobby/random_names.h"
#include "lobby/ui_player_info.h"
#include "lobby/ui_player_item.h"
#include "scenes/select/select_scene.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/menus/ui_choice_page.h"

namespace {

/// The selection scene as the menu opens it in Cooperation, with its own lobby beside the page.
class SelectSceneLobbyTest : public test::RunSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Names, play mode and the local participant are prepared before LoadScene, so the scene finds
    // them when it is built.
    SelectSceneLobbyTest() {
        engine::Localizer::SetLanguage(GetParam());
        RandomNames::Install();
        engine.Scenes().RegisterScene(SelectScene::NAME, SelectScene::Build);
        AppState::Instance().ChooseMode(PlayMode::Cooperation);
        PlayerManager::ins->InitMyPlayer();
        engine.Scenes().LoadScene(SelectScene::NAME);
        Step(2);
    }

    // Returns -1 when there is no lobby, so a missing lobby cannot pass for an empty one. Counting
    // starts at the second seat, leaving out the first, which is not a bot's; Players must
    // therefore hold at least one entry.
    static int Joined() {
        const UIPlayerInfo* lobby = engine::SceneManager::Get().FindObjectOfType<UIPlayerInfo>();
        if (!lobby) return -1;
        return static_cast<int>(std::count_if(lobby->Players.begin() + 1, lobby->Players.end(), [](const auto& seat) {
            return seat.Get() && seat->GetSceneObject().IsActiveSelf();
        }));
    }
};

TEST_P(SelectSceneLobbyTest, BotsJoinTheLobbyBesideThePageWhileThePlayerChooses) {
    const UIChoicePage* page = engine.Scenes().FindObjectOfType<UIChoicePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Joined(), 0) << "the page reached its own lobby, which opened empty";
    ASSERT_TRUE(StepUntil(10.0f, [] { return Joined() >= 2; })) << "bots join within seconds";
    EXPECT_EQ(page->Step, 0) << "the player is still choosing";
    StepAndScreenshot(std::string("select_lobby_cooperation_") + GetParam());
    ASSERT_TRUE(StepUntil(15.0f, [] { return Joined() == 3; }));
}

// Without a name function GoogleTest numbers the cases, so /0 is English and /1 is Chinese.
INSTANTIATE_TEST_SUITE_P(Languages, SelectSceneLobbyTest, ::testing::Values("en", "zh-CN"));

}  // namespace
