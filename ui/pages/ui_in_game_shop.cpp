/*
 * Runs the shop between two waves: ShowShopPage applies the effects due on entry, sets the reroll
 * price, draws offers and fills the widgets, and StartOff moves on to the next wave. Offers holds
 * what is on sale, while the player's LockedOffers holds what must survive a reroll, so a purchase
 * has to clear both. Clicks on widgets come back through closures to BuyOffer and ToggleOfferLock.
 * The materials event is listened to only from the shop's opening to its end. Separate from all
 * this, card pools sorted by tier are built at first use.
 */
#include "ui/pages/ui_in_game_shop.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include <fmt/format.h>

#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/effects/effect.h"
#include "combat/items/item_service.h"
#include "combat/items/shop_offer.h"
#include "combat/text/game_ui_text.h"
#include "core/audio/audio_manager.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/pause_ad.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/framework/services_port.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/colors.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/cards/ui_weapon_card.h"
#include "ui/hud/ui_elite_container.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ad_buy_ui.h"

namespace {

engine::Ref<UIInGameShop> s_instance;

// Rewarded videos are ad kind 3.
constexpr engine::Vector2 PANEL_CORNER{1.0f, 1.0f};
constexpr engine::Vector2 LANDSCAPE_PANEL_POSITION{-5.0f, -85.0f};
constexpr engine::Vector2 PORTRAIT_PANEL_POSITION{0.0f, 400.0f};

// A null offer or one without a card never matches, so lists with gaps can be searched with this.
bool SameNumber(const std::shared_ptr<ShopOffer>& offer, const CardBase& card) {
    return offer && offer->Card && offer->Card->CardNumber == card.CardNumber;
}

// Takes out every offer with that card number, not just the first.
void RemoveByNumber(std::vector<std::shared_ptr<ShopOffer>>& offers, const CardBase& card) {
    std::erase_if(offers, [&card](const auto& offer) { return SameNumber(offer, card); });
}

bool OwnsCopy(const PlayerRunData& local, const CardBase& card) {
    return std::any_of(local.Weapons.begin(), local.Weapons.end(),
                       [&card](const auto& owned) { return owned && owned->CardNumber == card.CardNumber; });
}

// Grows with the wave: a parameter of 10 at CurrentWave 3 gives 10 * (3 + 1) = 40 materials.
int AdPurchaseMaterials() {
    return ClientStaticConfig::Instance().ShopAssetParameter * (PlayerRunData::CurrentWave + 1);
}

/// Lock button `index`: locks or unlocks the offer its widget shows.
struct ShopOfferClickClosure {
    void operator()() const {
        // Both references are resolved at the click, so a click after the page or the widget is
        // destroyed does nothing.
        UIInGameShop* page = shop.Get();
        UICardBase* shown = widget.Get();
        if (page && shown) page->ToggleOfferLock(*shown, index);
    }

    engine::Ref<UIInGameShop> shop;
    engine::Ref<UICardBase> widget;
    int index = 0;
};

/// The materials purchase: the ads it needs are fixed when the dialog opens.
struct ShopAdPurchaseClosure {
    void OnYes() const {
        Port<ServicesPort>::Get().SendEvent("RewardAD_Buy_Assets", "");
        // The ad's callback gets its own copy, since the dialog may have replaced the closure it
        // was called from by the time the ad ends.
        ShopAdPurchaseClosure reward = *this;
        Port<ServicesPort>::Get().ShowAD(ServicesPort::REWARDED_VIDEO, [reward] {
            if (UIInGameShop* page = reward.shop.Get()) page->OnAdPurchaseRewarded(reward.buy_assets_need_ad);
        });
    }

    engine::Ref<UIInGameShop> shop;
    int buy_assets_need_ad = 1;
};

}  // namespace

UIInGameShop* UIInGameShop::Instance() {
    return FindSceneInstance(s_instance);
}

void UIInGameShop::Awake() {
    Port<CardShopPort>::Attach(*this);
}

