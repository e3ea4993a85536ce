#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/cards/card_shop_port.h"

class ADBuyUI;
class CardBase;
class ItemService;
class PropCard;
class UICardBase;
class UIEliteContainer;
class UIPlayerAttributes;
class UIWeaponCard;
class WeaponCard;
struct ShopOffer;

namespace engine {
class SceneObject;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

/// The shop between waves: four offers drawn by the item service, bought with materials (or maximum health under
/// "hp_shop"), locked for the next shop, rerolled for a rising price, merged into the next tier on a full weapon
/// bar, extra materials bought by watching ads, and the next wave started. The scene's view binds the buttons;
/// the page decides everything they do.
class UIInGameShop final : public engine::Component, public CardShopPort {
public:
    static constexpr int OFFER_COUNT = 4;
    using TierLists = std::map<int, std::vector<std::shared_ptr<CardBase>>>;

    /// The scene's shop; null outside the run scene.
    static UIInGameShop* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Opens the shop on the offers for the wave just played, then asks for the shop's ad.
    void ShowShopPage();
    /// The next wave: the wave index moves on and the match enters it.
    void StartOff();
    /// Rerolls the offers that are not locked, when the price can be paid and not all four are locked.
    void RefreshPage();
    /// Opens the dialog that buys materials for rewarded ads, while purchases are left.
    void ShowADBuyAssets();
    /// Merges two owned copies of `card` into its next tier, with a merge sound.
    void OnItemCombineButtonPressed(const std::shared_ptr<WeaponCard>& card) override;
    const std::vector<std::string>& SaleSounds() const override { return RecycleSounds; }
    /// The shown offers described and priced again, so that stat changes reach them.
    void ReloadShopItemsDescriptions();

    /// Whether the local player can pay for the widget's offer and hold it.
    bool CanBuyOffer(const UICardBase& widget) const;
    /// Buys the widget's offer when it is shown and can be bought.
    void BuyOffer(UICardBase& widget);
    /// Locks or unlocks the offer in slot `index`.
    void ToggleOfferLock(UICardBase& widget, int index);

    /// The materials purchase's rewarded ad was watched; `adsNeeded` of them buy once.
    void OnAdPurchaseRewarded(int adsNeeded);

    void OnMaterialsChanged(int count);
    void OnCardChanged(CardBase& card, bool added);

    /// A uniformly drawn unlocked item card of `tier`; null when the tier has none.
    std::shared_ptr<CardBase> GetRandomPropWhitLevel(int tier);
    /// The last item card of `card`'s kind and number leaves both tier lists.
    void RemoveCardFromPropPool(const CardBase& card);

    bool IsOpen() const { return m_open; }
    /// Whether offer slot `index` shows its lock mark.
    bool IsLockShown(int index) const;
    /// Whether the materials listener is subscribed (once at most).
    bool IsListeningToMaterials() const { return m_listeningToMaterials; }

    // Scene references, set by the view.
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<::ADBuyUI> ADBuyUI;
    engine::Ref<engine::ui::Button> ADButton;
    engine::Ref<engine::ui::Text> AsstestValue;
    std::array<engine::Ref<UIWeaponCard>, OFFER_COUNT> UICardBases;
    std::array<engine::Ref<engine::ui::Button>, OFFER_COUNT> CardLockBtns;
    std::array<engine::Ref<engine::ui::CanvasGroup>, OFFER_COUNT> LockImages;
    engine::Ref<engine::ui::Text> HaveCoinText;
    engine::Ref<engine::ui::Text> RefreshCoinText;
    engine::Ref<engine::ui::Text> WeaponNumberText;
    engine::Ref<engine::ui::Text> WaveText;
    /// The template of the coming special waves' strip; its copy goes under `Content` when the page starts.
    std::string UIEliteContainer;
    engine::Ref<UIPlayerAttributes> AtrributePage;
    /// Clips (resources paths) of a merge and of selling a card.
    std::vector<std::string> CombineSounds;
    std::vector<std::string> RecycleSounds;

    // Run-time state.
    std::vector<std::shared_ptr<ShopOffer>> Offers;
    int RerollPrice = 0;
    int NextRerollBase = -1;
    int FreeRerollsTotal = 0;
    int FreeRerollsLeft = 0;
    bool CanAffordReroll = false;
    TierLists WeaponTierLists;
    TierLists ItemTierLists;

private:
    static void PlayBuySound();
    void UpgradeRandomWeapons();
    void AdvanceRerollPrice();
    void RefreshRerollAffordability();
    void GenerateOffers();
    void FillAroundLocked(const ItemService& items, int wave);
    void RenderOffers();
    void RefreshCardOffer(UICardBase& widget);
    void UpdateWeaponCountText();
    void UpdateCoinTexts();
    void PlaceAttributesPanel();
    void SetLockShown(int index, bool shown);
    void ShowADButton(bool shown);
    /// What a widget's select button does: buy its offer.
    std::function<void(UICardBase&)> BuyCallback();
    void ListenToMaterials(bool listen);
    void BuildTierPools();

    bool m_open = false;
    bool m_listeningToMaterials = false;
    engine::Ref<::UIEliteContainer> m_eliteContainer;
};
