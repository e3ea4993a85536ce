/*
 * Runs the pop-up card's selling, merging and set-bonus display. Visibility lives in the canvas
 * group, which SetCanvasState switches and IsShow reads. SetRecycleText and SynthJudge fill the
 * parts that depend on the shown card, so they need it loaded first and do nothing without one.
 * Synth hands the weapon to the shop and, like Sell, closes the pop-up.
 */
#include "ui/cards/ui_weapon_card.h"

#include <algorithm>
#include <array>
#include <utility>

#include "combat/cards/weapon_card.h"
#include "combat/items/item_service.h"
#include "combat/text/game_ui_text.h"
#include "core/framework/port.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/cards/card_shop_port.h"
#include "ui/cards/ui_synergy.h"

namespace {

// How many of the local player's weapons carry each type, in the order the types first appear.
std::vector<std::pair<CardType, int>> CountTypes(const std::vector<std::shared_ptr<WeaponCard>>& weapons) {
    // A list searched linearly keeps first-seen order, which becomes the order of the rows. A
    // weapon with two types followed by one with just the second gives the counts 1 and 2.
    std::vector<std::pair<CardType, int>> counts;
    for (const auto& weapon : weapons) {
        if (!weapon) continue;
        for (CardType type : weapon->CardTypes) {
            auto it = std::find_if(counts.begin(), counts.end(), [type](const auto& c) { return c.first == type; });
            if (it == counts.end()) {
                counts.emplace_back(type, 1);
            } else {
                ++it->second;
            }
        }
    }
    return counts;
}

}  // namespace

void UIWeaponCard::Start() {
    UICardBase::Start();
    if (engine::ui::Button* synth = SynthBtn.Get()) synth->onClick.Add(*this, &UIWeaponCard::Synth);
}

void UIWeaponCard::Sell() {
    UICardBase::Sell();
    SetCanvasState(false);
}

void UIWeaponCard::SetCanvasState(bool show) {
    if (engine::ui::CanvasGroup* group = CardCanvas.Get()) {
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(show);
        group->SetInteractable(show);
    }
    MarkActive(show);
}

bool UIWeaponCard::IsShow() const {
    const engine::ui::CanvasGroup* group = CardCanvas.Get();
    return group && group->Alpha() > 0.0f;
}

void UIWeaponCard::Synth() {
    if (auto weapon = std::dynamic_pointer_cast<WeaponCard>(Card()))
        Port<CardShopPort>::Get().OnItemCombineButtonPressed(weapon);
    SetCanvasState(false);
}

void UIWeaponCard::SetRecycleText() {
    engine::ui::Text* tip = CardTipContent.Get();
    if (!tip || !Card()) return;
    const std::array<std::string, 1> value{
        std::to_string(ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, Card()->CardPrice(), true, true))};
    tip->SetText(GameUIText::Fill(GameUIText::GetRecycleText(), value));
}

void UIWeaponCard::SynthJudge() {
    auto weapon = std::dynamic_pointer_cast<WeaponCard>(Card());
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (!weapon || !local) return;
    if (engine::ui::Button* synth = SynthBtn.Get()) {
        // HigherLevelCard is a weak reference; when it is empty or expired there is nothing to
        // merge into and the button stays hidden.
        const std::shared_ptr<WeaponCard> higher = weapon->HigherLevelCard.lock();
        const auto copies = std::count_if(local->Weapons.begin(), local->Weapons.end(), [&](const auto& owned) {
            return owned && owned->CardNumber == weapon->CardNumber;
        });
        // Owned copies match by CardNumber, the shown one counting if it is owned. A next level of
        // 3 with a max_weapon_tier of 2 hides the button however many copies there are.
        synth->GetSceneObject().SetActive(higher && local->GetInt("max_weapon_tier") >= higher->Level() && copies >= 2);
    }
    // Cleared first, because InitSynergy turns rows on but not off.
    for (const engine::Ref<UISynergy>& row : UISynergies) {
        if (UISynergy* synergy = row.Get()) synergy->GetSceneObject().SetActive(false);
    }
    size_t next = 0;
    // Counts cover all the local player's weapons, while a row appears just for types the shown
    // weapon has.
    for (const auto& [type, count] : CountTypes(local->Weapons)) {
        if (std::find(weapon->CardTypes.begin(), weapon->CardTypes.end(), type) == weapon->CardTypes.end()) continue;
        // A weapon of more classes than there are rows used to write past the last row.
        if (next >= UISynergies.size()) break;
        if (UISynergy* synergy = UISynergies[next].Get()) synergy->InitSynergy(type, count);
        ++next;
    }
}