void UIInGameShop::Start() {
    engine::SceneObject* content = Content.Get();
    if (content == nullptr) {
        engine::Log::Error("{}: no content to show the shop on", Name());
    } else {
        content->SetActive(false);
        engine::SceneObject* copy = engine::Instantiate(UIEliteContainer, &content->GetTransform());
        // Within the class the plain name UIEliteContainer means the member that names the
        // template; the leading :: picks the type.
        m_eliteContainer = copy ? copy->GetComponentInChildren<::UIEliteContainer>(true) : nullptr;
        if (!m_eliteContainer.Get()) engine::Log::Error("{}: no special-wave strip from {}", Name(), UIEliteContainer);
    }
    if (engine::ui::Button* button = ADButton.Get()) button->onClick.Add(*this, &UIInGameShop::ShowADBuyAssets);
    // Added for the component's whole life, unlike the materials listener, and removed in
    // OnDestroy.
    GameEvents::OnCardChanged.Add(*this, &UIInGameShop::OnCardChanged);
}

void UIInGameShop::OnDestroy() {
    Port<CardShopPort>::Detach(*this);
    GameEvents::OnCardChanged.Remove(*this, &UIInGameShop::OnCardChanged);
    ListenToMaterials(false);
}

void UIInGameShop::ShowShopPage() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) {
        engine::Log::Error("{}: no local player to open the shop for", Name());
        return;
    }
    // Comes before the upgrades, so that they choose only among the weapons the player still has.
    if (local->GetInt("destroy_weapons") > 0) local->RemoveAllWeapons();
    UpgradeRandomWeapons();
    // Raised once, after both weapon steps, so that listeners see the final set.
    GameEvents::RaiseAttributesChanged();
    if (GameManager* match = GameManager::Instance()) match->UnloadAllCacheScene();

    // From here until StartOff a change of materials updates the coin text, the reroll colour and
    // the card prices.
    ListenToMaterials(true);
    if (::UIEliteContainer* elites = m_eliteContainer.Get()) elites->InitShowData();
    // A shop opened with no purchase left used to offer one anyway.
    ShowADButton(PlayerRunData::AdPurchasesLeft > 0);
    if (engine::ui::Text* value = AsstestValue.Get()) value->SetText(fmt::format("X{}", AdPurchaseMaterials()));
    UpdateWeaponCountText();
    // The title names the wave to come, counted from 1: at CurrentWave 3 wave 4 has just ended,
    // and the text is given 5.
    if (engine::ui::Text* wave = WaveText.Get()) wave->SetText(GameUIText::GetShopText(PlayerRunData::CurrentWave + 2));

    // The total remembers how many free rerolls have been credited, so BuyOffer can add just those
    // gained by a purchase.
    FreeRerollsTotal = FreeRerollsLeft = local->GetInt("free_rerolls");
    const int wave = PlayerRunData::CurrentWave + 1;
    // The wave number stands in for the previous price, as this shop has none yet.
    // AdvanceRerollPrice then turns the result into the current price, or keeps it for later while
    // free rerolls remain.
    NextRerollBase = ItemService::NextRerollPrice(wave, wave);
    AdvanceRerollPrice();

    if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
    PlaceAttributesPanel();
    // Set only now, so a missing player above leaves the shop closed to rerolls, purchases and
    // StartOff.
    m_open = true;
    GenerateOffers();
    RenderOffers();
    PauseAd::Play(*this, &ClientStaticConfig::EnableStartShopAD);
}

