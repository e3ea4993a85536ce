#include "ui/pages/ad_buy_ui.h"

#include "core/framework/port.h"
#include "engine/core/log.h"

void ADBuyUI::Awake() {
    Port<ADBuyUIPort>::Attach(*this);
}

void ADBuyUI::OnDestroy() {
    Port<ADBuyUIPort>::Detach(*this);
}

void ADBuyUI::InitADData(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun, std::function<void()> onYes,
                         std::function<void()> onNo) {
    m_shown = true;
    m_onYes = std::move(onYes);
    m_onNo = std::move(onNo);
    UpdateADText(adsNeeded, adsWatched, usesLeft, usesPerRun);
}

void ADBuyUI::UpdateADText(int adsNeeded, int adsWatched, int usesLeft, int usesPerRun) {
    engine::Log::Info("{}: {}/{} ads watched, {}/{} left", Name(), adsWatched, adsNeeded, usesLeft, usesPerRun);
    StopRoutine("Watch");
    StartRoutine("Watch", WatchWhenLeftAlone());
}

engine::Routine ADBuyUI::WatchWhenLeftAlone() {
    // Real time: the offer holds the game at time scale 0.
    co_await engine::WaitForSecondsRealtime{DEFAULT_CHOICE_SECONDS};
    if (m_shown) OnClickYes();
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
