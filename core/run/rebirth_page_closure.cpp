#include "core/run/rebirth_page_closure.h"

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/players/first_player_controller.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace {

constexpr int REWARDED_VIDEO = 3;

// The dialog is hidden only once the revive's frame is over, so the press that revived cannot reach the arena.
engine::Routine Rebirth(engine::Ref<MainService> service) {
    if (MainService* live = service.Get()) {
        if (FirstPlayerController* player = live->Player()) player->Rebirth();
    }
    co_await engine::WaitForEndOfFrame{};
    Port<ADBuyUIPort>::Get().Hide();
}

}  // namespace

RebirthPageClosure::RebirthPageClosure(MainService& service, std::function<void()> die)
    : m_service(service), m_die(std::move(die)) {}

bool RebirthPageClosure::Open() {
    ADBuyUIPort& dialog = Port<ADBuyUIPort>::Get();
    if (dialog.IsShown() || PlayerRunData::RebirthsLeft <= 0) return false;
    engine::Time::setTimeScale(0.0f);
    rebirth_need_ad = ClientStaticConfig::Instance().RebirthNeedADCount;
    std::shared_ptr<RebirthPageClosure> self = shared_from_this();
    // The ad service may keep the reward past the offer; a weak link lets the offer go when the dialog does.
    m_onAdRewarded = [weak = weak_from_this()] {
        if (std::shared_ptr<RebirthPageClosure> offer = weak.lock()) offer->OnAdRewarded();
    };
    dialog.InitADData(
        rebirth_need_ad, PlayerRunData::RebirthAdsWatched, PlayerRunData::RebirthsLeft,
        ClientStaticConfig::Instance().RebirthCount, [self] { self->OnWatchAd(); }, [self] { self->OnGiveUp(); });
    return true;
}

void RebirthPageClosure::OnWatchAd() {
    ServicesPort& services = Port<ServicesPort>::Get();
    services.SendEvent("RewardAD_Buy_Rebirth", "");
    services.ShowAD(REWARDED_VIDEO, m_onAdRewarded);
}

void RebirthPageClosure::OnAdRewarded() {
    PlayerRunData::RebirthAdsWatched += 1;
    if (PlayerRunData::RebirthAdsWatched < rebirth_need_ad) {
        Port<ADBuyUIPort>::Get().UpdateADText(rebirth_need_ad, PlayerRunData::RebirthAdsWatched,
                                              PlayerRunData::RebirthsLeft, ClientStaticConfig::Instance().RebirthCount);
        return;
    }
    engine::Time::setTimeScale(1.0f);
    PlayerRunData::RebirthsLeft -= 1;
    PlayerRunData::RebirthAdsWatched = 0;
    MainService* service = m_service.Get();
    if (service == nullptr) {
        engine::Log::Error("rebirth offer: the run service is gone; the player cannot be revived");
        return;
    }
    service->StartRoutine("Rebirth", Rebirth(m_service));
}

void RebirthPageClosure::OnGiveUp() {
    engine::Time::setTimeScale(1.0f);
    if (m_die) m_die();
}