void UIInGameShop::UpgradeRandomWeapons() {
    // Needs a local player; ShowShopPage has checked for one.
    PlayerRunData& local = *PlayerRunData::GetLocal();
    const auto upgrades = local.GetContainer<EffectList>("upgrade_random_weapon");
    if (!upgrades) return;
    const int maxTier = local.GetInt("max_weapon_tier");
    for (const std::shared_ptr<Effect>& effect : *upgrades) {
        if (!effect) continue;
        // Collected anew for each effect, so a weapon raised by one effect can be raised again by
        // the next, as long as it stays below the highest tier allowed.
        std::vector<std::shared_ptr<WeaponCard>> candidates;
        for (const auto& weapon : local.Weapons) {
            if (weapon && !weapon->HigherLevelCard.expired() && weapon->Level() < maxTier) candidates.push_back(weapon);
        }
        // With nothing left to upgrade, the effect is not lost: its value goes to the stat named
        // by its key.
        if (candidates.empty()) {
            local.AddStat(effect->Key, effect->value);
            continue;
        }
        // The index is valid only if Range leaves out its upper bound. The shared pointer keeps
        // the weapon's card alive after its removal, for the look at its higher tier.
        const std::shared_ptr<WeaponCard> chosen =
            candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        local.RemoveWeapon(chosen);
        local.AddWeapon(chosen->HigherLevelCard.lock(), false);
    }
}

void UIInGameShop::StartOff() {
    if (!m_open) return;
    // Cleared first, so a second press cannot advance the wave twice.
    m_open = false;
    // Must come before EnterLevel, which is to start the wave that CurrentWave now points at.
    PlayerRunData::CurrentWave += 1;
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
    if (::ADBuyUI* dialog = ADBuyUI.Get()) dialog->Hide();
    if (GameManager* match = GameManager::Instance()) {
        match->EnterLevel();
    } else {
        engine::Log::Error("{}: no match to enter wave {} in", Name(), PlayerRunData::CurrentWave + 1);
    }
    if (UIPlayerAttributes* panel = AtrributePage.Get()) panel->ShowPage(false);
    ListenToMaterials(false);
}

void UIInGameShop::PlayBuySound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBuyOnShot(1.0f);
}

void UIInGameShop::RefreshPage() {
    // Brought up to date first, because the check below relies on the stored flag. With every slot
    // locked a reroll would change nothing, so it is refused before any payment.
    RefreshRerollAffordability();
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_open || local == nullptr || !CanAffordReroll || local->LockedOffers.size() >= OFFER_COUNT) return;
    PlayBuySound();
    // Paid before the price moves on, since AdvanceRerollPrice overwrites RerollPrice.
    local->SpendMaterials(RerollPrice);
    AdvanceRerollPrice();
    GenerateOffers();
    RenderOffers();
}

void UIInGameShop::AdvanceRerollPrice() {
    // The free reroll is taken off the count as soon as it is put on the button. With two left,
    // the price becomes 0 and one remains; after the first reroll it is 0 again with none
    // remaining, and after the second the saved base price applies.
    if (FreeRerollsLeft > 0) {
        RerollPrice = 0;
        --FreeRerollsLeft;
    } else {
        RerollPrice = NextRerollBase;
        // The following price is worked out from the one just put on the button, so paid rerolls
        // build on each other.
        NextRerollBase = ItemService::NextRerollPrice(PlayerRunData::CurrentWave + 1, NextRerollBase);
    }
    RefreshRerollAffordability();
}

void UIInGameShop::RefreshRerollAffordability() {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // A price equal to the materials held can still be paid.
    CanAffordReroll = local != nullptr && local->Materials >= RerollPrice;
    if (engine::ui::Text* text = RefreshCoinText.Get()) {
        text->SetColor(CanAffordReroll ? engine::Colors::WHITE : engine::Colors::RED);
    }
}

void UIInGameShop::GenerateOffers() {
    const ItemService* items = ItemService::Instance();
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (items == nullptr || local == nullptr) {
        engine::Log::Error("{}: no item service; the shop offers nothing", Name());
        Offers.clear();
        return;
    }
    // Live waves are few and long: their shops offer what a later regular wave would.
    const bool live = AppState::Instance().IsLive() && PlayerRunData::CurrentWave > 0;
    // At CurrentWave 2 a live run draws as for wave 2 * 5 + 5 = 15, any other run as for wave 3.
    // The first live shop, at CurrentWave 0, still draws as for wave 1.
    const int wave = live ? PlayerRunData::CurrentWave * 5 + 5 : PlayerRunData::CurrentWave + 1;
    if (local->LockedOffers.empty()) {
        // The old offers are passed in as well; the list is replaced only once the call has
        // returned.
        Offers = items->GenerateShopOffers(wave, OFFER_COUNT, Offers, nullptr);
    } else {
        FillAroundLocked(*items, wave);
    }
}

