/*
 * The selection page is checked in three ways: built through the game's own catalogue, inspected
 * object by object for references, names and placement, and walked through step by step for
 * screenshots. SelectCatalogTest loads the scene itself, while the other fixtures call Open and
 * then drive the page by object name through Press, Flip, TapCard and Choose. Because input goes
 * by name, the names in TAPPED act as a contract between the page and whatever taps it. Settings
 * in ClientStaticConfig are changed by the tests to bring up particular states of the page.
 */
#include "scenes/select/select_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/render/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/scene_catalog.h"
#include "scenes/startup/process_owners.h"
#include "tests/ui/menus/select_page_fixture.h"

namespace {

using engine::Rect;

/// The names the autoplay bot taps.
const std::vector<std::string> TAPPED = {"ChoiceBack",
                                         "ChoiceMenu",
                                         "ChoiceRandom",
                                         "ChoiceTile0",
                                         "CharacterCardSelect",
                                         "WeaponCardSelect",
                                         "DifficultCardSelect",
                                         "CharacterRewardAD",
                                         "EndLessToggle",
                                         "MixToggle",
                                         "OpenMixTipsClose",
                                         "MixTipsBack",
                                         "MixTipsAd",
                                         "MixTipsEnter",
                                         "LoadPage",
                                         SelectScene::PLAYER_INFO};

// Opens the page through the inherited Open, so page is usable only after that call; both helpers
// work on objects that already exist.
class SelectSceneTest : public test::SelectPageTest {
protected:
    /// Every object of the page, shown or not, by name with its count.
    std::map<std::string, int> NameCounts() const {
        // The flag set to true includes inactive objects, which matters because overlays and later
        // steps are hidden at first. Only objects with a RectTransform are counted.
        std::vector<engine::ui::RectTransform*> rects;
        page->GetSceneObject().GetComponentsInChildren(rects, true);
        std::map<std::string, int> counts;
        for (const engine::ui::RectTransform* rect : rects)
            ++counts[rect->GetSceneObject().Name()];
        return counts;
    }
    static Rect RectOf(engine::SceneObject& object) { return engine::ui::RectTransform::Of(object).CanvasRect(); }
};

/// The game's own registration of every scene, with start-up's process-wide owners.
class SelectCatalogTest : public test::EngineTest {
protected:
    // The owners go on an object in the kept scene, so they are not part of the selection scene
    // that the test loads.
    SelectCatalogTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        SceneCatalog::RegisterAll(engine);
        ProcessOwners::Create(engine.Scenes().KeptScene().CreateObject("DontDestroy"));
    }
};

TEST_F(SelectCatalogTest, TheCatalogBuildsTheSelectionScene) {
    engine.Scenes().LoadScene(SelectScene::NAME);
    Step(2);
    const UIChoicePage* page = engine.Scenes().FindObjectOfType<UIChoicePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Step, 0);
    EXPECT_FALSE(page->Tiles.empty()) << "the shipped characters are listed";
}

TEST_F(SelectSceneTest, TheSceneSetsEveryReferenceOfThePageAndNamesWhatTheBotTaps) {
    Open();
    EXPECT_TRUE(page->Title && page->BackBtn && page->CharacterCard && page->WeaponCard && page->DifficultCard &&
                page->RecordCard && page->ItemTemplate && page->ItemParent && page->CharacterRewardADBtn &&
                page->LockProgressTxt && page->LoadPage && page->EndLessToggle && page->MixToggle &&
                page->OpenMixTips && page->TxtOpenMixTips && page->MixTips && page->MixModeTips);
    // The dialog's own parts are looked at separately, since a set MixModeTips says nothing about
    // the references inside it.
    EXPECT_TRUE(page->MixModeTips->Content && page->MixModeTips->TxtTicketsNum && page->MixModeTips->TxtTicketsAdNum);
    EXPECT_FALSE(page->TileTemplate.empty());
    // One tile per character, and fatal, because the next line takes the last tile. Tiles are
    // numbered from zero: with 10 characters the last would be ChoiceTile9.
    ASSERT_EQ(page->Tiles.size(), Data().AllCharacter.size());
    EXPECT_EQ(page->Tiles.back()->GetSceneObject().Name(), fmt::format("ChoiceTile{}", page->Tiles.size() - 1));
    const std::map<std::string, int> counts = NameCounts();
    for (const std::string& name : TAPPED) {
        const auto found = counts.find(name);
        // Exactly once is required: a missing name leaves nothing to tap, and a second object of
        // the same name would make the tap ambiguous.
        EXPECT_TRUE(found != counts.end() && found->second == 1) << name << " is not there once";
    }
    // These two tie the names to the references, so that the object carrying the name is also the
    // button the page uses.
    EXPECT_EQ(page->CharacterCard->SelectBtn->GetSceneObject().Name(), "CharacterCardSelect");
    EXPECT_EQ(page->BackBtn->GetSceneObject().Name(), "ChoiceBack");
}

