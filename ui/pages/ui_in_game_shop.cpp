#include "ui/pages/ui_in_game_shop.h"

#include "combat/cards/weapon_card.h"
#include "combat/items/item_service.h"
#include "combat/items/shop_offer.h"
#include "core/audio/audio_manager.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/pause_ad.h"
#include "core/framework/scene_instance.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

engine::Ref<UIInGameShop> s_instance;

int OfferWave() {
    // Live waves are few and long: their shops offer what a later regular wave would.
    if (AppState::Instance().IsLive() && PlayerRunData::CurrentWave > 0) {
        return PlayerRunData::CurrentWave * 5 + 5;
    }
    return PlayerRunData::CurrentWave + 1;
}

}  // namespace

UIInGameShop* UIInGameShop::Instance() {
    return FindSceneInstance(s_instance);
}

void UIInGameShop::Update() {
    if (!m_open) {
        m_idleSeconds = 0.0f;
        return;
    }
    m_idleSeconds += engine::Time::deltaTime();
    if (m_idleSeconds < DEFAULT_CHOICE_SECONDS) return;
    m_idleSeconds = 0.0f;
    if (!BuyFirstAffordable()) StartOff();
}

void UIInGameShop::ShowShopPage() {
    if (GameManager* match = GameManager::Instance()) match->UnloadAllCacheScene();
    GameEvents::RaiseAttributesChanged();
    const ItemService* items = ItemService::Instance();
    if (items == nullptr) {
        engine::Log::Error("{}: no item service; the shop offers nothing", Name());
        Offers.clear();
    } else {
        Offers = items->GenerateShopOffers(OfferWave(), OFFER_COUNT, Offers, nullptr);
    }
    m_open = true;
    PauseAd::Play(*this, &ClientStaticConfig::EnableStartShopAD);
}

int UIInGameShop::Price(const ShopOffer& offer) {
    if (!offer.Card) return 0;
    const bool weapon = dynamic_cast<const WeaponCard*>(offer.Card.get()) != nullptr;
    return ItemService::GetPrice(offer.Wave, offer.Card->CardPrice(), true, weapon);
}

bool UIInGameShop::CanBuyOffer(const ShopOffer& offer) const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr || !offer.Card || local->GetShopCurrency() < Price(offer)) return false;
    const auto* weapon = dynamic_cast<const WeaponCard*>(offer.Card.get());
    return weapon == nullptr || local->CanHoldWeaponType(weapon->AttackType);
}

bool UIInGameShop::BuyOffer(size_t index) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_open || index >= Offers.size() || local == nullptr || !CanBuyOffer(*Offers[index])) return false;
    const std::shared_ptr<ShopOffer> offer = Offers[index];
    Offers.erase(Offers.begin() + static_cast<std::ptrdiff_t>(index));
    local->SpendShopCurrency(Price(*offer));
    if (auto weapon = std::dynamic_pointer_cast<WeaponCard>(offer->Card)) {
        local->AddWeapon(weapon, false);
    } else {
        local->AddItem(offer->Card);
    }
    GameEvents::RaiseAttributesChanged();
    return true;
}

bool UIInGameShop::BuyFirstAffordable() {
    for (size_t i = 0; i < Offers.size(); ++i) {
        if (Offers[i] && CanBuyOffer(*Offers[i])) return BuyOffer(i);
    }
    return false;
}

void UIInGameShop::StartOff() {
    if (!m_open) return;
    m_open = false;
    PlayerRunData::CurrentWave += 1;
    if (GameManager* match = GameManager::Instance()) {
        match->EnterLevel();
    } else {
        engine::Log::Error("{}: no match to enter wave {} in", Name(), PlayerRunData::CurrentWave + 1);
    }
}

void UIInGameShop::OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr || !card) return;
    const std::shared_ptr<WeaponCard> higher = card->HigherLevelCard.lock();
    if (!higher) {
        engine::Log::Error("{}: {} has no higher tier to merge into", Name(), card->ItemName);
        return;
    }
    local->RemoveWeapon(card);
    local->RemoveWeapon(card);
    local->AddWeapon(higher, false);
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !CombineSounds.empty()) {
        audio->Play2D(GameUtils::RandomElement(CombineSounds), 0.0f, 0.1f, true);
    }
}