void UIInGameShop::FillAroundLocked(const ItemService& items, int wave) {
    const PlayerRunData& local = *PlayerRunData::GetLocal();
    // Copied before Offers is cleared, because the draw below still needs the previous offers. If
    // there were none, the locked ones take their place.
    std::vector<std::shared_ptr<ShopOffer>> previous = Offers;
    if (previous.empty()) previous = local.LockedOffers;
    Offers.clear();
    // The same offer objects go into Offers, not copies, and BuyOffer can later find them in
    // LockedOffers by pointer. Locked offers take the first slots.
    for (const auto& locked : local.LockedOffers) {
        if (Offers.size() < OFFER_COUNT) Offers.push_back(locked);
    }
    if (Offers.size() >= OFFER_COUNT) return;
    // Only the open slots are drawn: with one offer locked, that is OFFER_COUNT - 1 new ones.
    const int count = OFFER_COUNT - static_cast<int>(Offers.size());
    for (auto& offer : items.GenerateShopOffers(wave, count, previous, &local.LockedOffers))
        Offers.push_back(std::move(offer));
}

void UIInGameShop::RenderOffers() {
    UpdateCoinTexts();
    // Needs a local player; the callers here have checked for one.
    const PlayerRunData& local = *PlayerRunData::GetLocal();
    for (int i = 0; i < OFFER_COUNT; ++i) {
        UIWeaponCard* widget = UICardBases[static_cast<size_t>(i)].Get();
        if (widget == nullptr) continue;
        // Switched off before the check for an offer, so a slot that has become empty does not
        // keep an old lock mark.
        SetLockShown(i, false);
        const size_t slot = static_cast<size_t>(i);
        const bool offered = slot < Offers.size() && Offers[slot] && Offers[slot]->Card;
        if (!offered) {
            // A tier whose pools ran dry leaves its slot empty.
            widget->SetCanvasState(false);
            continue;
        }
        const ShopOffer& offer = *Offers[slot];
        widget->InitCardInfor(offer.Card, BuyCallback());
        widget->SetPrice(offer.Card->CardPrice(), offer.Wave);
        widget->SetCanvasState(true);
        // Compared by card number, since the locked entry may be a different object from the one
        // on sale.
        const bool locked = std::any_of(local.LockedOffers.begin(), local.LockedOffers.end(),
                                        [&offer](const auto& held) { return SameNumber(held, *offer.Card); });
        SetLockShown(i, locked);
        if (engine::ui::Button* lock = CardLockBtns[slot].Get()) {
            // Each draw renders the same buttons again. Without the clear, handlers would pile up,
            // and two of them on one click would lock the offer and unlock it again.
            lock->onClick.Clear();
            lock->onClick.Add(*this, ShopOfferClickClosure{*this, *widget, i});
        }
    }
}

void UIInGameShop::ToggleOfferLock(UICardBase& widget, int index) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr || !widget.Card() || index < 0 || index >= OFFER_COUNT) return;
    // The mark's visibility is the lock's state, so it is read before it is flipped.
    const bool wasLocked = IsLockShown(index);
    SetLockShown(index, !wasLocked);
    if (wasLocked) {
        RemoveByNumber(local->LockedOffers, *widget.Card());
    } else {
        // A new offer object, made from the widget's card and wave, so it is not the one held in
        // Offers.
        local->LockedOffers.push_back(std::make_shared<ShopOffer>(widget.Card(), widget.WaveValue()));
    }
}

