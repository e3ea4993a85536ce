/*
 * Lists the weapons and then the props that can be unlocked, one tile each, and shows the chosen
 * one's details and ad count. Init hands each card to InitBaseCard, which takes an existing tile
 * or has MakeTile add one. SetSelect fills the detail view, both for the first tile and for later
 * clicks, and OnClickAd ties the ad's reward to the tile it chose.
 */
#include "ui/menus/ui_prop_lock.h"

#include <fmt/format.h>

#include <string>

#include "combat/cards/card_base.h"
#include "combat/cards/prop_card.h"
#include "core/content/game_data.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/services_port.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/menus/prop_unlock_ad_reward.h"
#include "ui/menus/ui_managers.h"
#include "ui/menus/ui_prop_lock_item.h"

void UIPropLock::Init() {
    // Hidden first, so tiles left over from a longer earlier listing stay out of sight.
    for (const engine::Ref<UIPropLockItem>& tile : m_items) {
        if (UIPropLockItem* item = tile.Get()) item->GetSceneObject().SetActive(false);
    }
    m_listed.clear();
    m_selected.Reset();
    const GameData* data = GameData::Instance();
    if (!data) {
        engine::Log::Error("UIPropLock: there is no GameData; nothing to unlock");
        return;
    }
    int index = 0;
    for (const auto& weapon : data->AllWeapon) {
        // The index moves on only when a card took a tile, so there are no gaps: if the second
        // card is refused, the third one gets tile 1.
        if (InitBaseCard(weapon, index)) ++index;
    }
    for (const auto& prop : data->AllProp) {
        if (InitBaseCard(prop, index)) ++index;
    }
    if (index > 0) {
        if (UIPropLockItem* first = m_items.front().Get()) SetSelect(*first);
    }
}

void UIPropLock::UIResponse_Close() {
    // The pop comes first, so the menu's Cleanup runs before the scene change is asked for.
    UIMenuBase::UIResponse_Close();
    UIManagers::LoadSenceBack();
}

void UIPropLock::OnClickAd() {
    UIPropLockItem* tile = m_selected.Get();
    if (!tile || !tile->GetCardBase()) return;
    // Built at the click from the tile selected then, so choosing another tile while the ad plays
    // does not change what this call was given.
    PropUnlockAdReward reward(*this, *tile);
    Port<ServicesPort>::Get().ShowAD(ServicesPort::REWARDED_VIDEO, [reward]() mutable { reward.OnUnlockAdRewarded(); });
}

void UIPropLock::SetSelect(UIPropLockItem& tile) {
    for (const engine::Ref<UIPropLockItem>& held : m_items) {
        if (UIPropLockItem* item = held.Get()) item->SetSelect(false);
    }
    tile.SetSelect(true);
    m_selected = tile;
    const std::shared_ptr<CardBase>& card = tile.GetCardBase();
    if (!card) return;
    if (UIWeaponCard* view = CardInfor.Get()) view->InitCardInfor(card, {});
    engine::ui::Text* text = TxtLockAd.Get();
    if (!text) return;
    // Three ads counted toward a price of 5 read "(3/5)".
    text->SetText(fmt::format("({0}/{1})", PrefsStore::Instance().GetWeaponOrPropLock(card->ItemName),
                              ClientStaticConfig::Instance().PropLockPrice));
    if (engine::Transform* panel = text->GetTransform().Parent()) panel->GetSceneObject().SetActive(card->IsLock());
}

UIPropLockItem* UIPropLock::SelectedTile() const {
    return m_selected.Get();
}

bool UIPropLock::InitBaseCard(std::shared_ptr<CardBase> card, int index) {
    if (!card || card->IsDefaultLock()) return false;
    if (card->CardNumber == PropCard::MIX_BONUS_CARD || card->CardNumber == PropCard::LIVE_CARD) return false;
    if (m_listed.contains(card->ItemName)) return false;
    // Init never lets the index run ahead of the number of tiles, so a newly made tile lands at
    // exactly this index.
    UIPropLockItem* tile =
        static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)].Get() : MakeTile();
    if (!tile) return false;
    tile->GetSceneObject().SetActive(true);
    tile->Init(*this, card);
    // The key is copied before the pointer is moved, because the map's pair fills its first member
    // first.
    m_listed.emplace(card->ItemName, std::move(card));
    return true;
}

UIPropLockItem* UIPropLock::MakeTile() {
    engine::SceneObject* parent = PropItemParent.Get();
    if (!parent) {
        engine::Log::Error("UIPropLock: no PropItemParent for the tiles");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(ItemTemplate, &parent->GetTransform());
    UIPropLockItem* tile = object ? object->GetComponent<UIPropLockItem>() : nullptr;
    if (!tile) {
        engine::Log::Error("UIPropLock: the template '{}' makes no UIPropLockItem", ItemTemplate);
        // Destroyed, so that a copy without the component does not stay under the parent.
        if (object) engine::Destroy(*object);
        return nullptr;
    }
    // Named before it joins the list, so the numbers start at 0 and match the tile's position.
    tile->GetSceneObject().SetName("PropLockItem" + std::to_string(m_items.size()));
    m_items.emplace_back(tile);
    return tile;
}
