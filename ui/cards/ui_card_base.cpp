/*
 * Fills one reusable card view, prices its card and sells it. InitCardInfor with a card comes
 * first, since SetPrice and Sell both look at the stored card; the plain text and record variants
 * leave that card as it was. Widget references are checked before use, so a view may lack some of
 * them. The local run data supplies the effect texts, the currency and the weapons held, and it
 * receives the payment of a sale.
 */
#include "ui/cards/ui_card_base.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/items/item_service.h"
#include "combat/text/game_ui_text.h"
#include "core/audio/audio_manager.h"
#include "core/content/game_data.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/render/colors.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/cards/card_shop_port.h"

namespace {

// With "hp_shop" the shop is paid in maximum health at this share of the price.
constexpr float HP_SHOP_PRICE_SHARE = 0.05f;

// Each comma-separated term of `list` translated, joined with `separator`.
std::string TranslateList(std::string_view list, std::string_view separator) {
    // Splits at commas and translates each piece: in "a,b" start goes 0, 2, 4 and the loop ends
    // past size 3. An empty list gives an empty string, but a trailing comma still adds a
    // separator and an empty last term.
    std::string joined;
    if (list.empty()) return joined;
    size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma, find returns npos, which min turns into the end of the list.
        const size_t comma = std::min(list.find(',', start), list.size());
        if (start > 0) joined.append(separator);
        joined.append(engine::Localizer::Translate(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return joined;
}

bool HasType(const CardBase& card, CardType type) {
    return std::find(card.CardTypes.begin(), card.CardTypes.end(), type) != card.CardTypes.end();
}

}  // namespace

void UICardBase::Start() {
    if (engine::ui::Button* button = SelectBtn.Get()) button->onClick.Add(*this, &UICardBase::OnSelectClicked);
}

void UICardBase::InitCardInfor(std::shared_ptr<CardBase> card, SelectCallback callback) {
    m_card = std::move(card);
    m_callback = std::move(callback);
    // The view is reused, so a sale of the card before must not block the sale of this one.
    m_sold = false;
    // The old card and callback are already replaced here, but the widgets and the visibility stay
    // as they were.
    if (!m_card) {
        engine::Log::Warning("{}: no card to show", Name());
        return;
    }
    CardBase& shown = *m_card;
    const GameData* data = GameData::Instance();
    if (engine::ui::Button* button = SelectBtn.Get()) {
        engine::ui::Selectable::ColorBlock colors = button->Colors();
        if (data) colors.normal = data->GetLevelColor(shown.Level());
        button->SetColors(colors);
        button->SetInteractable(!shown.IsLock());
    }
    const std::array<std::string, 2> nameParts{engine::Localizer::Translate(shown.ItemName),
                                               GameUIText::TierNumeral(shown.Level())};
    if (engine::ui::Text* name = ItemName.Get()) name->SetText(GameUIText::Fill("{0} {1}", nameParts));
    if (engine::ui::Text* type = ItemType.Get()) type->SetText(TypeLineOf(shown));
    if (engine::ui::Image* icon = HeadIcon.Get()) icon->SetSprite(shown.Icon());
    ShowView(true);

    const bool ownTier = dynamic_cast<CharacterCard*>(&shown) || dynamic_cast<DifficultyCard*>(&shown);
    // Character and difficulty cards use their level as the colour tier directly; other cards
    // count from 1, so level 1 takes tier 0. This tier colours the name and the mask.
    const int tier = ownTier ? shown.Level() : shown.Level() - 1;
    if (engine::ui::Text* text = InforText.Get()) text->SetText(DescriptionOf(shown));
    if (!data) return;
    if (engine::ui::Text* name = ItemName.Get()) name->SetColor(data->GetLevelTextColor(tier, 1.0f));
    if (engine::ui::Image* mask = MaskImage.Get()) mask->SetColor(data->GetMaskColor(tier));
}

std::string UICardBase::TypeLineOf(const CardBase& card) const {
    std::string line = TranslateList(card.ItemType, ",");
    if (HasType(card, CardType::Astrict)) {
        // The translated line becomes the pattern and the prop's limit its one argument. A card of
        // this type that is no PropCard gets 0.
        const auto* prop = dynamic_cast<const PropCard*>(&card);
        const std::array<std::string, 1> limit{std::to_string(prop ? prop->NumberLimit : 0)};
        line = GameUIText::Fill(line, limit);
    }
    return line;
}

// Difficulty cards are handled first because their text needs no run data. For the others the
// description is empty without a local player, and a weapon lists its stats ahead of its effects.
std::string UICardBase::DescriptionOf(CardBase& card) const {
    if (dynamic_cast<DifficultyCard*>(&card)) return TranslateList(card.PropertyDescribe, "\r\n");
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!local) return {};
    if (auto* weapon = dynamic_cast<WeaponCard*>(&card))
        return weapon->GetStatsText(*local) + card.GetEffectsText(*local);
    return card.GetEffectsText(*local);
}

void UICardBase::InitCardInfor(const std::string& text, int tier) {
    ShowTextOnTier(text, tier);
    ShowView(true);
}

void UICardBase::InitRecordCardInfor(const std::string& text, int tier, int wave, int difficulty) {
    ShowTextOnTier(text, tier);
    if (engine::ui::Text* tip = CardTipContent.Get()) {
        // A negative difficulty means there is no record, and the wave is then ignored. Otherwise
        // the line is the wave text, a dash and the danger text.
        if (difficulty < 0) {
            tip->SetText(GameUIText::GetNoneYetText());
        } else {
            const std::array<std::string, 1> waveArg{std::to_string(wave)};
            tip->SetText(GameUIText::Fill(engine::Localizer::Translate("Txt_GameUI_Wave"), waveArg) + "-" +
                         GameUIText::GetDangerText(difficulty));
        }
    }
    ShowView(true);
}

// The text is set even without game data; only the colours are skipped then.
void UICardBase::ShowTextOnTier(const std::string& text, int tier) {
    if (engine::ui::Text* info = InforText.Get()) info->SetText(text);
    const GameData* data = GameData::Instance();
    if (!data) return;
    if (engine::ui::Image* mask = MaskImage.Get()) mask->SetColor(data->GetMaskColor(tier));
    if (engine::ui::Image* background = BackgroundImage.Get()) background->SetColor(data->GetLevelColor(tier));
}

// Whether the card is a weapon affects the price and is read from the stored card, so the card
// must be set first.
void UICardBase::SetPrice(int cardPrice, int wave) {
    m_waveValue = wave;
    m_price = ItemService::GetPrice(wave, cardPrice, true, dynamic_cast<WeaponCard*>(m_card.get()) != nullptr);
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local && local->GetInt("hp_shop") > 0) {
        // Rounding up keeps a positive price from reaching 0: a price of 30 gives 1.5 and costs 2.
        m_price = static_cast<int>(std::ceil(static_cast<float>(m_price) * HP_SHOP_PRICE_SHARE));
        const ItemService* items = ItemService::Instance();
        engine::ui::Image* icon = CardTipIcon.Get();
        if (items && icon) icon->SetSprite(GameUtils::LoadSprite(items->StatMaxHpSprite, Name()));
    }
    UpdateCardPriceText();
}

