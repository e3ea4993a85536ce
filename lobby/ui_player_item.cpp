/*
 * Fills one lobby seat from a participant's entry and shows whether that seat is ready. Readiness
 * is not stored in a field: the active state of the mark object is the record, written through
 * `ShowReady` and read back by `IsReady`. `Init` clears the mark first, so a `SetReady` made
 * before it is lost.
 */
#include "lobby/ui_player_item.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "combat/cards/character_card.h"
#include "combat/text/game_ui_text.h"
#include "core/run/player_entry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* shown = label.Get()) shown->SetText(std::move(text));
}

}  // namespace

void UIPlayerItem::Init(const PlayerEntry& entry) {
    const CharacterCard* character = entry.Character.get();
    if (character == nullptr) {
        engine::Log::Warning("{}: participant {} has no character to show", Name(), entry.AccountID);
        // Empties the label, so a seat filled again does not keep the last character's name.
        SetText(ItemName, "");
    } else {
        SetText(ItemName, fmt::format(ITEM_NAME_FORMAT, engine::Localizer::Translate(character->ItemName),
                                      GameUIText::TierNumeral(character->Level())));
    }
    if (engine::ui::Image* icon = HeadIcon.Get()) {
        std::shared_ptr<const engine::Sprite> sprite = character ? character->Icon() : nullptr;
        // Without a sprite the image would draw a blank square.
        icon->SetEnabled(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
    ShowReady(false);
    // `Index` is read here, so it must be set before `Init` runs.
    if (Index == 0) {
        SetText(PlayerName, std::string(LOCAL_PLAYER_NAME));
    } else {
        SetText(PlayerName, entry.Name);
        ShowReady(true);
    }
}

void UIPlayerItem::SetReady() {
    ShowReady(true);
}

bool UIPlayerItem::IsReady() const {
    const engine::SceneObject* mark = Ready.Get();
    // A seat with no mark object never counts as ready, and `SetReady` cannot change that.
    return mark != nullptr && mark->IsActiveSelf();
}

void UIPlayerItem::ShowReady(bool shown) {
    if (engine::SceneObject* mark = Ready.Get()) mark->SetActive(shown);
}