bool UIInGameShop::CanBuyOffer(const UICardBase& widget) const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    const std::shared_ptr<CardBase>& card = widget.Card();
    if (local == nullptr || !card || local->GetShopCurrency() < widget.Price()) return false;
    const auto* weapon = dynamic_cast<const WeaponCard*>(card.get());
    if (weapon == nullptr) return true;
    const int maxTier = local->GetInt("max_weapon_tier");
    // With no room for its type, a weapon can only be bought to merge: the player must own the
    // same card, and its higher tier must exist and be within the highest tier allowed.
    if (!local->CanHoldWeaponType(weapon->AttackType)) {
        const std::shared_ptr<WeaponCard> higher = weapon->HigherLevelCard.lock();
        if (!OwnsCopy(*local, *weapon) || !higher || higher->Level() > maxTier) return false;
    }
    const char* excluded = weapon->IsRangedWeapon() ? "no_ranged_weapons" : "no_melee_weapons";
    // Applies to merges as well: a player barred from ranged or melee weapons cannot buy one even
    // with a matching copy.
    if (local->GetInt(excluded) > 0) return false;
    // Both bounds are included: with tiers 1 to 3 allowed, levels 1, 2 and 3 pass and 4 does not.
    return weapon->Level() >= local->GetInt("min_weapon_tier") && weapon->Level() <= maxTier;
}

void UIInGameShop::BuyOffer(UICardBase& widget) {
    if (!m_open || !widget.IsActive() || !CanBuyOffer(widget)) return;
    PlayerRunData& local = *PlayerRunData::GetLocal();
    // Held by value, as the offers that share the card are removed below while it is still needed.
    const std::shared_ptr<CardBase> card = widget.Card();
    // Looked up before the removal from Offers, because the lock clean-up at the end needs the
    // exact offer object.
    const auto shown =
        std::find_if(Offers.begin(), Offers.end(), [&card](const auto& offer) { return offer && offer->Card == card; });
    const std::shared_ptr<ShopOffer> bought = shown != Offers.end() ? *shown : nullptr;
    PlayBuySound();
    RemoveByNumber(Offers, *card);
    local.SpendShopCurrency(widget.Price());

    if (auto weapon = std::dynamic_pointer_cast<WeaponCard>(card)) {
        if (local.CanHoldWeaponType(weapon->AttackType)) {
            local.AddWeapon(weapon, false);
        } else if (OwnsCopy(local, *weapon) && !weapon->HigherLevelCard.expired()) {
            // The copy goes in over the limit for a moment so that the merge has two to take. With
            // six weapons held, the count goes from 6 to 7, to 5 after the two removals, and back
            // to 6 with the higher tier.
            local.AddWeapon(weapon, false);
            OnItemCombineButtonPressed(weapon);
        }
    } else {
        local.AddItem(card);
    }

    // Read after the card was added, since the purchase itself may have raised the stat. Going
    // from a total of 1 to 3 credits two more.
    const int freeRerolls = local.GetInt("free_rerolls");
    const bool moreFreeRerolls = freeRerolls > FreeRerollsTotal;
    if (moreFreeRerolls) {
        FreeRerollsLeft += freeRerolls - FreeRerollsTotal;
        FreeRerollsTotal = freeRerolls;
    }
    // A price of 0 means a free reroll is already on the button, and AdvanceRerollPrice takes
    // another from the count, so two are credited to gain one. From price 0 with none left, the
    // count goes to 2 and then 1, beside the free one on the button. From a paid price, it goes to
    // 1 and then 0, with the button now free.
    if (Offers.empty()) {
        // A cleared shop rerolls for free.
        FreeRerollsLeft += RerollPrice == 0 ? 2 : 1;
        AdvanceRerollPrice();
    } else if (moreFreeRerolls) {
        AdvanceRerollPrice();
    } else {
        RefreshRerollAffordability();
    }
    UpdateCoinTexts();
    if (auto* popup = dynamic_cast<UIWeaponCard*>(&widget)) {
        popup->SetCanvasState(false);
    } else {
        widget.SetActive(false);
    }

    // An offer carried over from the locked list is the same object there and is erased by
    // pointer. One locked since the last draw has its own object, so it is found by card number
    // instead.
    const auto held = std::find(local.LockedOffers.begin(), local.LockedOffers.end(), bought);
    if (bought && held != local.LockedOffers.end()) {
        local.LockedOffers.erase(held);
    } else {
        RemoveByNumber(local.LockedOffers, *card);
    }
    // Run after the purchase is complete, so the remaining cards are filled in again with the
    // player's new state.
    ReloadShopItemsDescriptions();
    GameEvents::RaiseAttributesChanged();
}

