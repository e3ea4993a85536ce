#include "scenes/autoplay/autoplay_player.h"

#include "core/framework/first_scene.h"
#include "core/framework/port.h"
#include "core/framework/privacy_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "scenes/autoplay/autoplay_pilot.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

namespace {

// About half a second at 60 frames a second: long enough to have seen a page.
constexpr int READING_FRAMES = 30;
// A person waits a little longer before retrying what just failed.
constexpr int RETRY_FRAMES = 120;

}  // namespace

void AutoplayPlayer::Install(uint32_t seed) {
    engine::SceneObject& bot = engine::SceneManager::Get().KeptScene().CreateObject("AutoplayPlayer");
    bot.AddComponent<AutoplayPlayer>();
    bot.AddComponent<AutoplayPilot>(seed);
}

void AutoplayPlayer::Update() {
    const engine::SceneManager& scenes = engine::SceneManager::Get();
    if (engine::Scene* active = scenes.GetActiveScene(); active != m_lookedIn.Get()) {
        m_lookedIn = active;
        m_privacy = scenes.FindObjectOfType<PrivacyScene>();
        m_startup = scenes.FindObjectOfType<FirstScene>();
        m_levelUp = scenes.FindObjectOfType<UILevelUP>();
        m_shop = scenes.FindObjectOfType<UIInGameShop>();
        m_rebirthOffer = dynamic_cast<ADBuyUI*>(&Port<ADBuyUIPort>::Get());
        m_finish = scenes.FindObjectOfType<UIGameFinish>();
    }
    // A revive is always worth an ad.
    if (ADBuyUI* offer = m_rebirthOffer.Get(); offer && offer->IsShown()) {
        if (Answer(READING_FRAMES)) Press(offer->Name() + "Watch");
        return;
    }
    if (UILevelUP* page = m_levelUp.Get(); page && page->IsOpen()) {
        if (Answer(READING_FRAMES)) page->ChooseFirst();
        return;
    }
    if (UIInGameShop* shop = m_shop.Get(); shop && shop->IsOpen()) {
        if (Answer(READING_FRAMES)) Press(m_shopper.NextButton(*shop));
        return;
    }
    if (UIGameFinish* finish = m_finish.Get(); finish && finish->IsShown()) {
        if (Answer(READING_FRAMES)) Press("FinishMenu");
        return;
    }
    if (PrivacyScene* privacy = m_privacy.Get(); privacy && privacy->IsWaiting()) {
        if (Answer(READING_FRAMES)) Press("Agree");
        return;
    }
    if (FirstScene* startup = m_startup.Get(); startup && startup->IsWaitingForRetry()) {
        if (Answer(RETRY_FRAMES)) Press("Retry");
        return;
    }
    m_framesOnPage = 0;
}

bool AutoplayPlayer::Answer(int framesToRead) {
    if (++m_framesOnPage < framesToRead) return false;
    m_framesOnPage = 0;
    return true;
}

void AutoplayPlayer::Press(std::string_view button) {
    engine::SceneObject* object = engine::SceneManager::Get().Find(button);
    engine::ui::Button* control = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (control) {
        control->Press();
    } else {
        engine::Log::Error("autoplay: no button {} on the page", button);
    }
}
