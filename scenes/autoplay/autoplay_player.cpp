/*
 * Answers whichever page is open, with at most one press or tap per frame. `Update` tries the
 * pages in a fixed order and returns at the first open one, even while that page is still being
 * read, so pages further down wait their turn. The branches share one frame counter through
 * `Answer`, and a frame with no page to answer sets it back to zero. Most answers go through
 * `Press`, while the menu and the selection page are answered by `AutoplayTap` with names from the
 * chooser.
 */
#include "scenes/autoplay/autoplay_player.h"

#include <algorithm>
#include <memory>
#include <string>

#include "combat/cards/prop_card.h"
#include "core/framework/first_scene.h"
#include "core/framework/port.h"
#include "core/framework/privacy_scene.h"
#include "core/run/player_run_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "scenes/autoplay/autoplay_pilot.h"
#include "scenes/autoplay/autoplay_tap.h"
#include "scenes/game_level/level_up_view.h"
#include "ui/menus/menu_ui.h"
#include "ui/menus/ui_choice_page.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

namespace {

// About half a second at 60 frames a second: long enough to have seen a page.
constexpr int READING_FRAMES = 30;
// A person waits a little longer before retrying what just failed.
constexpr int RETRY_FRAMES = 120;
// A reroll only when what it costs is a small part of the materials at hand.
constexpr int SPARE_REROLL_PRICES = 3;

// A limited item the player holds as often as allowed would be wasted: recycle it instead.
bool CanAdd(const PropCard& item) {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // Without run data, or with a limit of zero or less, the item counts as unlimited.
    if (local == nullptr || item.NumberLimit <= 0) return true;
    // Copies are matched by `CardNumber`, not by pointer. With a limit of 2 and two copies held, 2
    // < 2 is false and the item is recycled.
    const auto held = std::count_if(local->Items.begin(), local->Items.end(),
                                    [&](const auto& card) { return card && card->CardNumber == item.CardNumber; });
    return held < item.NumberLimit;
}

}  // namespace

void AutoplayPlayer::Install(uint32_t seed, std::string menuMode) {
    engine::SceneObject& bot = engine::SceneManager::Get().KeptScene().CreateObject("AutoplayPlayer");
    bot.AddComponent<AutoplayPlayer>(std::move(menuMode));
    bot.AddComponent<AutoplayPilot>(seed);
}

void AutoplayPlayer::Update() {
    // Returns before any counting, so time spent watching does not count as reading the next page.
    if (engine::Time::realtimeSinceStartup() < m_watchingUntil) return;
    const engine::SceneManager& scenes = engine::SceneManager::Get();
    // `m_lookedIn` starts empty, so the first frame with an active scene does the lookup too.
    // Every reference is replaced together; a page the new scenes lack becomes null and its branch
    // below is skipped.
    if (engine::Scene* active = scenes.GetActiveScene(); active != m_lookedIn.Get()) {
        m_lookedIn = active;
        m_privacy = scenes.FindObjectOfType<PrivacyScene>();
        m_startup = scenes.FindObjectOfType<FirstScene>();
        m_levelUp = scenes.FindObjectOfType<UILevelUP>();
        m_shop = scenes.FindObjectOfType<UIInGameShop>();
        // The port may be served by something other than an `ADBuyUI`; the cast then gives null
        // and no offer is answered.
        m_rebirthOffer = dynamic_cast<ADBuyUI*>(&Port<ADBuyUIPort>::Get());
        m_finish = scenes.FindObjectOfType<UIGameFinish>();
        m_choice = scenes.FindObjectOfType<UIChoicePage>();
        m_menu = scenes.FindObjectOfType<MenuUI>();
    }
    // A revive is always worth an ad.
    if (ADBuyUI* offer = m_rebirthOffer.Get(); offer && offer->IsShown()) {
        if (Answer(READING_FRAMES)) Press(offer->Name() + "Watch");
        return;
    }
    if (UILevelUP* page = m_levelUp.Get(); page && page->IsOpen()) {
        if (Answer(READING_FRAMES)) AnswerLevelUp(*page);
        return;
    }
    if (UIInGameShop* shop = m_shop.Get(); shop && shop->IsOpen()) {
        // One button per reading: the shopper is asked again, with the shop as it then is, after
        // another `READING_FRAMES`.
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
    // While matching is under way this branch is passed over, so the selection page below gets its
    // turn even though the menu still exists.
    if (const MenuUI* menu = m_menu.Get(); menu && m_chooser.Chooses() && !menu->IsMatching()) {
        if (Answer(READING_FRAMES)) AutoplayTap::Tap(m_chooser.ModeButton());
        return;
    }
    if (const UIChoicePage* choice = m_choice.Get(); choice && m_chooser.Chooses()) {
        if (Answer(READING_FRAMES)) {
            // An empty name still uses up the reading, so the chooser is asked again only after
            // another full one.
            if (const std::string next = m_chooser.NextOnSelection(*choice); !next.empty()) AutoplayTap::Tap(next);
        }
        return;
    }
    // Gives the next page to open a full reading time.
    m_framesOnPage = 0;
}

void AutoplayPlayer::AnswerLevelUp(const UILevelUP& page) {
    if (const std::shared_ptr<PropCard>& item = page.BoxItem()) {
        // The box item is settled before any level-up choice, and the reroll flag is left as it
        // was.
        Press(CanAdd(*item) ? LevelUpView::TAKE_BUTTON : LevelUpView::RECYCLE_BUTTON);
        return;
    }
    if (!page.IsChoosingLevelUp()) return;
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // At a price of 10 the bot rerolls only with 30 materials or more. The flag makes the next
    // answer take a card instead of rerolling again, and taking the card clears it for the next
    // level.
    if (!m_rerolledLevelUp && page.CanAffordReroll && local != nullptr &&
        local->Materials >= SPARE_REROLL_PRICES * page.RerollPrice) {
        m_rerolledLevelUp = true;
        Press(LevelUpView::REROLL_BUTTON);
        return;
    }
    m_rerolledLevelUp = false;
    Press(std::string(LevelUpView::CARD_BUTTON) + "0");
}

bool AutoplayPlayer::Answer(int framesToRead) {
    // With 30 frames to read, 29 calls return false and the 30th returns true and restarts the
    // count, so repeated presses on one page are also 30 frames apart.
    if (++m_framesOnPage < framesToRead) return false;
    m_framesOnPage = 0;
    return true;
}

void AutoplayPlayer::Press(std::string_view button) {
    engine::SceneObject* object = engine::SceneManager::Get().Find(button);
    engine::ui::Button* control = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (control) {
        engine::Log::Debug("autoplay: presses {}", button);
        control->Press();
        // The wait hangs on the name alone: any button ending in "Watch" starts it, and only if it
        // was found and pressed.
        if (button.ends_with("Watch")) m_watchingUntil = engine::Time::realtimeSinceStartup() + AD_WATCH_SECONDS;
    } else {
        // A missing button changes nothing else; if the page stays open, it is tried again after
        // the next reading.
        engine::Log::Error("autoplay: no button {} on the page", button);
    }
}
