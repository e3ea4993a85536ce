/*
 * Binds one card to a tile's images and passes its click to the menu, which answers by calling
 * SetSelect on the tiles.
 */
#include "ui/menus/ui_prop_lock_item.h"

#include "combat/cards/card_base.h"
#include "core/content/game_data.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "ui/menus/ui_prop_lock.h"

void UIPropLockItem::Init(UIPropLock& menu, std::shared_ptr<CardBase> card) {
    m_menu = menu;
    m_card = std::move(card);
    // Without a card the images keep what they showed before.
    if (!m_card) return;
    const GameData* data = GameData::Instance();
    if (engine::ui::Image* bg = Bg.Get(); bg && data) bg->SetColor(data->GetLevelColor(m_card->Level()));
    if (engine::ui::Image* icon = Icon.Get()) icon->SetSprite(m_card->Icon());
    if (engine::SceneObject* mark = UnLock.Get()) mark->SetActive(!m_card->IsLock());
    SetSelect(false);
}

void UIPropLockItem::SetSelect(bool on) {
    if (engine::SceneObject* frame = ImgSelect.Get()) frame->SetActive(on);
    // Only ever switches the mark on: a card unlocked since Init gains it when selected.
    if (engine::SceneObject* mark = UnLock.Get(); mark && on && m_card && !m_card->IsLock()) mark->SetActive(true);
}

void UIPropLockItem::OnClickItem() {
    if (UIPropLock* menu = m_menu.Get()) menu->SetSelect(*this);
}
