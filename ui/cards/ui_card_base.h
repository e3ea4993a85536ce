#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_behaviour.h"

class CardBase;

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// The big card view: name with tier numeral, type line, description, portrait, tier colours, an optional select
/// button and a price, record or recycle line. Re-initialised for every card it shows.
class UICardBase : public engine::ui::UIBehaviour {
public:
    using SelectCallback = std::function<void(UICardBase&)>;

    void Start() override;

    /// Shows `card`; `callback` (may be empty) runs with the view when its select button is clicked.
    virtual void InitCardInfor(std::shared_ptr<CardBase> card, SelectCallback callback);
    /// Shows a plain text on the colours of `tier`.
    virtual void InitCardInfor(const std::string& text, int tier);
    /// A record card: `text` on the colours of `tier`, and the best wave reached at `difficulty` on the tip line
    /// (none yet while `difficulty` is below 0).
    virtual void InitRecordCardInfor(const std::string& text, int tier, int wave, int difficulty);
    /// Recycles the card for the local player: a weapon leaves the run data, its value is paid and a recycle
    /// sound plays. Only while the local run data still holds the card, and a card shown is sold once.
    virtual void Sell();

    /// Prices the card for wave number `wave` (in maximum health when the shop takes it).
    void SetPrice(int cardPrice, int wave);
    /// The price line red while the local player cannot pay it, white otherwise.
    void UpdateCardPriceText();
    /// Chosen: the select button is locked and the tip line hidden; not chosen: the reverse.
    void OnFirstChoice(bool chosen);
    void SetActive(bool active);
    /// The stored select callback with this view; nothing without one.
    void OnSelectClicked();

    const std::shared_ptr<CardBase>& Card() const { return m_card; }
    int Price() const { return m_price; }
    int WaveValue() const { return m_waveValue; }
    bool IsActive() const { return m_isActive; }

    engine::Ref<engine::ui::Text> InforText;
    engine::Ref<engine::ui::Image> BackgroundImage;
    engine::Ref<engine::ui::Image> MaskImage;
    engine::Ref<engine::ui::Image> HeadIcon;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ItemType;
    engine::Ref<engine::ui::Button> SelectBtn;
    engine::Ref<engine::ui::Button> CardTip;
    engine::Ref<engine::ui::Text> CardTipContent;
    engine::Ref<engine::ui::Image> CardTipIcon;

protected:
    /// Whether the local run data still holds the shown card (for a weapon, a copy among its weapons).
    bool IsCardHeld() const;
    /// The plain card colours of `tier` and `text` as the description.
    void ShowTextOnTier(const std::string& text, int tier);
    /// Shows or hides the view's whole object; `IsActive` follows.
    void ShowView(bool show);
    /// For views shown by other means than their object's active flag.
    void MarkActive(bool active) { m_isActive = active; }

private:
    std::string DescriptionOf(CardBase& card) const;
    std::string TypeLineOf(const CardBase& card) const;

    std::shared_ptr<CardBase> m_card;
    SelectCallback m_callback;
    int m_price = 0;
    int m_waveValue = 0;
    bool m_isActive = false;
    bool m_sold = false;
};
