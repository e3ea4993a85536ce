/*
 * Shows the ad counts and hands the two buttons' clicks to the callbacks stored by InitADData, so
 * the dialog itself knows neither what is offered nor how an ad is played.
 */
#include "ui/pages/ad_buy_ui.h"

#include <string>

#include "combat/text/game_ui_text.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

bool ADBuyUI::IsShown() const {
    const engine::SceneObject* content = Content.Get();
    return content != nullptr && content->IsActiveSelf();
}

void ADBuyUI::InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                         std::function<void()> onNo) {
    if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
    // Each opening replaces both callbacks. An empty one is allowed: the give-up button then just
    // hides the dialog.
    m_onYes = std::move(onYes);
    m_onNo = std::move(onNo);
    UpdateADText(adsNeeded, adsWatched, usesLeft, usesPerRun);
}

void ADBuyUI::UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) {
    // One ad watched of three needed reads "1/3", so the two values are used in the reverse order
    // of the parameters.
    if (engine::ui::Text* looked = ADLookCount.Get()) {
        looked->SetText(
            GameUIText::Fill("{0}/{1}", std::to_array({std::to_string(adsWatched), std::to_string(adsNeeded)})));
    }
    if (engine::ui::Text* uses = UseCount.Get()) {
        uses->SetText(GameUIText::Fill(GameUIText::UsesLeftFormat,
                                       std::to_array({std::to_string(usesLeft), std::to_string(usesPerRun)})));
    }
}

void ADBuyUI::Hide() {
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
}

void ADBuyUI::OnClickYes() {
    if (m_onYes) m_onYes();
}

void ADBuyUI::OnClickNo() {
    Hide();
    // Moved out first: giving up may open the next offer, which stores new callbacks.
    std::function<void()> onNo = std::move(m_onNo);
    if (onNo) onNo();
}