void UIInGameShop::OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr || !card) return;
    const std::shared_ptr<WeaponCard> higher = card->HigherLevelCard.lock();
    // Checked before anything is removed, so a failed merge costs the player no weapon.
    if (!higher) {
        engine::Log::Error("{}: {} has no higher tier to merge into", Name(), card->ItemName);
        return;
    }
    // Called twice because a merge uses up two copies of the card.
    local->RemoveWeapon(card);
    local->RemoveWeapon(card);
    local->AddWeapon(higher, false);
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && !CombineSounds.empty()) {
        audio->Play2D(GameUtils::RandomElement(CombineSounds), 0.0f, 0.1f, true);
    }
}

void UIInGameShop::ReloadShopItemsDescriptions() {
    for (const engine::Ref<UIWeaponCard>& ref : UICardBases) {
        // Inactive widgets are passed over, so a refresh does not fill in a card that is not on
        // display.
        if (UIWeaponCard* widget = ref.Get(); widget != nullptr && widget->IsActive()) RefreshCardOffer(*widget);
    }
}

void UIInGameShop::RefreshCardOffer(UICardBase& widget) {
    // Copied rather than referenced, since the widget's own card is set again below. The wave is
    // likewise read before the widget is filled, then handed back with the price.
    const std::shared_ptr<CardBase> card = widget.Card();
    if (!card) return;
    const int wave = widget.WaveValue();
    widget.InitCardInfor(card, BuyCallback());
    widget.SetPrice(card->CardPrice(), wave);
}

std::function<void(UICardBase&)> UIInGameShop::BuyCallback() {
    // Captures a reference instead of the bare pointer, so a widget that outlives the page calls
    // nothing.
    return [shop = engine::Ref<UIInGameShop>(*this)](UICardBase& widget) {
        if (UIInGameShop* page = shop.Get()) page->BuyOffer(widget);
    };
}

void UIInGameShop::OnMaterialsChanged(int count) {
    if (engine::ui::Text* coins = HaveCoinText.Get()) coins->SetText(std::to_string(count));
    // The current price is judged against the new materials, which may turn its text white or red.
    RefreshRerollAffordability();
    for (const engine::Ref<UIWeaponCard>& ref : UICardBases) {
        if (UIWeaponCard* widget = ref.Get(); widget != nullptr && widget->IsActive()) widget->UpdateCardPriceText();
    }
}

void UIInGameShop::OnCardChanged(CardBase& /*card*/, bool /*added*/) {
    UpdateWeaponCountText();
}

void UIInGameShop::UpdateWeaponCountText() {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    engine::ui::Text* text = WeaponNumberText.Get();
    if (local == nullptr || text == nullptr) return;
    // Weapons held come first and the slots second; OnCardChanged and ShowShopPage keep the text
    // current.
    text->SetText(GameUIText::GetWeaponsText(static_cast<int>(local->Weapons.size()), local->GetInt("weapon_slot")));
}

