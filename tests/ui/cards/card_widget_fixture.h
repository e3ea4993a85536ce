/*
 * Prepares the global state and the widgets that card tests share. The constructor installs the
 * game data and the item service as global instances and then creates the canvas, under which
 * derived fixtures build their objects. The static helpers attach one component each to a new
 * child, and MakePopup combines them into a card whose references are wired by hand.
 */
#pragma once

#include <memory>
#include <string>

#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"
#include "ui/cards/ui_synergy.h"
#include "ui/cards/ui_weapon_card.h"

namespace test {

/// A local player, content with tier colours and an item service, a canvas, and helpers that build bare card
/// widgets (only the parts a test reads).
class CardWidgetTest : public RunTest {
protected:
    // The tiers differ in their red channel alone, so comparing a colour tells which tier it was
    // taken from.
    static constexpr engine::Color TIER_COLORS[] = {
        {0.1f, 0.0f, 0.0f, 1.0f}, {0.2f, 0.0f, 0.0f, 1.0f}, {0.3f, 0.0f, 0.0f, 1.0f}, {0.4f, 0.0f, 0.0f, 1.0f}};

    CardWidgetTest() {
        // The data is filled in completely before SetInstance takes ownership, because the move
        // leaves `data` null.
        auto data = std::make_unique<GameData>();
        data->LevelColors.assign(std::begin(TIER_COLORS), std::end(TIER_COLORS));
        data->LevelTextColors = data->LevelColors;
        data->MaskColors = data->LevelColors;
        GameData::SetInstance(std::move(data));
        ItemService::SetInstance(std::make_unique<ItemService>());
        local->InitStats();
        canvas = &Create("Canvas").AddComponent<engine::ui::Canvas>().GetSceneObject();
    }

    static engine::ui::Text& MakeText(engine::SceneObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<engine::ui::Text>();
    }

    static engine::ui::Button& MakeButton(engine::SceneObject& parent, std::string name) {
        engine::SceneObject& object = parent.CreateChild(std::move(name));
        object.AddComponent<engine::ui::Image>();
        return object.AddComponent<engine::ui::Button>();
    }

    /// A pop-up card with a recycle line, a merge button and `rows` set-bonus rows, shown.
    UIWeaponCard& MakePopup(int rows = 2) {
        engine::SceneObject& object = canvas->CreateChild("Popup");
        // Half of this size, 125 by 165, is what the expected pop-up positions in the tile tests
        // are worked out from.
        engine::ui::RectTransform::Of(object).SetSizeDelta({250, 330});
        auto& card = object.AddComponent<UIWeaponCard>();
        card.CardCanvas = object.AddComponent<engine::ui::CanvasGroup>();
        card.InforText = MakeText(object, "Info");
        card.ItemName = MakeText(object, "Name");
        card.CardTip = MakeButton(object, "Recycle");
        // The price text sits under the recycle button's own object, not directly under the card.
        card.CardTipContent = MakeText(card.CardTip->GetSceneObject(), "Value");
        card.SynthBtn = MakeButton(object, "Merge");
        for (int i = 0; i < rows; ++i) {
            engine::SceneObject& row = object.CreateChild("Row");
            auto& synergy = row.AddComponent<UISynergy>();
            synergy.SynergyName = MakeText(row, "Name");
            synergy.SynergyDescription = MakeText(row, "Description");
            card.UISynergies.emplace_back(synergy);
        }
        // Comes last, once all parts are wired. A test that needs the card hidden at the start
        // calls SetCanvasState(false) afterwards.
        card.SetCanvasState(true);
        return card;
    }

    // Points at an object the fixture does not own through this pointer. It is set in the base
    // constructor, so the constructors of derived fixtures can already build children under it.
    engine::SceneObject* canvas = nullptr;
};

}  // namespace test
