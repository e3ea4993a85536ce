#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"
#include "engine/ui/selectable.h"

class CardBase;
class UICardTip;
class UIWeaponCard;

namespace engine {
class Sprite;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// The small selectable tile that lists a card in a grid: its icon on the tier's colour. Holding it opens its
/// pop-up card beside it, toward the screen's centre; clicking it runs its actions and opens its tip page.
class UIItemBase final : public engine::ui::Selectable {
public:
    using ItemAction = std::function<void(UIItemBase&)>;

    /// Screen the pop-up's offsets are authored for, in landscape (swapped in portrait).
    static constexpr engine::Vector2 REFERENCE_SCREEN{1136.0f, 640.0f};
    /// Canvas units the pop-up keeps off the tile.
    static constexpr float POPUP_GAP = 30.0f;

    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

    /// Shows `card` on the tile; `action` (may be empty) runs with the tile when it is clicked.
    void ItemInit(std::shared_ptr<CardBase> card, ItemAction action);
    /// An extra action run after the item action on every click.
    void AddClickListener(std::function<void()> action);
    /// The pop-up should stay open: the pointer holds it or the tip page shows.
    bool IsMenuWanted() const;
    /// Where the pop-up's pivot goes, in screen pixels, for a tile whose pivot is at `tile` on a screen of
    /// `screen` pixels, given half the pop-up's size in canvas units.
    static engine::Vector2 PopupPosition(engine::Vector2 tile, engine::Vector2 screen, engine::Vector2 halfPopup,
                                         bool portrait);

    std::shared_ptr<CardBase> propertyBase;
    bool MenuHeld = false;

    engine::Ref<engine::ui::Image> Icon;
    std::shared_ptr<const engine::Sprite> LockSprite;
    engine::Ref<UIWeaponCard> ItemMenu;
    engine::Ref<UICardTip> CardTipPage;
    engine::Ref<engine::ui::Text> CountText;

private:
    engine::Routine ItemMenuPlacementRoutine();
    void PreparePopup(UIWeaponCard& menu);

    ItemAction m_itemAction;
    std::function<void()> m_clickAction;
    engine::Vector2 m_popupSize;
};