void UIInGameShop::UpdateCoinTexts() {
    if (const PlayerRunData* local = PlayerRunData::GetLocal(); local != nullptr) {
        if (engine::ui::Text* coins = HaveCoinText.Get()) coins->SetText(std::to_string(local->Materials));
    }
    if (engine::ui::Text* reroll = RefreshCoinText.Get()) {
        reroll->SetText(GameUIText::Fill(GameUIText::GetRerollText(), std::to_array({std::to_string(RerollPrice)})));
    }
    // Last, so the colour matches the price just written.
    RefreshRerollAffordability();
}

void UIInGameShop::PlaceAttributesPanel() {
    UIPlayerAttributes* panel = AtrributePage.Get();
    if (panel == nullptr) return;
    auto& rect = engine::ui::RectTransform::Of(panel->GetSceneObject());
    // In portrait only the position is set, and the anchors and pivot stay as they are.
    if (AppState::Instance().IsPortrait) {
        rect.SetAnchoredPosition(PORTRAIT_PANEL_POSITION);
        return;
    }
    // Anchors and pivot share the corner (1, 1), so the landscape position is the offset between
    // the panel's corner and its parent's: -5 across and -85 along the other axis.
    rect.SetAnchors(PANEL_CORNER, PANEL_CORNER);
    rect.SetPivot(PANEL_CORNER);
    rect.SetAnchoredPosition(LANDSCAPE_PANEL_POSITION);
}

bool UIInGameShop::IsLockShown(int index) const {
    if (index < 0 || index >= OFFER_COUNT) return false;
    const engine::ui::CanvasGroup* mark = LockImages[static_cast<size_t>(index)].Get();
    // A missing mark reads as not locked.
    return mark != nullptr && mark->Alpha() > 0.0f;
}

void UIInGameShop::SetLockShown(int index, bool shown) {
    // Does not check the index: callers must keep it within 0 to OFFER_COUNT - 1, as RenderOffers
    // does by its loop and ToggleOfferLock by its test.
    if (engine::ui::CanvasGroup* mark = LockImages[static_cast<size_t>(index)].Get())
        mark->SetAlpha(shown ? 1.0f : 0.0f);
}

void UIInGameShop::ShowADButton(bool shown) {
    if (engine::ui::Button* button = ADButton.Get()) button->GetSceneObject().SetActive(shown);
}

void UIInGameShop::ShowADBuyAssets() {
    if (PlayerRunData::AdPurchasesLeft <= 0) return;
    ::ADBuyUI* dialog = ADBuyUI.Get();
    if (dialog == nullptr) {
        engine::Log::Error("{}: no dialog to buy materials with ads", Name());
        return;
    }
    const ClientStaticConfig& config = ClientStaticConfig::Instance();
    // A configured need of 0 or less used to make the purchase unreachable: one ad is the least it takes.
    const ShopAdPurchaseClosure purchase{*this, std::max(1, config.ShopBuyAssetNeedADCount)};
    if (engine::ui::Text* value = AsstestValue.Get()) value->SetText(fmt::format("X{}", AdPurchaseMaterials()));
    // The closure is copied into the watch callback, so the number of ads shown and the number
    // tested later are the same. The give-up callback is empty, as declining has no effect beyond
    // hiding the dialog.
    dialog->InitADData(purchase.buy_assets_need_ad, PlayerRunData::AdPurchaseAdsWatched, PlayerRunData::AdPurchasesLeft,
                       config.ShopBuyAssetCount, [purchase] { purchase.OnYes(); }, {});
}

