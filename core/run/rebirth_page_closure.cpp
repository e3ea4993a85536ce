#include "core/run/rebirth_page_closure.h"

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/players/first_player_controller.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "core/run/share_component.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace {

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
    m_open = true;
    dialog.InitADData(
        rebirth_need_ad, PlayerRunData::RebirthAdsWatched, PlayerRunData::RebirthsLeft,
        ClientStaticConfig::Instance().RebirthCount, [self] { self->OnWatchAd(); }, [self] { self->OnGiveUp(); });
    if (ShareComponent* share = dialog.FindShareButton()) {
        share->Init(PlayerRunData::ShareRebirthCount, [weak = weak_from_this()] {
            if (std::shared_ptr<RebirthPageClosure> offer = weak.lock()) offer->OnShareRebirth();
        });
    }
    return true;
}

void RebirthPageClosure::OnWatchAd() {
    // A second press while the offer's ad is on would be refused and end the offer before the ad could reward.
    if (m_adOn) {
        engine::Log::Info("rebirth offer: its ad is still on; the press waits for it");
        return;
    }
    m_adOn = true;
    ServicesPort& services = Port<ServicesPort>::Get();
    services.SendEvent("RewardAD_Buy_Rebirth", "");
    services.ShowAD(ServicesPort::REWARDED_VIDEO, m_onAdRewarded, [weak = weak_from_this(), rewards = m_rewards] {
        if (std::shared_ptr<RebirthPageClosure> offer = weak.lock()) {
            offer->m_adOn = false;
            offer->OnAdClosed(rewards);
        }
    });
}

void RebirthPageClosure::OnAdClosed(int rewards) {
    if (!m_open || m_rewards != rewards) return;
    engine::Log::Info("rebirth offer: the ad ended without a reward; the offer is given up");
    Port<ADBuyUIPort>::Get().Hide();
    OnGiveUp();
}

void RebirthPageClosure::OnAdRewarded() {
    // A reward that comes after the offer was given up cannot bring back a death that has gone on.
    if (!m_open) {
        engine::Log::Warning("rebirth offer: a reward came after the offer was over; it revives nobody");
        return;
    }
    m_rewards += 1;
    PlayerRunData::RebirthAdsWatched += 1;
    if (PlayerRunData::RebirthAdsWatched < rebirth_need_ad) {
        Port<ADBuyUIPort>::Get().UpdateADText(rebirth_need_ad, PlayerRunData::RebirthAdsWatched,
                                              PlayerRunData::RebirthsLeft, ClientStaticConfig::Instance().RebirthCount);
        return;
    }
    m_open = false;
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

void RebirthPageClosure::OnShareRebirth() {
    MainService* service = m_service.Get();
    FirstPlayerController* player = service ? service->Player() : nullptr;
    if (!m_open || !player || !player->IsDead) {
        engine::Log::Warning("rebirth offer: a share came while nobody waits for a revive; nothing happens");
        return;
    }
    m_open = false;
    engine::Time::setTimeScale(1.0f);
    PlayerRunData::ShareRebirthCount += 1;
    service->StartRoutine("Rebirth", Rebirth(m_service));
}

void RebirthPageClosure::OnGiveUp() {
    // The fallback of a rewardless ad and the dialog's button may both come; the death goes on once.
    if (!m_open) {
        engine::Log::Warning("rebirth offer: given up after the offer was over; nothing happens");
        return;
    }
    m_open = false;
    engine::Time::setTimeScale(1.0f);
    if (m_die) m_die();
}