TEST_F(SelectSceneTest, TheLobbysPlaceOverlapsNeitherTheGridNorTheCardsItStandsBeside) {
    Open(PlayMode::Cooperation);
    // A further frame runs before the rectangles are read.
    Step();
    engine::SceneObject* place = engine::SceneManager::Get().Find(SelectScene::PLAYER_INFO);
    ASSERT_NE(place, nullptr);
    const Rect panel = RectOf(*place);
    EXPECT_FLOAT_EQ(panel.Size().x, 300.0f);
    EXPECT_FLOAT_EQ(panel.Size().y, 360.0f);
    // The reference screen, with its origin in a corner; testing the panel's two opposite corners
    // is enough to show that all of it is inside.
    const Rect screen{{0.0f, 0.0f}, {1136.0f, 640.0f}};
    EXPECT_TRUE(screen.Contains(panel.min) && screen.Contains(panel.max));
    for (const engine::Ref<UICardBase>& card : {page->CharacterCard, page->WeaponCard, page->RecordCard})
        EXPECT_FALSE(panel.Overlaps(RectOf(card->GetSceneObject()))) << card->Name();
    for (const engine::Ref<UIItemBase>& tile : page->Tiles)
        EXPECT_FALSE(panel.Overlaps(RectOf(tile->GetSceneObject()))) << tile->Name();
}

/// The page in each language, each step and overlay saved for people to look at.
class SelectScreenshotTest : public test::SelectPageTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language is in place before a test body calls Open and builds the page.
    SelectScreenshotTest() { engine::Localizer::SetLanguage(GetParam()); }
    void Shot(const std::string& what) { StepAndScreenshot("select_" + what + "_" + GetParam()); }
};

TEST_P(SelectScreenshotTest, EachStepReadsOnTheReferenceScreen) {
    // This is the 3 in the "1/3" expected at the end: one rewarded ad out of three has been
    // watched by then.
    ClientStaticConfig::Instance().CharacterADNumber = 3;
    Open();
    TapCard(1001);
    Shot("character");
    Press("CharacterCardSelect");
    TapCard(2121);
    Shot("weapon");
    Press("WeaponCardSelect");
    TapCard(5000);
    Shot("difficulty");
    // The first press goes back from difficulty to weapon and the second from weapon to character,
    // where the locked character can be picked.
    Press("ChoiceBack");
    Press("ChoiceBack");
    TapCard(1009);
    Press("CharacterRewardAD");
    Shot("locked");
    // A single press of the reward button counts one ad, which leaves character 1009 still locked.
    EXPECT_EQ(page->LockProgressTxt->GetText(), "1/3");
}

TEST_P(SelectScreenshotTest, TheMixNoticeTheTicketDialogAndTheLoadingOverlayRead) {
    // With this setting the flip brings up the notice. It is changed to -1 before the second flip,
    // after which the choice of characters goes ahead.
    ClientStaticConfig::Instance().OpenMixModeDiff = 2;
    Open();
    Flip("MixToggle");
    Shot("mix_notice");
    Press("OpenMixTipsClose");
    ClientStaticConfig::Instance().OpenMixModeDiff = -1;
    Flip("MixToggle");
    Choose(1001, "CharacterCardSelect");
    Shot("mix_second");
    // The character button is used a second time before any weapon is chosen: in mix mode two
    // characters are picked, 1001 and then 1003.
    Choose(1003, "CharacterCardSelect");
    Choose(2001, "WeaponCardSelect");
    Choose(5000, "DifficultCardSelect");
    Shot("tickets");
    // Entering from the ticket dialog shows the loading overlay at once, so it can be checked
    // without another step.
    Press("MixTipsEnter");
    EXPECT_TRUE(Shown("LoadPage"));
    // Drawn in the frame whose end replaces the page by the run's scene.
    Shot("loading");
}

TEST_P(SelectScreenshotTest, TheLobbyModesLeaveTheirPlaceFree) {
    Open(PlayMode::Cooperation);
    TapCard(1003);
    Press("CharacterCardSelect");
    TapCard(2121);
    Press("WeaponCardSelect");
    // Taken with character and weapon chosen and the difficulty still open.
    Shot("cooperation_ready");
}

// The readable names also avoid the hyphen of "zh-CN", which GoogleTest does not accept in a test
// name.
INSTANTIATE_TEST_SUITE_P(Languages, SelectScreenshotTest, ::testing::Values("en", "zh-CN"),
                         [](const auto& param) { return std::string(param.param) == "en" ? "English" : "Chinese"; });

}  // namespace
