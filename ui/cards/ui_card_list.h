#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

class CardBase;
class UICardTip;
class UIItemBase;
class UIWeaponCard;

/// The in-run list of the local player's cards: items (and characters) one tile per card with a count, weapons one
/// tile per copy. Follows the card changes of the run; a sold weapon's tile is hidden and reused by the next one.
class UICardList final : public engine::ui::UIBehaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void OnCardChanged(CardBase& card, bool added);

    /// Template path of a tile; every tile is a fresh copy of it.
    std::string ItemTemplate;
    engine::Ref<engine::SceneObject> PropItemParent;
    engine::Ref<engine::SceneObject> WeaponItemParent;
    /// The pop-up card and its tip page every tile opens when pressed; none leaves the tiles without a pop-up.
    engine::Ref<UIWeaponCard> ItemMenu;
    engine::Ref<UICardTip> CardTipPage;

    std::map<int, engine::Ref<UIItemBase>> PropTiles;
    std::map<int, int> PropCounts;
    std::vector<engine::Ref<UIItemBase>> WeaponTiles;
    /// The weapon shown on each tile in use, in the order the tiles were taken.
    std::vector<std::pair<engine::Ref<UIItemBase>, std::shared_ptr<CardBase>>> m_WeaponItemList;

private:
    /// A fresh tile under `parent`, or null (logged) when the template cannot be built.
    UIItemBase* NewTile(const engine::Ref<engine::SceneObject>& parent) const;
    void AddProp(const std::shared_ptr<CardBase>& card);
    void AddWeapon(const std::shared_ptr<CardBase>& card);
    void RemoveWeapon(const CardBase& card);
};
