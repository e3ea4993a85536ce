#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "ui/menus/ui_menu_base.h"

class CardBase;
class UIPropLockItem;
class UIWeaponCard;

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The item-unlocking menu: every lockable weapon and item as a tile, the selected one shown in full with the
/// rewarded ads watched toward it; `ClientStaticConfig::PropLockPrice` ads unlock it for good.
class UIPropLock final : public UIMenuBase {
public:
    /// Lists the cards again, reusing the tiles, and selects the first.
    void Init() override;
    /// Pops the menu, then goes back to the scene it was opened from.
    void UIResponse_Close() override;

    /// Asks for a rewarded video toward the selected card.
    void OnClickAd();
    void SetSelect(UIPropLockItem& tile);
    /// Lists `card` as tile `index` unless it is unlocked from the start, never listed or listed by name already.
    bool InitBaseCard(std::shared_ptr<CardBase> card, int index);

    UIPropLockItem* SelectedTile() const;
    /// The tiles made so far, listed ones first; hidden ones are kept for the next listing.
    const std::vector<engine::Ref<UIPropLockItem>>& Tiles() const { return m_items; }

    /// The tile template's resources path.
    std::string ItemTemplate;
    engine::Ref<engine::SceneObject> PropItemParent;
    engine::Ref<UIWeaponCard> CardInfor;
    /// The ad progress; its parent panel holds the ad button.
    engine::Ref<engine::ui::Text> TxtLockAd;

private:
    UIPropLockItem* MakeTile();

    engine::Ref<UIPropLockItem> m_selected;
    std::vector<engine::Ref<UIPropLockItem>> m_items;
    std::map<std::string, std::shared_ptr<CardBase>, std::less<>> m_listed;
};
