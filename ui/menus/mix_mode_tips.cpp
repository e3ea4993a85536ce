/*
 * Turns rewarded ads into tickets and tickets into started mix runs. Show remembers the page and
 * displays both counts; an ad click leads through the services port's callback to OnMixAdRewarded,
 * while the enter click takes one ticket, hides the dialog and calls GameStart on the remembered
 * page. The counts live in PrefsStore and are read anew on each action, so this component keeps no
 * copy that could go stale.
 */
#include "ui/menus/mix_mode_tips.h"

#include <fmt/format.h>

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/services_port.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "ui/menus/ui_choice_page.h"

namespace {}  // namespace

void MixModeTips::Show(UIChoicePage& page) {
    m_page = page;
    if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
    RefreshTicketTexts();
}

bool MixModeTips::IsShown() const {
    const engine::SceneObject* content = Content.Get();
    return content != nullptr && content->IsActiveSelf();
}

void MixModeTips::OnClickAd() {
    // The reward can arrive after the dialog is gone, so the callback holds a Ref and looks the
    // dialog up again.
    engine::Ref<MixModeTips> self = *this;
    Port<ServicesPort>::Get().ShowAD(ServicesPort::REWARDED_VIDEO, [self] {
        if (MixModeTips* dialog = self.Get()) dialog->OnMixAdRewarded();
    });
}

void MixModeTips::OnMixAdRewarded() {
    PrefsStore& prefs = PrefsStore::Instance();
    const int progress = prefs.GetMixModeAdNum() + 1;
    // With a price of 3 and a stored count of 2, progress is 3: one ticket is added and the count
    // restarts at 0. From a count of 1 only the count moves, to 2.
    if (progress >= ClientStaticConfig::Instance().MixModePrice) {
        prefs.SetMixModeTicket(prefs.GetMixModeTicket() + 1);
        prefs.SetMixModeAdNum(0);
    } else {
        prefs.SetMixModeAdNum(progress);
    }
    RefreshTicketTexts();
}

void MixModeTips::OnClickEnterGame() {
    PrefsStore& prefs = PrefsStore::Instance();
    const int tickets = prefs.GetMixModeTicket();
    if (tickets <= 0) return;
    prefs.SetMixModeTicket(tickets - 1);
    Hide();
    if (UIChoicePage* page = m_page.Get()) page->GameStart();
}

void MixModeTips::OnClickBack() {
    Hide();
}

void MixModeTips::Hide() {
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
}

void MixModeTips::RefreshTicketTexts() {
    const PrefsStore& prefs = PrefsStore::Instance();
    if (engine::ui::Text* tickets = TxtTicketsNum.Get()) tickets->SetText(fmt::format("x{}", prefs.GetMixModeTicket()));
    if (engine::ui::Text* ads = TxtTicketsAdNum.Get())
        ads->SetText(fmt::format("({}/{})", prefs.GetMixModeAdNum(), ClientStaticConfig::Instance().MixModePrice));
}