// Reads the currency anew on each call, so call it again when the player's funds change. Without
// local run data the price counts as not affordable and turns red.
void UICardBase::UpdateCardPriceText() {
    engine::ui::Text* tip = CardTipContent.Get();
    if (!tip) return;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    const bool affordable = local && local->GetShopCurrency() >= m_price;
    tip->SetColor(affordable ? engine::Colors::WHITE : engine::Colors::RED);
    tip->SetText(std::to_string(m_price));
}

// A weapon is looked up in the run data by card number, so any copy with that number counts. Other
// cards are not looked up: they count as held until this view has sold them.
bool UICardBase::IsCardHeld() const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (!local || !m_card) return false;
    if (!dynamic_cast<const WeaponCard*>(m_card.get())) return !m_sold;
    return std::any_of(local->Weapons.begin(), local->Weapons.end(),
                       [this](const auto& weapon) { return weapon && weapon->CardNumber == m_card->CardNumber; });
}

void UICardBase::Sell() {
    // A second press on a card already sold used to pay again.
    if (!IsCardHeld()) return;
    // IsCardHeld has returned true, so the local run data and the stored card both exist from here
    // on.
    PlayerRunData& local = *PlayerRunData::GetLocal();
    auto weapon = std::dynamic_pointer_cast<WeaponCard>(m_card);
    if (weapon) local.RemoveWeapon(weapon);
    m_sold = true;
    local.AddMaterials(
        ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, m_card->CardPrice(), weapon != nullptr, true));
    const std::vector<std::string>& sounds = Port<CardShopPort>::Get().SaleSounds();
    AudioManager* audio = AudioManager::Instance();
    // The sale is complete at this point; leaving early only skips the sound.
    if (!audio || sounds.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(sounds.size()));
    audio->Play2D(sounds[static_cast<size_t>(pick)], 0.0f, 0.0f, true);
}

void UICardBase::OnFirstChoice(bool chosen) {
    if (engine::ui::Button* button = SelectBtn.Get()) button->SetInteractable(!chosen);
    if (engine::ui::Button* tip = CardTip.Get()) tip->GetSceneObject().SetActive(!chosen);
}

void UICardBase::SetActive(bool active) {
    ShowView(active);
}

// Changes the flag and the object together, so IsActive matches what is shown.
void UICardBase::ShowView(bool show) {
    m_isActive = show;
    GetSceneObject().SetActive(show);
}

void UICardBase::OnSelectClicked() {
    // The view passes itself, so one callback can serve several views and ask each for its Card.
    // Calling an empty std::function would throw, hence the check.
    if (m_callback) m_callback(*this);
}
