/*
 * Works through a shop visit one button at a time: each call of NextButton looks at the shop
 * afresh and returns the first action that still applies. An open ad dialog comes first, then
 * buying, the ad button, a lock, a reroll, and last the button that leaves. The member flags live
 * between calls and hold the ad, the lock draw and the reroll to one try each, until leaving
 * resets them.
 */
#include "scenes/autoplay/autoplay_shopper.h"

#include "combat/cards/weapon_card.h"
#include "core/run/player_run_data.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

// An empty slot, an inactive widget and one without a card all come back as null, so callers need
// only one test.
const UIWeaponCard* ShownOffer(const UIInGameShop& shop, int index) {
    const UIWeaponCard* widget = shop.UICardBases[static_cast<size_t>(index)].Get();
    return widget != nullptr && widget->IsActive() && widget->Card() ? widget : nullptr;
}

std::string Slot(const char* button, int index) {
    return button + std::to_string(index);
}

}  // namespace

std::string AutoplayShopper::NextButton(const UIInGameShop& shop) {
    if (const ADBuyUI* dialog = shop.ADBuyUI.Get(); dialog != nullptr && dialog->IsShown()) return AnswerAdDialog();
    if (std::string buy = OfferToBuy(shop); !buy.empty()) return buy;
    const engine::ui::Button* adButton = shop.ADButton.Get();
    if (!m_adTried && adButton != nullptr && adButton->GetSceneObject().IsActiveInHierarchy()) {
        m_adTried = true;
        return "ShopAdBuy";
    }
    // Buying was ruled out above, so an offer still shown here is one the bot cannot buy now.
    if (std::string lock = OfferToLock(shop); !lock.empty()) return lock;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // At a price of 10 this needs 20 materials. With every offer locked the reroll is skipped.
    if (!m_rerolled && local != nullptr && shop.CanAffordReroll &&
        local->Materials >= shop.RerollPrice * REROLL_SPARE_FACTOR &&
        local->LockedOffers.size() < UIInGameShop::OFFER_COUNT) {
        m_rerolled = true;
        return "ShopReroll";
    }
    Forget();
    return "ShopStartOff";
}

std::string AutoplayShopper::AnswerAdDialog() {
    // One purchase a shop; an ad that paid nothing is not asked for again.
    const bool progressed = PlayerRunData::AdPurchaseAdsWatched != m_adsWatchedSeen ||
                            PlayerRunData::AdPurchasesLeft != m_purchasesLeftSeen;
    const bool bought = m_purchasesLeftSeen >= 0 && PlayerRunData::AdPurchasesLeft < m_purchasesLeftSeen;
    // On the first call the counts seen are -1, so a count of 0 or more differs and the ad is
    // watched. A later call that finds both counts unchanged, or fewer purchases left, gives up
    // and resets them.
    if (!progressed || bought) {
        m_adsWatchedSeen = m_purchasesLeftSeen = -1;
        return "ShopAdPurchaseGiveUp";
    }
    if (m_purchasesLeftSeen < 0) m_purchasesLeftSeen = PlayerRunData::AdPurchasesLeft;
    m_adsWatchedSeen = PlayerRunData::AdPurchaseAdsWatched;
    return "ShopAdPurchaseWatch";
}

std::string AutoplayShopper::OfferToBuy(const UIInGameShop& shop) {
    for (const bool weapons : {true, false}) {
        for (int i = 0; i < UIInGameShop::OFFER_COUNT; ++i) {
            const UIWeaponCard* offer = ShownOffer(shop, i);
            if (offer == nullptr || (dynamic_cast<const WeaponCard*>(offer->Card().get()) != nullptr) != weapons)
                continue;
            if (shop.CanBuyOffer(*offer)) return Slot("ShopBuy", i);
        }
    }
    return {};
}

std::string AutoplayShopper::OfferToLock(const UIInGameShop& shop) {
    if (m_lockDecided) return {};
    m_lockDecided = true;
    if (!engine::Random::Chance(LOCK_CHANCE)) return {};
    for (int i = 0; i < UIInGameShop::OFFER_COUNT; ++i) {
        if (ShownOffer(shop, i) != nullptr && !shop.IsLockShown(i)) return Slot("ShopLock", i);
    }
    return {};
}

void AutoplayShopper::Forget() {
    *this = AutoplayShopper{};
}
