/*
 * Turns the state of the selection page into the name of one control to tap. No progress is
 * remembered between calls: each call reads the page's step, tiles and shown card again, so a tap
 * that changed nothing is simply named again. An empty name means there is nothing to tap for now.
 */
#include "scenes/autoplay/autoplay_chooser.h"

#include <fmt/format.h>

#include <optional>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/weapon_card.h"
#include "core/content/game_data.h"
#include "core/run/direct_run_choices.h"
#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/mix_mode_tips.h"
#include "ui/menus/ui_choice_page.h"

namespace {

bool IsShown(const engine::SceneObject* object) {
    return object && object->IsActiveInHierarchy();
}

}  // namespace

std::string AutoplayChooser::ModeButton() const {
    // "Live" gives "ModeLive", while "Endless" gives "ModeSingle" like "Single" does; its
    // difference is made later, by the toggle in step 1.
    if (m_mode == "Cooperation" || m_mode == "Live") return "Mode" + m_mode;
    return "ModeSingle";
}

std::string AutoplayChooser::NextOnSelection(const UIChoicePage& page) const {
    if (IsShown(page.LoadPage.Get())) return {};
    // Asked before the Live check below, so the tips are answered in Live as well.
    if (const MixModeTips* tickets = page.MixModeTips.Get(); tickets && tickets->IsShown()) return "MixTipsEnter";
    const GameData* data = GameData::Instance();
    if (m_mode == "Live" || data == nullptr) return {};
    const DirectRunChoices::StartingPick pick = DirectRunChoices::QuickestStart(*data);
    switch (page.Step) {
        case 0:
            return ChooseCard(page, pick.character.get(), "CharacterCardSelect");
        case 1:
            // The toggle is named only while it is off, since a second tap would switch it off
            // again. The weapon waits until it is on.
            if (const engine::ui::Toggle* endless = page.EndLessToggle.Get();
                m_mode == "Endless" && endless && endless->IsActiveAndEnabled() && !endless->IsOn())
                return "EndLessToggle";
            return ChooseCard(page, pick.weapon.get(), "WeaponCardSelect");
        case 2: {
            if (m_mode == "Cooperation") return {};
            const size_t hardest = static_cast<size_t>(DirectRunChoices::ChooseDifficulty(*data));
            // An index past the list leaves the card null, which matches no tile, so `ChooseCard`
            // falls back to the first unlocked one.
            const CardBase* difficulty =
                hardest < data->AllDifficulty.size() ? data->AllDifficulty[hardest].get() : nullptr;
            return ChooseCard(page, difficulty, "DifficultCardSelect");
        }
        default:
            return {};
    }
}

// Choosing takes two calls: with the wanted card in tile 3 and another card in view, the first
// returns "ChoiceTile3", and once the view shows that card the next returns `selectButton`.
std::string AutoplayChooser::ChooseCard(const UIChoicePage& page, const CardBase* card, const char* selectButton) {
    std::optional<size_t> wanted;
    std::optional<size_t> firstPickable;
    for (size_t j = 0; j < page.Tiles.size(); ++j) {
        const UIItemBase* tile = page.Tiles[j].Get();
        // Skipped tiles still count in `j`, so the number in the returned name is the place in
        // `page.Tiles`, not among the visible tiles.
        if (!tile || !IsShown(&tile->GetSceneObject()) || !tile->propertyBase) continue;
        if (tile->propertyBase.get() == card) wanted = j;
        if (!firstPickable && !tile->propertyBase->IsLock()) firstPickable = j;
    }
    if (!wanted) wanted = firstPickable;
    if (!wanted) return {};
    const UIItemBase& tile = *page.Tiles[*wanted].Get();
    const UICardBase* view = page.CurrentCardView.Get();
    if (view && view->Card() == tile.propertyBase) return selectButton;
    return fmt::format("ChoiceTile{}", *wanted);
}
