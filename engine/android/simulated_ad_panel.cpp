/*
 * Builds a modal card in the kept scene, counts down on unscaled time and reports to the request's
 * target by message. `Awake` suspends game time and pauses the application, and `OnDestroy` undoes
 * both, so the hold lasts as long as the component. `Update` drives the countdown; the frame that
 * ends it sends the end callback and enables the close button, whose press sends the close
 * callback and destroys the panel.
 */
#include "engine/android/simulated_ad_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/android/android_side.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::android {
namespace {

constexpr Color BACKDROP{0.04f, 0.05f, 0.08f, 0.94f};
constexpr Color CARD{0.16f, 0.18f, 0.24f, 1.0f};
constexpr Color BUTTON{0.36f, 0.62f, 0.45f, 1.0f};
constexpr Color INK{0.96f, 0.94f, 0.9f, 1.0f};
constexpr Color MUTED_INK{0.7f, 0.74f, 0.8f, 1.0f};
constexpr Vector2 CARD_SIZE{680.0f, 380.0f};
constexpr Vector2 BUTTON_SIZE{320.0f, 68.0f};
constexpr int TITLE_FONT = 52;
constexpr int DETAIL_FONT = 24;
constexpr int BUTTON_FONT = 26;

SceneObject& Box(SceneObject& parent, std::string name, Vector2 position, Vector2 size) {
    SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = ui::RectTransform::Of(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

ui::Text& Label(SceneObject& parent, std::string text, int fontSize, Color color, Vector2 position, Vector2 size) {
    auto& label = Box(parent, "Text", position, size).AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(ui::TextAnchor::MIDDLE_CENTER);
    // A label may lie over a button, as the close label does at the button's full size; as a
    // raycast target it could take the press meant for the button.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

SimulatedAdPanel& SimulatedAdPanel::Open(Request request) {
    SceneObject& root = Engine::Current().Scenes().KeptScene().CreateObject("SimulatedAdPanel");
    return root.AddComponent<SimulatedAdPanel>(std::move(request));
}

void SimulatedAdPanel::Awake() {
    Time::suspend();
    Application::Current().SetPaused(true);
    SceneObject& root = GetSceneObject();
    root.AddComponent<ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    // The backdrop takes every touch, so nothing of the game beneath can be pressed while the ad is up.
    SceneObject& backdrop = root.CreateChild("Backdrop");
    ui::RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<ui::Image>().SetColor(BACKDROP);
    SceneObject& card = Box(backdrop, "Card", {0.0f, 0.0f}, CARD_SIZE);
    card.AddComponent<ui::Image>().SetColor(CARD);
    Label(card, "Simulated ad", TITLE_FONT, INK, {0.0f, 110.0f}, {CARD_SIZE.x, 80.0f});
    Label(card, fmt::format("{}\n{}", m_request.javaClass, m_request.format), DETAIL_FONT, MUTED_INK, {0.0f, 20.0f},
          {CARD_SIZE.x, 80.0f});

    SceneObject& closeObject = Box(card, "Close", {0.0f, -110.0f}, BUTTON_SIZE);
    auto& image = closeObject.AddComponent<ui::Image>();
    image.SetColor(BUTTON);
    auto& close = closeObject.AddComponent<ui::Button>();
    close.SetTargetGraphic(image);
    // Stays off until `EndCountdown`, so the close callback cannot go out before the end callback.
    close.SetInteractable(false);
    close.onClick.Add(*this, &SimulatedAdPanel::OnCloseClicked);
    m_close = close;
    m_closeLabel = Label(closeObject, {}, BUTTON_FONT, INK, {0.0f, 0.0f}, BUTTON_SIZE);
    ShowRemaining();
}

void SimulatedAdPanel::OnDestroy() {
    Time::resume();
    // Time that is still suspended after this panel's own resume is held by something else, so the
    // application stays paused.
    if (!Time::isSuspended()) Application::Current().SetPaused(false);
}

void SimulatedAdPanel::Update() {
    // Once the countdown has ended nothing more runs here, which keeps the end callback to a
    // single send.
    if (CountdownEnded()) return;
    // Unscaled, because `Awake` has suspended game time and the countdown must run on regardless.
    // One long frame may overshoot: 0.5 s left less a 2 s frame gives -1.5, which still counts as
    // ended.
    m_remaining -= Time::unscaledDeltaTime();
    if (CountdownEnded()) {
        EndCountdown();
    } else {
        ShowRemaining();
    }
}

void SimulatedAdPanel::Dismiss() {
    // Destroys the root object, and the backdrop, card and button go with it as its children.
    // `OnDestroy` then releases the pause.
    Destroy(GetSceneObject());
}

ui::Button* SimulatedAdPanel::CloseButton() const {
    return m_close.Get();
}

void SimulatedAdPanel::EndCountdown() {
    if (!m_request.endCallback.empty()) AndroidSide::Get().SendMessage(m_request.target, m_request.endCallback, {});
    if (ui::Button* close = m_close.Get()) close->SetInteractable(true);
    if (ui::Text* label = m_closeLabel.Get()) label->SetText("Close");
}

void SimulatedAdPanel::OnCloseClicked() {
    if (!m_request.closeCallback.empty()) {
        // Sent before `Dismiss`, while the panel and its request are still in place.
        AndroidSide::Get().SendMessage(m_request.target, m_request.closeCallback, {});
    }
    Dismiss();
}

void SimulatedAdPanel::ShowRemaining() {
    // Rounds up, so 5.0 shows 5, 4.2 shows 5 and 0.3 shows 1. Zero is never shown, as this runs
    // only while time remains.
    const int seconds = static_cast<int>(std::ceil(m_remaining));
    // Only a rewarded video pays at the end; the other formats just keep the close button back.
    const char* wait = m_request.format == "reward" ? "Reward in {} s" : "Close in {} s";
    // The format string is picked at run time, so `fmt::runtime` is needed to pass it without the
    // compile-time check. Both choices must keep exactly one placeholder.
    if (ui::Text* label = m_closeLabel.Get()) label->SetText(fmt::format(fmt::runtime(wait), seconds));
}

}  // namespace engine::android
