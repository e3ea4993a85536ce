/*
 * Checks the score arithmetic, the stored best score, the share button and the canvas resolution
 * of the WeChat services. The score cases are plain arithmetic and run without an engine. The
 * others use the EngineTest fixture, which resets process-wide state before and after a test, so a
 * stored score or a static resolution does not reach the next one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/framework/prefs_store.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/wechat/fix_screen.h"
#include "services/wechat/we_chat_open_data_helper.h"
#include "services/wechat/wx_report.h"
#include "services/wechat/wx_share.h"
#include "tests/support/engine_fixture.h"

namespace {

struct ScoreCase {
    int difficulty;
    int wave;
    int cardNumber;
    int score;
};

// The rows fit (wave + 1) × (difficulty + 1) × 100, with waves counted from 0 and cards 1030 and
// 1018 taking 0.8 of it: difficulty 1, wave 6, card 1018 gives 7 × 2 × 100 × 0.8 = 1120.
// Difficulty −1 makes the middle factor 0.
TEST(WXReportScoreTest, TheScoreGrowsWithDifficultyAndWaveAndTwoCharactersScoreAtFourFifths) {
    for (const ScoreCase& c : {
             ScoreCase{0, 19, 1001, 2000},  // the 20th wave at the lowest difficulty
             ScoreCase{0, 19, 1030, 1600}, ScoreCase{0, 19, 1018, 1600}, ScoreCase{3, 19, 1001, 8000},
             ScoreCase{2, 0, 1001, 300},
             ScoreCase{0, 2, 1030, 240},  // 0.8 is not exact in floats; the product still truncates to 240
             ScoreCase{1, 6, 1018, 1120},
             ScoreCase{-1, 19, 1001, 0},  // the difficulty cleared by the finish page's buttons
         }) {
        EXPECT_EQ(WXReport::RunScore(c.difficulty, c.wave, c.cardNumber), c.score)
            << "difficulty " << c.difficulty << ", wave " << c.wave << ", card " << c.cardNumber;
    }
}

class WeChatTest : public test::EngineTest {};

TEST_F(WeChatTest, TheBestScoreOnlyEverRisesAndIsKeptOnDisk) {
    // The process id keeps test processes that run at the same time off each other's store; the
    // removal covers a file left behind under the same id.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("marrowvale-wx-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    engine.AddSystem(std::make_unique<engine::PreferenceStore>(file.string()));
    EXPECT_EQ(WeChatOpenDataHelper::GetBestScore(), 0) << "none stored yet";
    WeChatOpenDataHelper::SetBestScore(1500);
    EXPECT_EQ(WeChatOpenDataHelper::GetBestScore(), 1500);
    for (int notBetter : {1500, 900}) {
        WeChatOpenDataHelper::SetBestScore(notBetter);
        EXPECT_EQ(WeChatOpenDataHelper::GetBestScore(), 1500) << notBetter;
    }
    WeChatOpenDataHelper::SetBestScore(2000);
    // Opens a second store while the engine's own is still alive, so the score has to reach the
    // disk during SetBestScore, not at shutdown.
    EXPECT_EQ(engine::PreferenceStore(file.string()).GetInt(PrefsStore::WX_SCORE), 2000)
        << "a launch that opens the same store finds the best";
    std::filesystem::remove(file);
}

TEST_F(WeChatTest, TheShareButtonHidesAtOnceKeepsNoCallbackFromInitAndSharesWhenPressed) {
    engine::SceneObject& root = Create("WXShare");
    engine::SceneObject& child = root.CreateChild(WXShare::SHARE_CHILD);
    auto& button = child.AddComponent<engine::ui::Button>();
    auto& share = root.AddComponent<WXShare>();
    // No step runs between adding WXShare and these checks, so the button is found and hidden
    // while the component is being added; that is why the child is built first.
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(share.shareButton.Get(), &button);

    int revived = 0;
    share.Init(0, [&] { ++revived; });
    EXPECT_FALSE(share.onShared);
    child.SetActive(true);  // as a scene that shows it would
    button.Press();
    EXPECT_EQ(revived, 0);

    share.onShared = [&] { ++revived; };
    button.Press();
    EXPECT_EQ(revived, 1) << "a share that a channel finishes runs the revive";
}

TEST_F(WeChatTest, AShareComponentWithoutItsButtonSaysSo) {
    // The capture must exist before the component is added, as the error is logged within
    // AddComponent.
    engine::LogCapture log;
    Create("Lonely").AddComponent<WXShare>();
    EXPECT_TRUE(log.Contains("no child \"Share\" with a button", engine::LogLevel::ERROR));
}

TEST_F(WeChatTest, FixScreenTakesItsCanvassReferenceResolution) {
    engine::SceneObject& canvas = Create("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().SetReferenceResolution({1280.0f, 720.0f});
    canvas.CreateChild("Panel").AddComponent<WX_CODE::FixScreen>();
    Step();
    EXPECT_EQ(WX_CODE::FixScreen::Resolution.x, 1280.0f);
    EXPECT_EQ(WX_CODE::FixScreen::Resolution.y, 720.0f);
}

}  // namespace
