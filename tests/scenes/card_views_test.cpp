/*
 * Builds the card, the weapon pop-up and the card list from their templates on one canvas and
 * checks that their texts and tiles stay inside their frames. The constructor gives a local player
 * weapons and items, places the three views and steps twice before anything is measured. The
 * single test runs once per language, because the length of the texts depends on it. It ends by
 * drawing a frame in software and saving it as a picture for a person to look at.
 */
#include "scenes/game_level/card_views.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/cards/weapon_card.h"
#include "core/content/game_data.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_card_list.h"
#include "ui/cards/ui_item_base.h"
#include "ui/cards/ui_weapon_card.h"

namespace {

using engine::Rect;

/// A card, a pop-up and the card list of a local player holding shipped weapons and items, drawn on a software
/// screen of the reference size.
class CardViewsTest : public test::RunSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    CardViewsTest() {
        // The language comes first, so that the texts filled in below are already in it.
        engine::Localizer::SetLanguage(GetParam());
        local = PlayerManager::ins->InitMyPlayer().RunData.get();
        local->InitStats();
        const GameData& data = *GameData::Instance();
        weapon = data.AllWeapon.at(0);
        // Three different weapons and then the first one again make the four weapon tiles the test
        // expects: a second copy gets a tile of its own. The size checks only keep the index in
        // range; with fewer than three weapons or five items in the data the tile counts would not
        // match.
        for (size_t i = 0; i < 3 && i < data.AllWeapon.size(); ++i)
            local->AddWeapon(data.AllWeapon[i], false);
        local->AddWeapon(weapon, false);
        for (size_t i = 0; i < 5 && i < data.AllProp.size(); ++i)
            local->AddItem(data.AllProp[i]);

        // The canvas has to exist before Place() is called, which hangs the views below it.
        canvasObject = &Create("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        card = Place<UICardBase>(CardViews::CARD, {-400, 100});
        card->InitCardInfor(weapon, {});
        card->SetPrice(weapon->CardPrice(), 1);
        popup = Place<UIWeaponCard>(CardViews::POPUP, {-110, 80});
        popup->InitCardInfor(weapon, {});
        popup->SetRecycleText();
        popup->SynthJudge();
        popup->SetCanvasState(true);
        list = Place<UICardList>(CardViews::CARD_LIST, {340, 100});
        Step(2);
    }

    // Instantiates a template under the canvas and returns its T component. The position is
    // relative to the view's anchor, not to a corner of the screen.
    template <class T>
    T* Place(const char* path, engine::Vector2 position) {
        engine::SceneObject* object = engine::Instantiate(path, &canvasObject->GetTransform());
        EXPECT_NE(object, nullptr) << path;
        if (!object) return nullptr;
        engine::ui::RectTransform::Of(*object).SetAnchoredPosition(position);
        return object->GetComponent<T>();
    }

    /// Every shown text below `root` fits its rectangle, and its rectangle lies inside `root`'s.
    static void ExpectTextsFit(engine::SceneObject& root) {
        const Rect outer = engine::ui::RectTransform::Of(root).CanvasRect();
        std::vector<engine::ui::Text*> texts;
        root.GetComponentsInChildren(texts);
        for (engine::ui::Text* text : texts) {
            // A text left empty draws nothing, so the size of its rectangle does not matter.
            if (text->GetText().empty()) continue;
            const Rect rect = text->GetRectTransform().CanvasRect();
            // Half a unit of slack absorbs rounding in the text measurement.
            EXPECT_LE(text->PreferredHeight(), rect.Size().y + 0.5f) << text->Name() << ": " << text->GetText();
            // Wrapped text breaks at the edge of its rectangle and grows downwards, so the height
            // check covers it; only a single line can run out at the side.
            if (!text->Wrap()) {
                EXPECT_LE(text->PreferredWidth(), rect.Size().x + 0.5f) << text->Name();
            }
            // Rectangles are axis-aligned, so two opposite corners inside mean that the whole text
            // box is inside.
            EXPECT_TRUE(outer.Contains(rect.min) && outer.Contains(rect.max)) << text->Name();
        }
    }

    // The raw pointers are borrowed from the player's entry and the scene; only the weapon card is
    // owned jointly here.
    PlayerRunData* local = nullptr;
    std::shared_ptr<WeaponCard> weapon;
    engine::SceneObject* canvasObject = nullptr;
    UICardBase* card = nullptr;
    UIWeaponCard* popup = nullptr;
    UICardList* list = nullptr;
};

TEST_P(CardViewsTest, TheCardThePopupAndTheListReadWellOnTheReferenceScreen) {
    // Stops here if a template lacks its view component, before the pointers are used below.
    ASSERT_TRUE(card && popup && list);
    ExpectTextsFit(card->GetSceneObject());
    ExpectTextsFit(popup->GetSceneObject());
    EXPECT_EQ(list->WeaponTiles.size(), 4u);
    EXPECT_EQ(list->PropTiles.size(), 5u);
    const Rect listRect = engine::ui::RectTransform::Of(list->GetSceneObject()).CanvasRect();
    for (const auto& tile : list->WeaponTiles) {
        const Rect rect = engine::ui::RectTransform::Of(tile->GetSceneObject()).CanvasRect();
        EXPECT_TRUE(listRect.Contains(rect.min) && listRect.Contains(rect.max));
    }

    engine::RenderSystem& render = engine::RenderSystem::Get();
    // The order matters: the backend is set first, the capture is asked for next, and only the
    // frame drawn by Step() fills it. TakeCapture() before that step would have nothing to return.
    render.SetBackend(engine::SdlRenderBackend::CreateSoftware(1136, 640));
    render.CaptureNextFrame();
    Step();
    std::optional<engine::Image> frame = render.TakeCapture();
    ASSERT_TRUE(frame);
    // The language is part of the file name, so the second run does not overwrite the picture of
    // the first.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / (std::string("marrowvale_card_views_") + GetParam() + ".png");
    EXPECT_TRUE(frame->SavePng(file.string())) << file;
}

// GoogleTest accepts only letters, digits and underscores in these names, so the hyphen in "zh-CN"
// rules out using the parameter itself.
INSTANTIATE_TEST_SUITE_P(Languages, CardViewsTest, ::testing::Values("en", "zh-CN"),
                         [](const auto& param) { return std::string(param.param) == "en" ? "English" : "Chinese"; });

}  // namespace
