#include "scenes/game_level/run_hud.h"

#include <string>

#include "core/framework/aim_joystick_port.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/run/main_service.h"
#include "core/run/ui_joystick.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/hud/damage_vignette.h"
#include "ui/hud/ui_player_bank.h"
#include "ui/hud/wave_banner.h"

namespace {

constexpr engine::Vector2 HEALTH_BAR_SIZE{260.0f, 28.0f};
constexpr engine::Vector2 HEALTH_BAR_POSITION{24.0f + HEALTH_BAR_SIZE.x / 2.0f, -24.0f - HEALTH_BAR_SIZE.y / 2.0f};
constexpr engine::Vector2 BONUS_GOLD_SIZE{120.0f, 28.0f};
constexpr engine::Vector2 BONUS_GOLD_POSITION{
    HEALTH_BAR_POSITION.x - HEALTH_BAR_SIZE.x / 2.0f + BONUS_GOLD_SIZE.x / 2.0f,
    HEALTH_BAR_POSITION.y - HEALTH_BAR_SIZE.y - 8.0f};
constexpr engine::Vector2 WAVE_LABEL_SIZE{240.0f, 32.0f};
constexpr engine::Vector2 WAVE_NUMBER_POSITION{0.0f, -24.0f - WAVE_LABEL_SIZE.y / 2.0f};
constexpr engine::Vector2 COUNTDOWN_POSITION{0.0f, WAVE_NUMBER_POSITION.y - WAVE_LABEL_SIZE.y};
constexpr engine::Vector2 BANNER_SIZE{600.0f, 80.0f};
constexpr int BANNER_FONT_SIZE = 40;
constexpr float STICK_SIZE = 180.0f;
constexpr float KNOB_SIZE = 70.0f;

engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::ui::Image& Panel(engine::SceneObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& Label(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::ui::RectTransform::Of(object).Stretch();
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(20);
    text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    return text;
}

void BuildVignette(engine::SceneObject& canvas, DamageVignette& vignette) {
    engine::SceneObject& object = canvas.CreateChild("DamageVignette");
    engine::ui::RectTransform::Of(object).Stretch();
    engine::ui::Image& image = Panel(object, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    image.SetSprite(engine::SpriteLibrary::Load("shapes/vignette"));
    image.SetMaterial(engine::ui::ImageMaterial::VIGNETTE);
    vignette.Vignette = image;
}

void BuildHealthBar(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame = Box(canvas, "Health", {0.0f, 1.0f}, HEALTH_BAR_POSITION, HEALTH_BAR_SIZE);
    Panel(frame, engine::Color{0.08f, 0.06f, 0.1f, 0.85f});
    engine::SceneObject& fillObject = frame.CreateChild("HealthSlider");
    engine::ui::RectTransform::Of(fillObject).Stretch();
    engine::ui::Image& fill = Panel(fillObject, engine::Color{0.85f, 0.16f, 0.2f, 1.0f});
    fill.SetType(engine::ui::ImageType::FILLED);
    fill.SetFillMethod(engine::ui::FillMethod::HORIZONTAL);
    fill.SetFillOrigin(engine::ui::FillOrigin::LEFT);
    bank.HealthSlider = fill;
    bank.HealthValue = Label(frame, "HealthValue");
}

// The materials left lying at the wave's end, paid out on later pickups; hidden while there are none.
void BuildBonusGold(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame = Box(canvas, "BonusGold", {0.0f, 1.0f}, BONUS_GOLD_POSITION, BONUS_GOLD_SIZE);
    Panel(frame, engine::Color{0.35f, 0.6f, 0.2f, 0.85f});
    auto& group = frame.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    bank.BonusGoldCanvas = group;
    bank.BonusGoldLabel = Label(frame, "BonusGoldLabel");
}

// The wave number and the seconds left at the top, the wave's banner across the middle.
void BuildWaveTexts(engine::SceneObject& canvas, WaveBanner& banner) {
    engine::SceneObject& round = Box(canvas, "GameRound", {0.5f, 1.0f}, WAVE_NUMBER_POSITION, WAVE_LABEL_SIZE);
    banner.GameRound = Label(round, "GameRoundText");
    engine::SceneObject& countdown = Box(canvas, "CountDownTime", {0.5f, 1.0f}, COUNTDOWN_POSITION, WAVE_LABEL_SIZE);
    banner.CountDownTime = Label(countdown, "CountDownTimeText");
    engine::SceneObject& pass = Box(canvas, "PassLevel", {0.5f, 0.5f}, {}, BANNER_SIZE);
    engine::ui::Text& passText = Label(pass, "PassLevelText");
    passText.SetFontSize(BANNER_FONT_SIZE);
    banner.PassLevel = passText;
}

// A stick catches presses over its part of the screen and then jumps to the finger.
PlayerUIInput::UIJoystick& BuildStick(engine::SceneObject& canvas, std::string name, engine::Vector2 anchor) {
    engine::SceneObject& area = Box(canvas, std::move(name), anchor, {}, {STICK_SIZE, STICK_SIZE});
    Panel(area, engine::Color{1.0f, 1.0f, 1.0f, 0.18f}).SetRaycastTarget(true);
    auto& group = area.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    engine::SceneObject& knob = Box(area, "Knob", {0.5f, 0.5f}, {}, {KNOB_SIZE, KNOB_SIZE});
    Panel(knob, engine::Color{1.0f, 1.0f, 1.0f, 0.45f});
    auto& stick = area.AddComponent<PlayerUIInput::UIJoystick>();
    stick.containerRect = engine::ui::RectTransform::Of(area);
    stick.handleRect = engine::ui::RectTransform::Of(knob);
    stick.canvasGroup = group;
    return stick;
}

}  // namespace

void RunHud::Build(engine::Scene& scene, MainService& service) {
    engine::SceneObject& canvasObject = scene.CreateObject("HUD");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& bank = canvasObject.AddComponent<UIPlayerBank>();
    auto& vignette = canvasObject.AddComponent<DamageVignette>();
    bank.DamageVignette = vignette;
    BuildVignette(canvasObject, vignette);
    BuildHealthBar(canvasObject, bank);
    BuildBonusGold(canvasObject, bank);
    BuildWaveTexts(canvasObject, canvasObject.AddComponent<WaveBanner>());
    PlayerUIInput::UIJoystick& move = BuildStick(canvasObject, "MoveJoystick", {0.25f, 0.3f});
    move.KeyboardDrivesInput = true;
    service.UIMoveJoystick = move;
    PlayerUIInput::UIJoystick& aim = BuildStick(canvasObject, "AimJoystick", {0.75f, 0.3f});
    aim.GetSceneObject().SetActive(AppState::Instance().UseAimJoystick);
    service.UIRotationJoystick = aim;
    Port<AimJoystickPort>::Attach(aim);
}
