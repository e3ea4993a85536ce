/*
 * Keeps rows of tiles in step with the cards the local player owns. Start replays the owned cards
 * through the same handler that later serves the change event. Props stack, with one tile and a
 * count per card number, while each weapon copy has a tile of its own. WeaponTiles holds shown and
 * hidden weapon tiles, and m_WeaponItemList pairs those in use with their cards.
 */
#include "ui/cards/ui_card_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/cards/character_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "ui/cards/ui_card_tip.h"
#include "ui/cards/ui_item_base.h"
#include "ui/cards/ui_weapon_card.h"

namespace {

// The event names the card by reference; the tiles keep the run data's own shared record.
template <class List>
std::shared_ptr<CardBase> FindShared(const List& list, const CardBase& card) {
    // Compares addresses, not card numbers, so another copy of the same card does not match.
    auto it = std::find_if(list.begin(), list.end(), [&card](const auto& owned) { return owned.get() == &card; });
    return it == list.end() ? nullptr : std::shared_ptr<CardBase>(*it);
}

}  // namespace

void UICardList::Start() {
    m_WeaponItemList.clear();
    if (PlayerRunData* local = PlayerRunData::GetLocal()) {
        // Loops over a copy, so a change to the run's list while tiles are built cannot upset the
        // iteration.
        const CardList items = local->Items;
        for (const auto& item : items) {
            if (item) OnCardChanged(*item, true);
        }
        const auto weapons = local->Weapons;
        for (const auto& weapon : weapons) {
            if (weapon) OnCardChanged(*weapon, true);
        }
    }
    GameEvents::OnCardChanged.Add(*this, &UICardList::OnCardChanged);
}

void UICardList::OnDestroy() {
    // Matches the Add in Start, so the event does not call a list that is gone.
    GameEvents::OnCardChanged.Remove(*this, &UICardList::OnCardChanged);
}

void UICardList::OnCardChanged(CardBase& card, bool added) {
    if (!added) {
        // Only weapons react to a removal; prop tiles and their counts stay as they are.
        if (dynamic_cast<WeaponCard*>(&card)) RemoveWeapon(card);
        return;
    }
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!local) return;
    if (dynamic_cast<PropCard*>(&card) || dynamic_cast<CharacterCard*>(&card)) {
        std::shared_ptr<CardBase> shared = FindShared(local->Items, card);
        // The character is held apart from the items, so it is checked separately.
        if (!shared && local->Character.get() == &card) shared = local->Character;
        if (shared) AddProp(shared);
    } else if (dynamic_cast<WeaponCard*>(&card)) {
        if (std::shared_ptr<CardBase> shared = FindShared(local->Weapons, card)) AddWeapon(shared);
    }
}

// Returns null, after logging, when the parent is gone or the copy has no UIItemBase, so callers
// must check. The menu and tip page are set before the caller runs ItemInit.
UIItemBase* UICardList::NewTile(const engine::Ref<engine::SceneObject>& parent) const {
    engine::SceneObject* holder = parent.Get();
    engine::SceneObject* copy = holder ? engine::Instantiate(ItemTemplate, &holder->GetTransform()) : nullptr;
    UIItemBase* tile = copy ? copy->GetComponent<UIItemBase>() : nullptr;
    if (!tile) {
        engine::Log::Error("{}: no tile from template \"{}\" under its parent", Name(), ItemTemplate);
        return nullptr;
    }
    tile->ItemMenu = ItemMenu;
    tile->CardTipPage = CardTipPage;
    return tile;
}

void UICardList::AddProp(const std::shared_ptr<CardBase>& card) {
    auto held = PropTiles.find(card->CardNumber);
    // The first copy shows no count and the second shows "X2". If the tile itself is gone, a new
    // one is made and the count starts again at 1.
    if (held != PropTiles.end() && held->second) {
        const int count = ++PropCounts[card->CardNumber];
        held->second->ItemInit(card, {});
        if (engine::ui::Text* text = held->second->CountText.Get()) text->SetText(fmt::format("X{}", count));
        return;
    }
    UIItemBase* tile = NewTile(PropItemParent);
    if (!tile) return;
    tile->ItemInit(card, {});
    if (engine::ui::Text* text = tile->CountText.Get()) text->SetText({});
    PropTiles[card->CardNumber] = *tile;
    PropCounts[card->CardNumber] = 1;
}

void UICardList::AddWeapon(const std::shared_ptr<CardBase>& card) {
    // Drops references to destroyed tiles first, because the size comparison and the search below
    // rely on live ones.
    std::erase_if(WeaponTiles, [](const engine::Ref<UIItemBase>& tile) { return !tile; });
    UIItemBase* tile = nullptr;
    // As many entries as tiles means none is spare. With three tiles and two entries, the hidden
    // tile is reused instead.
    if (m_WeaponItemList.size() >= WeaponTiles.size()) {
        tile = NewTile(WeaponItemParent);
        if (!tile) return;
        if (engine::ui::Text* text = tile->CountText.Get()) text->SetText({});
        WeaponTiles.emplace_back(*tile);
    } else {
        auto hidden = std::find_if(WeaponTiles.begin(), WeaponTiles.end(), [](const engine::Ref<UIItemBase>& t) {
            return !t->GetSceneObject().IsActiveSelf();
        });
        if (hidden == WeaponTiles.end()) return;
        tile = hidden->Get();
    }
    tile->ItemInit(card, {});
    m_WeaponItemList.emplace_back(*tile, card);
}

// Matches by card number, so among equal copies the first listed one goes. Its tile is hidden, not
// destroyed, which lets AddWeapon use it again.
void UICardList::RemoveWeapon(const CardBase& card) {
    auto entry = std::find_if(m_WeaponItemList.begin(), m_WeaponItemList.end(),
                              [&card](const auto& e) { return e.second && e.second->CardNumber == card.CardNumber; });
    if (entry == m_WeaponItemList.end()) return;
    if (UIItemBase* tile = entry->first.Get()) tile->GetSceneObject().SetActive(false);
    m_WeaponItemList.erase(entry);
}
