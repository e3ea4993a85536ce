/*
 * Turns the main menu's clicks into a chosen play mode, an opened panel or a scene change. Every
 * start button records its mode first; Single then loads the selection scene directly, while the
 * other two start a countdown that Update runs down before loading the same scene. The time left
 * doubles as the matching flag, so no separate state has to be kept in step with it.
 */
#include "ui/menus/menu_ui.h"

#include <string>

#include "combat/text/game_ui_text.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/run/player_manager.h"
#include "core/run/random_names_port.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/local_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/io/localizer.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/menus/menu_settings.h"
#include "ui/menus/menu_type.h"
#include "ui/menus/ui_managers.h"

namespace {

void ShowPanel(const engine::Ref<engine::SceneObject>& panel, const char* role) {
    if (engine::SceneObject* object = panel.Get()) {
        object->SetActive(true);
    } else {
        engine::Log::Error("MenuUI: no {} panel to open", role);
    }
}

}  // namespace

void MenuUI::Start() {
    // Called before the progress text is first filled, so any change it makes to the stored count
    // is already shown.
    Port<ServicesPort>::Get().ApplyDailyLimit(engine::LocalDate::TodayText());
    RefreshADProgress();
    GameEvents::OnRewardAdWatched.Add(*this, &MenuUI::RefreshADProgress);
    PrefsStore& prefs = PrefsStore::Instance();
    // A stored name is kept. The new one is saved before InitMyPlayer runs, so the store is
    // already filled when the player's entry is set up.
    if (prefs.GetPlayerName().empty()) {
        const std::string name = Port<RandomNamesPort>::Get().GetRandomName();
        if (name.empty()) engine::Log::Error("MenuUI: no nickname to give the player; the name stays empty");
        prefs.SetPlayerName(name);
    }
    if (PlayerManager* players = PlayerManager::ins.Get()) {
        players->InitMyPlayer();
    } else {
        engine::Log::Error("MenuUI: there is no PlayerManager; the local player has no entry");
    }
    ShowOpenModes();
}

void MenuUI::Update() {
    if (!IsMatching()) return;
    m_matchingLeft -= engine::Time::deltaTime();
    // Shows elapsed whole seconds, counting up: with a total of 5.0 and 3.2 left, 1.8 is cut to 1.
    // Once the time left reaches zero or less, the check at the top ends further updates, so the
    // load is requested once per countdown.
    ShowMatchingSeconds(static_cast<int>(m_matchingTotal - m_matchingLeft));
    // At zero too: a countdown that lands exactly on it is over, and the next frame finds no time left.
    if (m_matchingLeft <= 0.0f) SceneMgr::Load(SELECT_SCENE);
}

void MenuUI::OnDestroy() {
    GameEvents::OnRewardAdWatched.RemoveAll(*this);
}

void MenuUI::OnClickStartGame() {
    // The mode must be set before the scene loads, since it belongs to the run being prepared
    // there.
    ChooseMode(PlayMode::Single);
    SceneMgr::Load(SELECT_SCENE);
}

void MenuUI::OnClickStartNetWorkGame() {
    ChooseMode(PlayMode::Cooperation);
    StartMatching();
}

void MenuUI::OnClickStartLiveGame() {
    ChooseMode(PlayMode::Live);
    StartMatching();
}

void MenuUI::OnClickOpenSettingsPanel() {
    // The reference stays empty when there is no settings component, so ShowPanel logs the missing
    // panel instead of opening it.
    engine::Ref<engine::SceneObject> panel;
    if (MenuSettings* settings = menuSettings.Get()) panel = settings->GetSceneObject();
    ShowPanel(panel, "settings");
}

void MenuUI::OnClickOpenFeedBackPanel() {
    ShowPanel(Feedback, "feedback");
}

void MenuUI::OnClickOpenRankPanel() {
    ShowPanel(RankPanel, "ranking");
}

void MenuUI::OnClickExitGame() {
    // The application reports its end to its listeners (analytics flush there); the engine then stops its loop.
    engine::Application::Current().Quit();
    engine::Engine::Current().RequestQuit();
}

void MenuUI::OnClickPropLock() {
    UIManagers::LoadUISence(MenuType::PropLock);
}

void MenuUI::OnClickMoreGame() {
    Port<ServicesPort>::Get().EnterLeisureSubject();
}

void MenuUI::RefreshADProgress() {
    engine::ui::Text* text = ADProgress.Get();
    if (!text) return;
    // The count defaults to 0 when nothing is stored; 2 watched against a threshold of 5 reads
    // "2/5".
    const int watched = engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS, 0);
    text->SetText(fmt::format("{0}/{1}", watched, ClientStaticConfig::Instance().PauseADNumber));
}

void MenuUI::ShowOpenModes() {
    const std::vector<int>& open = ClientStaticConfig::Instance().OpenMode;
    // Entry i governs button i, and a value above 0 shows it: {1, 0, 1} shows the first and third
    // and hides the second. Buttons past the end of the list keep their state. Surplus entries are
    // logged once and end the loop, with the earlier buttons already set.
    for (size_t i = 0; i < open.size(); ++i) {
        if (i >= ModeBtns.size()) {
            engine::Log::Error("MenuUI: OpenMode has {} entries but there are only {} mode buttons", open.size(),
                               ModeBtns.size());
            return;
        }
        if (engine::ui::Button* button = ModeBtns[i].Get()) button->GetSceneObject().SetActive(open[i] > 0);
    }
}

void MenuUI::ChooseMode(PlayMode mode) {
    AppState::Instance().ChooseMode(mode);
    Port<ServicesPort>::Get().SendEvent(CLICK_EVENT, GameUtils::EnumName(mode));
}

void MenuUI::StartMatching() {
    // The total is kept beside the time left because the display needs the difference between
    // them. Setting the time left above zero is what makes Update start counting.
    m_matchingTotal = engine::Random::Range(MATCHING_MIN, MATCHING_MAX);
    m_matchingLeft = m_matchingTotal;
    // Hiding the buttons keeps the player from choosing another mode or restarting the countdown
    // while it runs.
    if (engine::SceneObject* buttons = Btns.Get()) buttons->SetActive(false);
    if (engine::ui::Text* text = TxtMatching.Get()) text->GetSceneObject().SetActive(true);
    // Writes the first text at once, so the label does not show old content until the next Update.
    ShowMatchingSeconds(0);
}

void MenuUI::ShowMatchingSeconds(int seconds) {
    engine::ui::Text* text = TxtMatching.Get();
    if (!text) return;
    const std::string args[] = {std::to_string(seconds)};
    text->SetText(GameUIText::Fill(engine::Localizer::Translate(MATCHING_TERM), args));
}
