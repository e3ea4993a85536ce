#include "scenes/game_level/run_hud.h"

#include <string>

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

namespace {

constexpr engine::Vector2 HEALTH_BAR_SIZE{260.0f, 28.0f};
constexpr engine::Vector2 HEALTH_BAR_POSITION{24.0f + HEALTH_BAR_SIZE.x / 2.0f, -24.0f - HEALTH_BAR_SIZE.y / 2.0f};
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
    engine::SceneObject& textObject = frame.CreateChild("HealthValue");
    engine::ui::RectTransform::Of(textObject).Stretch();
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.SetFontSize(20);
    text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    bank.HealthSlider = fill;
    bank.HealthValue = text;
}

PlayerUIInput::UIJoystick& BuildMoveStick(engine::SceneObject& canvas) {
    // The stick catches presses over the lower left of the screen and then jumps to the finger.
    engine::SceneObject& area = Box(canvas, "MoveJoystick", {0.25f, 0.3f}, {}, {STICK_SIZE, STICK_SIZE});
    Panel(area, engine::Color{1.0f, 1.0f, 1.0f, 0.18f}).SetRaycastTarget(true);
    auto& group = area.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    engine::SceneObject& knob = Box(area, "Knob", {0.5f, 0.5f}, {}, {KNOB_SIZE, KNOB_SIZE});
    Panel(knob, engine::Color{1.0f, 1.0f, 1.0f, 0.45f});
    auto& stick = area.AddComponent<PlayerUIInput::UIJoystick>();
    stick.containerRect = engine::ui::RectTransform::Of(area);
    stick.handleRect = engine::ui::RectTransform::Of(knob);
    stick.canvasGroup = group;
    stick.KeyboardDrivesInput = true;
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
    service.UIMoveJoystick = BuildMoveStick(canvasObject);
}
