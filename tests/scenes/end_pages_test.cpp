/*
 * Drives the pause page, the finish page, the rebirth offer and the card list of a run by pressing
 * their buttons, and checks the match state, the time scale, the active scene and the analytics
 * events that follow. The fixture loads a run in its first wave with a recording service in place
 * of the real one and with empty scenes for the pages to lead to. Play mode, difficulty, wave and
 * the retry flag are global, so tests set them before a page opens and put back what would reach
 * the next test. A picture test and a table of finish buttons build on the same fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cards/character_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/services_port.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/analytics_labels.h"
#include "core/run/game_manager.h"
#include "core/run/match_state.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/localizer.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_level/game_level_scene.h"
#include "services/wechat/we_chat_rank.h"
#include "services/wechat/wx_report.h"
#include "services/wechat/wx_share.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_card_list.h"
#include "ui/cards/ui_card_tip.h"
#include "ui/cards/ui_item_base.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_menu_pause.h"

namespace {

// Stores an event as its id, a space and its label, as in "GameExit Single_Normal_Normal", so that
// a test can compare one string.
class RecordingServices final : public ServicesPort {
public:
    void SendEvent(std::string_view id, std::string_view label) override {
        events.push_back(std::string(id) + " " + std::string(label));
    }

    std::vector<std::string> events;
};

/// The run scene's pause and finish pages, in the first wave, with the other scenes the pages lead to.
class EndPagesTest : public test::RunSceneTest {
protected:
    // Language and services are set before LoadRun(), so that the scene starts with both in place.
    // The service is kept as a raw pointer because the port takes over its ownership.
    explicit EndPagesTest(std::string_view language = "en") {
        engine::Localizer::SetLanguage(language);
        for (const char* other : {UIGameFinish::MENU_SCENE, UIGameFinish::SELECT_SCENE}) {
            // An empty scene is enough: the tests only read the name of the scene that became
            // active.
            engine.Scenes().RegisterScene(other, [](engine::Scene&) {});
        }
        auto owned = std::make_unique<RecordingServices>();
        services = owned.get();
        Port<ServicesPort>::Install(std::move(owned));
        LoadRun();
        QuietArena();
        // The run's start took the direct run's difficulty; the pages read it when they open.
        GameManager::GameDifficulty = 3;
        // These pointers belong to the scene loaded just above. After a restart or another
        // LoadRun() the page has to be looked up again.
        pause = engine::SceneManager::Get().FindObjectOfType<UIMenuPause>();
        finish = engine::SceneManager::Get().FindObjectOfType<UIGameFinish>();
    }

    // Some tests switch the mode to Cooperation or Live; it lives in AppState and would otherwise
    // carry over to the next test.
    ~EndPagesTest() override { AppState::Instance().Mode = PlayMode::Single; }

    static bool PauseButtonShown() {
        const engine::SceneObject* button = engine::SceneManager::Get().Find("BtnPause");
        // A button that cannot be found counts as not shown, and so does one whose parent is
        // inactive.
        return button != nullptr && button->IsActiveInHierarchy();
    }

    static std::string ActiveScene() { return engine::SceneManager::Get().GetActiveScene()->Name(); }

    RecordingServices* services = nullptr;
    UIMenuPause* pause = nullptr;
    UIGameFinish* finish = nullptr;
};

TEST_F(EndPagesTest, ThePauseButtonShowsOnlyInSingleModeWhileAWaveIsPlayed) {
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(PauseButtonShown());
    GameManager::SetMatchState(MatchState::Shoping);
    EXPECT_FALSE(PauseButtonShown()) << "no pause in the shop";
    GameManager::SetMatchState(MatchState::Playing);
    EXPECT_TRUE(PauseButtonShown());
    AppState::Instance().Mode = PlayMode::Cooperation;
    // The state is set again after the mode has changed, so that the button is decided with the
    // new mode in place.
    GameManager::SetMatchState(MatchState::Playing);
    EXPECT_FALSE(PauseButtonShown()) << "no pause beside other players";
}

TEST_F(EndPagesTest, PausingShowsTheDifficultyAndStopsTimeAndResumingLetsItRun) {
    Press("BtnPause");
    EXPECT_TRUE(pause->IsShown());
    EXPECT_EQ(GameManager::MatchState(), MatchState::Pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 3 is the difficulty set in the fixture after loading, which shows that the title is filled
    // when the page opens.
    EXPECT_EQ(pause->TitleText->GetText(), GameUIText::GetDangerText(3));
    EXPECT_FALSE(PauseButtonShown()) << "the page's resume button takes over";
    Press("PauseResume");
    EXPECT_FALSE(pause->IsShown());
    EXPECT_EQ(GameManager::MatchState(), MatchState::Playing);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(PauseButtonShown());
}

TEST_F(EndPagesTest, ThePausePagesNewGameRestartsASingleRunAndLeavesTheOtherModesForTheMenu) {
    Press("BtnPause");
    // Opening the page may have sent events of its own; clearing them makes the counts below
    // belong to the button alone.
    services->events.clear();
    // Read before the press, while the run that the label describes is still the current one.
    const std::string character = AnalyticsLabels::Character();
    Press("PauseNewGame");
    // The new scene is in place only after a frame has been stepped.
    Step();
    EXPECT_EQ(ActiveScene(), GameLevelScene::NAME);
    EXPECT_TRUE(GameManager::GameIsRetry);
    // The page had stopped time at 0; a new run must not inherit that.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(services->events.size(), 2u);
    EXPECT_EQ(services->events[0], "GameNewGame Single_Normal_Normal");
    EXPECT_EQ(services->events[1], "NewGame " + character);

    // The first half left the flag true, and it is static, so the check at the end would fail
    // without this reset.
    GameManager::GameIsRetry = false;
    services->events.clear();
    AppState::Instance().Mode = PlayMode::Cooperation;
    // The restart replaced the scene, so the page is looked up afresh instead of going through the
    // fixture's pointer. The method is called directly, since the pause button is hidden in this
    // mode.
    engine::SceneManager::Get().FindObjectOfType<UIMenuPause>()->NewGame();
    Step();
    EXPECT_EQ(ActiveScene(), UIMenuPause::MENU_SCENE);
    EXPECT_FALSE(GameManager::GameIsRetry);
    // Comparing the whole list also proves that no NewGame event was sent.
    EXPECT_EQ(services->events, std::vector<std::string>{"GameExit Cooperation_Normal_Normal"});
}

TEST_F(EndPagesTest, ThePausePagesMenuButtonQuitsTheRunWithItsEvents) {
    Press("BtnPause");
    services->events.clear();
    const std::string character = AnalyticsLabels::Character();
    Press("PauseMenu");
    Step();
    EXPECT_EQ(ActiveScene(), UIMenuPause::MENU_SCENE);
    // The menu must be reached with time running again, although the run was left while paused.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(services->events.size(), 2u);
    EXPECT_EQ(services->events[0], "GameExit Single_Normal_Normal");
    EXPECT_EQ(services->events[1], "MidGameQuit " + character);
}

TEST_F(EndPagesTest, ALostRunsTitleNamesTheWaveTheDangerAndTheProgress) {
    // Waves count from zero here and from one on the page, so 7 has to appear in the title as 8.
    PlayerRunData::CurrentWave = 7;
    GameManager::Instance()->GameFinish(false);
    finish->ShowPage();
    EXPECT_TRUE(finish->IsShown());
    const std::string& title = finish->TitleText->GetText();
    EXPECT_TRUE(title.starts_with(GameUIText::GetRunLostText() + " ")) << title;
    // The title is checked piece by piece: the lost text at the start, then the wave, then the
    // danger between two dashes. What follows the second dash is the progress, whose wording is
    // left open.
    EXPECT_NE(title.find(GameUIText::Fill(GameUIText::GetWaveText(), std::vector<std::string>{"8"})), std::string::npos)
        << title;
    EXPECT_NE(title.find(" - " + GameUIText::GetDangerText(3) + " - "), std::string::npos) << title;
    // Only the last event is compared, since loading and playing the run may have sent others
    // before it.
    EXPECT_EQ(services->events.back(), "GameFail Single_Normal_Normal");
}

TEST_F(EndPagesTest, AWonRunsTitleIsTheWinAndTheDanger) {
    GameManager::Instance()->GameFinish(true);
    finish->ShowPage();
    // A won run has no wave or progress in its title, so the whole text can be compared.
    EXPECT_EQ(finish->TitleText->GetText(), GameUIText::GetRunWonText() + " " + GameUIText::GetDangerText(3));
    EXPECT_EQ(services->events.back(), "GameWin Single_Normal_Normal");
}

TEST_F(EndPagesTest, TheFinishPageShowsTheRunsScoreKeepsTheBestAndOpensTheRankPanel) {
    // The score depends on the character, and the one in play is not fixed by this test, so its
    // number is read from the run.
    const int cardNumber = PlayerRunData::GetLocal()->Character->CardNumber;
    WXReport* report = engine::SceneManager::Get().FindObjectOfType<WXReport>(true);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(finish->WXReport.Get(), report);
    engine::SceneObject& panel = *report->Panel.Get();
    engine::SceneObject& rank = report->WeChatRank->GetSceneObject();
    // A low stored best, which the score of this run is certain to beat.
    engine::PlayerPrefs::SetInt(PrefsStore::WX_SCORE, 10);
    // 19 is the twentieth wave, counted from zero.
    PlayerRunData::CurrentWave = 19;
    GameManager::GameDifficulty = 0;
    EXPECT_FALSE(panel.IsActiveInHierarchy());
    GameManager::Instance()->GameFinish(true);
    finish->ShowPage();
    const int score = WXReport::RunScore(0, 19, cardNumber);
    // The totals are written out as well: comparing the page only with RunScore() would not notice
    // if the formula itself changed. Two characters score 1600 where the others score 2000.
    EXPECT_EQ(score, cardNumber == 1030 || cardNumber == 1018 ? 1600 : 2000);
    ASSERT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_EQ(report->ScoreTxt->GetText(), std::to_string(score));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsStore::WX_SCORE), score) << "a better run is the new best";

    Press("WXReportRank");
    EXPECT_TRUE(rank.IsActiveInHierarchy());
    Press("WeChatRankClose");
    EXPECT_FALSE(rank.IsActiveInHierarchy());
    // The rank panel is closed before its parent, so both checks see the effect of their own
    // button.
    Press("WXReportClose");
    EXPECT_FALSE(panel.IsActiveInHierarchy());
    EXPECT_TRUE(finish->IsShown()) << "the page stays";
}

TEST_F(EndPagesTest, TheRebirthOffersShareButtonStaysHidden) {
    // With one rebirth left, the fatal blow opens the offer instead of going straight to the
    // finish.
    PlayerRunData::RebirthsLeft = 1;
    FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    ASSERT_TRUE(Port<ADBuyUIPort>::Get().IsShown());
    // The port hands out a general type; the cast gives null if the button is not a WXShare, which
    // the next line catches.
    auto* share = dynamic_cast<WXShare*>(Port<ADBuyUIPort>::Get().FindShareButton());
    ASSERT_NE(share, nullptr) << "the offer holds a share button";
    ASSERT_NE(share->shareButton.Get(), nullptr);
    EXPECT_FALSE(share->shareButton->GetSceneObject().IsActiveInHierarchy()) << "sharing needs WeChat";
    // An empty callback converts to false, so nothing has been registered for a share.
    EXPECT_FALSE(share->onShared) << "and nothing waits for one";
}

TEST_F(EndPagesTest, APausedPlayerOpensAHeldWeaponFromTheCardListAndRecyclesIt) {
    PlayerRunData& local = *PlayerRunData::GetLocal();
    // The first weapon is opened and sold below, so the player must hold at least one.
    ASSERT_FALSE(local.Weapons.empty());
    const size_t weapons = local.Weapons.size();
    const int materials = local.Materials;
    Press("BtnPause");
    Step();
    UICardList* list = engine::SceneManager::Get().FindObjectOfType<UICardList>();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->WeaponTiles.empty());
    UIItemBase* tile = list->WeaponTiles.front().Get();
    ASSERT_NE(tile, nullptr);
    // A tap on the tile as the window reports it: pixels from the top left.
    const engine::Rect rect = engine::ui::RectTransform::Of(tile->GetSceneObject()).ScreenRect();
    // The canvas measures y upwards and the mouse downwards on a screen 640 high: a tile centred
    // at y = 540 is tapped at 100.
    const engine::Vector2 centre{rect.Center().x, 640.0f - rect.Center().y};
    // Press and release are put into separate input frames with a step after each, so that the
    // page sees the button go down and then come up, which makes a tap.
    engine::Input::NewFrame();
    engine::Input::SetMousePosition(centre);
    engine::Input::SetMouseButton(0, true);
    Step();
    engine::Input::NewFrame();
    engine::Input::SetMouseButton(0, false);
    Step(3);
    ASSERT_NE(list->CardTipPage.Get(), nullptr);
    EXPECT_TRUE(list->CardTipPage->IsShow()) << "the tap holds the weapon's card open";
    UIWeaponCard* popup = list->ItemMenu.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    // The cast gives both sides the same pointer type; the comparison is by identity, so the popup
    // must show the held card itself and not an equal one.
    EXPECT_EQ(popup->Card(), std::static_pointer_cast<CardBase>(local.Weapons.front()));
    // On a held weapon the card's button recycles it, which is why the list shrinks and the
    // materials grow.
    popup->CardTip->Press();
    EXPECT_EQ(local.Weapons.size(), weapons - 1) << "recycled";
    EXPECT_GT(local.Materials, materials) << "and paid";
    EXPECT_FALSE(popup->IsShow()) << "selling closes the card";
}

// Passes the test parameter on as the fixture's language, which has to be set before the scene is
// loaded.
class EndPagesPictureTest : public EndPagesTest, public ::testing::WithParamInterface<const char*> {
protected:
    EndPagesPictureTest() : EndPagesTest(GetParam()) {}
};

TEST_P(EndPagesPictureTest, TheHudThePauseTheRebirthOfferAndTheFinishArePictured) {
    const std::string language = GetParam();
    // The arena was quietened for the other tests; this one lets the wave come.
    LoadRun();
    ToughenPlayer(1000);
    // The scene was loaded a second time, so the pointer found by the fixture is out of date.
    pause = engine::SceneManager::Get().FindObjectOfType<UIMenuPause>();
    // Ten seconds of play at 60 frames a second, so that the picture has enemies and a running
    // clock in it.
    Step(600);
    StepAndScreenshot("hud_" + language);
    Press("BtnPause");
    StepAndScreenshot("pause_" + language);
    EXPECT_TRUE(pause->IsShown());
    // The run has to be resumed before the fatal blow; the page had stopped time.
    Press("PauseResume");
    PlayerRunData::RebirthsLeft = 1;
    FirstPlayerController& player = *GameManager::Instance()->LocalPlayerReferences.Get()->FirstPlayer.Get();
    player.TakeDamage(player.CurrentStats.health, nullptr, false, false, {}, 1.0f, true);
    ASSERT_TRUE(Port<ADBuyUIPort>::Get().IsShown());
    StepAndScreenshot("rebirth_" + language);
    Press("RebirthOfferGiveUp");
    UIGameFinish* page = engine::SceneManager::Get().FindObjectOfType<UIGameFinish>();
    // Giving up the rebirth does not have to open the finish page at once, so up to ten seconds
    // are allowed for it.
    ASSERT_TRUE(StepUntil(10.0f, [&] { return page->IsShown(); }));
    StepAndScreenshot("finish_" + language);
    Press("WXReportRank");
    StepAndScreenshot("wechat_rank_" + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, EndPagesPictureTest, ::testing::Values("en", "zh-CN"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param) == "en" ? std::string("English") : std::string("Chinese");
                         });

// One row of the button table: the button pressed, the mode it is pressed in, and the scene,
// difficulty and retry flag expected afterwards.
struct FinishButtonCase {
    const char* button;
    PlayMode mode;
    std::string_view scene;
    bool clearsDifficulty;
    bool retry;
};

class FinishButtonTest : public EndPagesTest, public ::testing::WithParamInterface<FinishButtonCase> {};

TEST_P(FinishButtonTest, EachButtonLoadsItsSceneAndResetsWhatItShould) {
    // The mode is set before the page is shown, because the page decides by it whether to offer a
    // retry.
    AppState::Instance().Mode = GetParam().mode;
    GameManager::Instance()->GameFinish(false);
    finish->ShowPage();
    const engine::SceneObject* retry = engine::SceneManager::Get().Find("FinishRetry");
    // Outside Single mode the button may be missing or hidden; both count as not offered.
    EXPECT_EQ(retry != nullptr && retry->IsActiveInHierarchy(), GetParam().mode == PlayMode::Single)
        << "a retry only in Single mode";
    // The Cooperation row for FinishRetry ends here, since there is no button to press; its empty
    // scene name and its flags are never compared.
    if (GetParam().mode != PlayMode::Single && std::string_view(GetParam().button) == "FinishRetry") return;
    Press(GetParam().button);
    Step();
    EXPECT_EQ(ActiveScene(), GetParam().scene);
    // -1 stands for no difficulty chosen. The fixture set 3, so a retry must still find 3 and the
    // other buttons must have cleared it.
    EXPECT_EQ(GameManager::GameDifficulty == -1, GetParam().clearsDifficulty);
    EXPECT_EQ(GameManager::GameIsRetry, GetParam().retry);
    // The flag is static, and the retry row would otherwise leave it set for the next test.
    GameManager::GameIsRetry = false;
}

// The same button can lead to different places: FinishNewGame opens the character selection in
// Single mode but the menu in Live mode.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FinishButtonTest,
    ::testing::Values(FinishButtonCase{"FinishNewGame", PlayMode::Single, UIGameFinish::SELECT_SCENE, true, false},
                      FinishButtonCase{"FinishNewGame", PlayMode::Live, UIGameFinish::MENU_SCENE, true, false},
                      FinishButtonCase{"FinishMenu", PlayMode::Single, UIGameFinish::MENU_SCENE, true, false},
                      FinishButtonCase{"FinishRetry", PlayMode::Single, GameLevelScene::NAME, false, true},
                      FinishButtonCase{"FinishRetry", PlayMode::Cooperation, "", false, false}),
    [](const ::testing::TestParamInfo<FinishButtonCase>& param) {
        // The mode belongs in the name because a button occurs in more than one row, and
        // GoogleTest needs unique names: FinishNewGame_Single, FinishNewGame_Live.
        return std::string(param.param.button) + "_" + std::string(GameUtils::EnumName(param.param.mode));
    });

}  // namespace