void UIInGameShop::OnAdPurchaseRewarded(int adsNeeded) {
    const ClientStaticConfig& config = ClientStaticConfig::Instance();
    PlayerRunData::AdPurchaseAdsWatched += 1;
    // With two ads needed, the first makes the count 1 and only updates the text. The second
    // reaches 2, uses up one purchase, sets the count back to 0 and pays out the materials.
    if (PlayerRunData::AdPurchaseAdsWatched >= adsNeeded) {
        PlayerRunData::AdPurchasesLeft -= 1;
        PlayerRunData::AdPurchaseAdsWatched = 0;
        PlayerRunData* local = PlayerRunData::GetLocal();
        // A configured value of 0 or less buys nothing rather than taking materials away.
        if (const int materials = AdPurchaseMaterials(); local != nullptr && materials > 0)
            local->AddMaterials(materials);
        RefreshRerollAffordability();
        ReloadShopItemsDescriptions();
    }
    ::ADBuyUI* dialog = ADBuyUI.Get();
    if (dialog != nullptr) {
        // Written after the count was reset, so a finished purchase shows 0 ads watched toward the
        // next one.
        dialog->UpdateADText(adsNeeded, PlayerRunData::AdPurchaseAdsWatched, PlayerRunData::AdPurchasesLeft,
                             config.ShopBuyAssetCount);
    }
    // While purchases remain, the dialog stays open for the next ad; after the last one both the
    // button and the dialog go.
    if (PlayerRunData::AdPurchasesLeft > 0) return;
    ShowADButton(false);
    if (dialog != nullptr) dialog->Hide();
}

void UIInGameShop::ListenToMaterials(bool listen) {
    // Makes repeated calls harmless: the handler is never added twice, and OnDestroy can switch it
    // off without knowing whether the shop was open.
    if (listen == m_listeningToMaterials) return;
    m_listeningToMaterials = listen;
    if (listen) {
        GameEvents::OnMaterialsChanged.Add(*this, &UIInGameShop::OnMaterialsChanged);
    } else {
        GameEvents::OnMaterialsChanged.Remove(*this, &UIInGameShop::OnMaterialsChanged);
    }
}

std::shared_ptr<CardBase> UIInGameShop::GetRandomPropWhitLevel(int tier) {
    // The pools are built when both are empty, then kept, so cards removed from them stay out
    // while either still holds a tier.
    if (ItemTierLists.empty() && WeaponTierLists.empty()) BuildTierPools();
    const auto found = ItemTierLists.find(tier);
    // A tier without a pool, or with one that has been emptied, gives null.
    if (found == ItemTierLists.end() || found->second.empty()) return nullptr;
    return GameUtils::RandomElement(found->second);
}

void UIInGameShop::RemoveCardFromPropPool(const CardBase& card) {
    if (ItemTierLists.empty() && WeaponTierLists.empty()) BuildTierPools();
    for (TierLists* lists : {&ItemTierLists, &WeaponTierLists}) {
        const auto found = lists->find(card.Level());
        if (found == lists->end()) continue;
        std::vector<std::shared_ptr<CardBase>>& pool = found->second;
        // Searches from the back and takes one entry from each map. The exact type must match as
        // well as the number, and entries that are not a PropCard are never removed.
        const auto last = std::find_if(pool.rbegin(), pool.rend(), [&card](const auto& entry) {
            return entry && typeid(*entry) == typeid(card) && dynamic_cast<const PropCard*>(entry.get()) != nullptr &&
                   entry->CardNumber == card.CardNumber;
        });
        // Turns the reverse iterator into a forward one for the same element. For a match at index
        // 2, base() alone would point at index 3; stepping on once first gives index 2.
        if (last != pool.rend()) pool.erase(std::next(last).base());
    }
}

void UIInGameShop::BuildTierPools() {
    const GameData* data = GameData::Instance();
    if (data == nullptr) {
        engine::Log::Error("{}: no content to build the tier pools from", Name());
        return;
    }
    for (const auto& weapon : data->AllWeapon) {
        // Cards still locked when the pools are built are left out.
        if (weapon && !weapon->IsLock()) WeaponTierLists[weapon->Level()].push_back(weapon);
    }
    for (const auto& prop : data->AllProp) {
        if (!prop || prop->IsLock()) continue;
        // Props go into both maps and weapons only into the second, so a draw from ItemTierLists
        // never gives a weapon from AllWeapon, and a removal has to look in both.
        ItemTierLists[prop->Level()].push_back(prop);
        WeaponTierLists[prop->Level()].push_back(prop);
    }
}
