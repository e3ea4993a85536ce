/*
 * Books one watched ad on a card's saved count, unlocks the card at the price and has the menu
 * select the tile again.
 */
#include "ui/menus/prop_unlock_ad_reward.h"

#include "combat/cards/card_base.h"
#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "core/framework/save_manager.h"
#include "ui/menus/ui_prop_lock.h"
#include "ui/menus/ui_prop_lock_item.h"

// The card is taken from the tile now, so the reward still counts when the menu or the tile is
// gone by then.
PropUnlockAdReward::PropUnlockAdReward(UIPropLock& menu, UIPropLockItem& tile)
    : m_menu(menu), m_tile(tile), m_card(tile.GetCardBase()) {}

void PropUnlockAdReward::OnUnlockAdRewarded() {
    if (!m_card) return;
    PrefsStore& prefs = PrefsStore::Instance();
    int count = prefs.GetWeaponOrPropLock(m_card->ItemName) + 1;
    if (count >= ClientStaticConfig::Instance().PropLockPrice) {
        // With a price of 3 and a saved count of 2, this ad unlocks the card and 0 is saved below.
        SaveManager::UpdateLockState(m_card->ItemName, 1);
        count = 0;
    }
    prefs.SetWeaponOrPropLock(m_card->ItemName, count);
    UIPropLock* menu = m_menu.Get();
    UIPropLockItem* tile = m_tile.Get();
    if (menu && tile && menu->SelectedTile() == tile) menu->SetSelect(*tile);
}
