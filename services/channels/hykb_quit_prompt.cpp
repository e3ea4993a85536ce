#include "services/channels/hykb_quit_prompt.h"

#include "core/audio/button_click_sound.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/channels/hykb_channel_anti_addiction_callback.h"
#include "ui/menus/translated_label.h"

namespace {

constexpr engine::Color DIMMER{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color PANEL{0.1f, 0.09f, 0.13f, 0.97f};
constexpr engine::Color BUTTON{0.3f, 0.6f, 0.38f, 1.0f};
constexpr engine::Color INK{0.96f, 0.94f, 0.9f, 1.0f};
constexpr engine::Color MUTED_INK{0.7f, 0.72f, 0.78f, 1.0f};
constexpr engine::Vector2 PANEL_SIZE{620.0f, 340.0f};
constexpr engine::Vector2 BUTTON_SIZE{220.0f, 60.0f};
constexpr int TITLE_FONT = 30;
constexpr int MESSAGE_FONT = 22;
constexpr int NOTICE_FONT = 18;
constexpr int BUTTON_FONT = 24;

engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                         engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::ui::Text& Label(engine::SceneObject& parent, std::string name, int fontSize, engine::Vector2 position,
                        engine::Vector2 size) {
    auto& text = Box(parent, std::move(name), position, size).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(INK);
    text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

HykbQuitPrompt& HykbQuitPrompt::Ensure() {
    engine::SceneManager& scenes = engine::SceneManager::Get();
    if (HykbQuitPrompt* prompt = scenes.FindObjectOfType<HykbQuitPrompt>(true)) return *prompt;
    return scenes.KeptScene().CreateObject(std::string(NAME)).AddComponent<HykbQuitPrompt>();
}

void HykbQuitPrompt::Update() {
    std::optional<std::string> message = HykbChannelAntiAddictionCallback::TakeQuit();
    if (message && !m_shown) Show(*message);
}

void HykbQuitPrompt::Show(const std::string& message) {
    m_shown = true;
    engine::Log::Info("HykbQuitPrompt: the anti-addiction check ends the game: {}", engine::Log::Excerpt(message));
    engine::SceneObject& root = GetSceneObject();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    // The dimmer takes every touch: nothing beneath can be played while the game is closing.
    engine::SceneObject& dimmer = root.CreateChild("Dialog");
    engine::ui::RectTransform::Of(dimmer).Stretch();
    dimmer.AddComponent<engine::ui::Image>().SetColor(DIMMER);
    engine::SceneObject& panel = Box(dimmer, "Panel", {0.0f, 0.0f}, PANEL_SIZE);
    panel.AddComponent<engine::ui::Image>().SetColor(PANEL);
    engine::ui::Text& title = Label(panel, "Title", TITLE_FONT, {0.0f, 120.0f}, {PANEL_SIZE.x - 40.0f, 50.0f});
    title.SetBold(true);
    TranslatedLabel::Add(title, "Txt_Hykb_QuitTitle");
    Label(panel, "Message", MESSAGE_FONT, {0.0f, 30.0f}, {PANEL_SIZE.x - 60.0f, 110.0f}).SetText(message);
    engine::ui::Text& notice = Label(panel, "Notice", NOTICE_FONT, {0.0f, -45.0f}, {PANEL_SIZE.x - 60.0f, 30.0f});
    notice.SetColor(MUTED_INK);
    TranslatedLabel::Add(notice, "Txt_Hykb_QuitNotice");

    engine::SceneObject& ok = Box(panel, std::string(OK_BUTTON), {0.0f, -110.0f}, BUTTON_SIZE);
    auto& image = ok.AddComponent<engine::ui::Image>();
    image.SetColor(BUTTON);
    auto& button = ok.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(image);
    button.onClick.Add(*this, &HykbQuitPrompt::Quit);
    ok.AddComponent<ButtonClickSound>();
    TranslatedLabel::Add(Label(ok, "Label", BUTTON_FONT, {0.0f, 0.0f}, BUTTON_SIZE), "Txt_Hykb_QuitOk");
    StartRoutine(QuitLater());
}

void HykbQuitPrompt::Quit() {
    engine::Log::Info("HykbQuitPrompt: quitting");
    engine::Application::Current().Quit();
    engine::Engine::Current().RequestQuit();
}

engine::Routine HykbQuitPrompt::QuitLater() {
    // Real seconds: a paused game or an ad over the screen must not hold the quit back.
    co_await engine::WaitForSecondsRealtime{QUIT_DELAY_SECONDS};
    Quit();
}
