/*
 * Creates the HUD's whole object tree in one pass. The bank, vignette and banner components go
 * onto the canvas object first, and the helpers then create the widgets and store references to
 * them in those components; nothing here refreshes a value afterwards. Siblings are created from
 * back to front, so the vignette and the tint lie under the bars and texts, and the sticks come
 * last. Positions are offsets from an anchor to a box's centre with y up, which makes them
 * negative for what hangs from the top edge.
 */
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
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/views/view_parts.h"
#include "ui/hud/damage_vignette.h"
#include "ui/hud/ui_player_bank.h"
#include "ui/hud/wave_banner.h"

namespace {

constexpr engine::Vector2 HEALTH_BAR_SIZE{260.0f, 28.0f};
// Measured from the canvas's top-left corner to the bar's centre, so half the size is added to
// keep 24 units clear on both sides: x = 24 + 260 / 2 = 154, y = -24 - 28 / 2 = -38.
constexpr engine::Vector2 HEALTH_BAR_POSITION{24.0f + HEALTH_BAR_SIZE.x / 2.0f, -24.0f - HEALTH_BAR_SIZE.y / 2.0f};
constexpr engine::Vector2 LEVEL_BAR_SIZE{HEALTH_BAR_SIZE.x, 22.0f};
// Each row of the left column hangs from the one above by half of both heights plus a gap, here
// -38 - (28 + 22) / 2 - 6 = -69. Resizing the health bar therefore moves all the rows below it.
constexpr engine::Vector2 LEVEL_BAR_POSITION{
    HEALTH_BAR_POSITION.x, HEALTH_BAR_POSITION.y - (HEALTH_BAR_SIZE.y + LEVEL_BAR_SIZE.y) / 2.0f - 6.0f};
constexpr float MATERIAL_ICON_SIZE = 32.0f;
constexpr engine::Vector2 MATERIALS_SIZE{120.0f, MATERIAL_ICON_SIZE};
// Narrower than the bars but flush with their left edge: x = 154 - 130 + 60 = 84, and y = -69 -
// (22 + 32) / 2 - 8 = -104.
constexpr engine::Vector2 MATERIALS_POSITION{
    HEALTH_BAR_POSITION.x - HEALTH_BAR_SIZE.x / 2.0f + MATERIALS_SIZE.x / 2.0f,
    LEVEL_BAR_POSITION.y - (LEVEL_BAR_SIZE.y + MATERIALS_SIZE.y) / 2.0f - 8.0f};
constexpr engine::Vector2 BONUS_GOLD_SIZE{120.0f, 28.0f};
// The last row of the column, on the same left edge: x = 84, y = -104 - (32 + 28) / 2 - 8 = -142.
constexpr engine::Vector2 BONUS_GOLD_POSITION{
    HEALTH_BAR_POSITION.x - HEALTH_BAR_SIZE.x / 2.0f + BONUS_GOLD_SIZE.x / 2.0f,
    MATERIALS_POSITION.y - (MATERIALS_SIZE.y + BONUS_GOLD_SIZE.y) / 2.0f - 8.0f};
constexpr engine::Vector2 WAVE_LABEL_SIZE{240.0f, 32.0f};
constexpr engine::Vector2 WAVE_NUMBER_POSITION{0.0f, -24.0f - WAVE_LABEL_SIZE.y / 2.0f};
// One label height under the wave number, from -40 to -72, so the two boxes touch without
// overlapping.
constexpr engine::Vector2 COUNTDOWN_POSITION{0.0f, WAVE_NUMBER_POSITION.y - WAVE_LABEL_SIZE.y};
constexpr engine::Vector2 BANNER_SIZE{600.0f, 80.0f};
constexpr int BANNER_FONT_SIZE = 40;
constexpr engine::Vector2 LIVE_SLIDER_SIZE{300.0f, 10.0f};
constexpr engine::Vector2 LIVE_SLIDER_POSITION{0.0f, COUNTDOWN_POSITION.y - WAVE_LABEL_SIZE.y};
constexpr float LIVE_DOT_SIZE = 18.0f;
// BuildLiveLevels divides by this less one to spread its dots, so it has to stay at 2 or more.
constexpr int LIVE_WAVES = 3;
constexpr float STICK_SIZE = 180.0f;
constexpr float KNOB_SIZE = 70.0f;

// A dark frame with a fill image over it that shows a share from the left.
engine::ui::Image& FillBar(engine::SceneObject& frame, std::string name, engine::Color color) {
    ViewParts::Panel(frame, engine::Color{0.08f, 0.06f, 0.1f, 0.85f});
    engine::SceneObject& fillObject = frame.CreateChild(std::move(name));
    // The fill's rectangle covers the whole frame and keeps that size; the share shown comes from
    // the image's fill and not from its width.
    engine::ui::RectTransform::Of(fillObject).Stretch();
    engine::ui::Image& fill = ViewParts::Panel(fillObject, color);
    // Type, method and origin work together: only a filled image is cut to a share, and the left
    // origin makes the bar empty from its right end.
    fill.SetType(engine::ui::ImageType::FILLED);
    fill.SetFillMethod(engine::ui::FillMethod::HORIZONTAL);
    fill.SetFillOrigin(engine::ui::FillOrigin::LEFT);
    return fill;
}

void BuildVignette(engine::SceneObject& canvas, DamageVignette& vignette) {
    engine::SceneObject& object = canvas.CreateChild("DamageVignette");
    // Stretched over the canvas, so the effect reaches the screen's edges at any resolution.
    engine::ui::RectTransform::Of(object).Stretch();
    engine::ui::Image& image = ViewParts::Panel(object, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    image.SetSprite(engine::SpriteLibrary::Load("shapes/vignette"));
    image.SetMaterial(engine::ui::ImageMaterial::VIGNETTE);
    vignette.Vignette = image;
}

void BuildHealthBar(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame = ViewParts::Box(canvas, "Health", {0.0f, 1.0f}, HEALTH_BAR_POSITION, HEALTH_BAR_SIZE);
    bank.HealthSlider = FillBar(frame, "HealthSlider", engine::Color{0.85f, 0.16f, 0.2f, 1.0f});
    // Created after the fill, so the numbers are drawn over it.
    bank.HealthValue = ViewParts::Label(frame, "HealthValue");
}

// The experience toward the next level, with the level written over it.
void BuildLevelBar(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame = ViewParts::Box(canvas, "Level", {0.0f, 1.0f}, LEVEL_BAR_POSITION, LEVEL_BAR_SIZE);
    bank.LevelSlider = FillBar(frame, "LevelSlider", engine::Color{0.3f, 0.75f, 0.3f, 1.0f});
    engine::ui::Text& level = ViewParts::Label(frame, "LevelText");
    level.SetFontSize(16);
    ViewParts::Outlined(level);
    bank.LevelText = level;
}

void BuildMaterials(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame = ViewParts::Box(canvas, "Materials", {0.0f, 1.0f}, MATERIALS_POSITION, MATERIALS_SIZE);
    engine::SceneObject& iconObject =
        ViewParts::Box(frame, "MaterialsIcon", {0.0f, 0.5f}, {MATERIAL_ICON_SIZE / 2.0f, 0.0f},
                       {MATERIAL_ICON_SIZE, MATERIAL_ICON_SIZE});
    ViewParts::Panel(iconObject, engine::Color{1.0f, 1.0f, 1.0f, 1.0f})
        .SetSprite(engine::SpriteLibrary::Load("shapes/material"));
    // The text's box begins 6 units right of the icon: its centre is 32 + 6 + 88 / 2 = 82 for a
    // width of 88. With the left alignment below, the number stays beside the icon and grows to
    // the right.
    engine::SceneObject& valueObject =
        ViewParts::Box(frame, "MaterialsValueBox", {0.0f, 0.5f},
                       {MATERIAL_ICON_SIZE + 6.0f + (MATERIALS_SIZE.x - MATERIAL_ICON_SIZE) / 2.0f, 0.0f},
                       {MATERIALS_SIZE.x - MATERIAL_ICON_SIZE, MATERIALS_SIZE.y});
    engine::ui::Text& value = ViewParts::Label(valueObject, "MaterialsValue");
    value.SetFontSize(24);
    value.SetAlignment(engine::ui::TextAnchor::MIDDLE_LEFT);
    ViewParts::Outlined(value);
    bank.MaterialsValue = value;
}

// The materials left lying at the wave's end, paid out on later pickups; hidden while there are none.
void BuildBonusGold(engine::SceneObject& canvas, UIPlayerBank& bank) {
    engine::SceneObject& frame =
        ViewParts::Box(canvas, "BonusGold", {0.0f, 1.0f}, BONUS_GOLD_POSITION, BONUS_GOLD_SIZE);
    ViewParts::Panel(frame, engine::Color{0.35f, 0.6f, 0.2f, 0.85f});
    auto& group = frame.AddComponent<engine::ui::CanvasGroup>();
    // The counter is only for show, so a press on it goes through to what lies beneath.
    group.SetBlocksRaycasts(false);
    // The bank gets the group and not the panel, so one alpha covers the box and its label
    // together.
    bank.BonusGoldCanvas = group;
    bank.BonusGoldLabel = ViewParts::Label(frame, "BonusGoldLabel");
}

// The wave number and the seconds left at the top, the wave's banner across the middle.
void BuildWaveTexts(engine::SceneObject& canvas, WaveBanner& banner) {
    engine::SceneObject& round =
        ViewParts::Box(canvas, "GameRound", {0.5f, 1.0f}, WAVE_NUMBER_POSITION, WAVE_LABEL_SIZE);
    banner.GameRound = ViewParts::Label(round, "GameRoundText");
    engine::SceneObject& countdown =
        ViewParts::Box(canvas, "CountDownTime", {0.5f, 1.0f}, COUNTDOWN_POSITION, WAVE_LABEL_SIZE);
    banner.CountDownTime = ViewParts::Label(countdown, "CountDownTimeText");
    // Anchored to the canvas's centre with no offset, unlike the two labels above, which hang from
    // the top edge.
    engine::SceneObject& pass = ViewParts::Box(canvas, "PassLevel", {0.5f, 0.5f}, {}, BANNER_SIZE);
    engine::ui::Text& passText = ViewParts::Label(pass, "PassLevelText");
    passText.SetFontSize(BANNER_FONT_SIZE);
    banner.PassLevel = passText;
}

// The dark tint over the arena at the wave's end; clear while a wave runs.
void BuildTint(engine::SceneObject& canvas, WaveBanner& banner) {
    engine::SceneObject& object = canvas.CreateChild("Backround");
    engine::ui::RectTransform::Of(object).Stretch();
    // Starts at alpha 0, so the panel exists from the beginning but shows nothing until its colour
    // is changed through the banner.
    banner.Backround = ViewParts::Panel(object, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

// Live mode's progress over its three waves: a bar and a dot per wave, hidden until a wave ends.
void BuildLiveLevels(engine::SceneObject& canvas, WaveBanner& banner) {
    engine::SceneObject& frame =
        ViewParts::Box(canvas, "LevelSlider", {0.5f, 1.0f}, LIVE_SLIDER_POSITION, LIVE_SLIDER_SIZE);
    ViewParts::Panel(frame, engine::Color{0.08f, 0.06f, 0.1f, 0.85f});
    engine::SceneObject& fill = frame.CreateChild("Fill");
    ViewParts::Panel(fill, engine::Color{0.3f, 0.75f, 0.3f, 1.0f});
    auto& slider = frame.AddComponent<engine::ui::Slider>();
    slider.SetFillRect(engine::ui::RectTransform::Of(fill));
    // The slider displays progress only; the player can't drag it.
    slider.SetInteractable(false);
    for (int i = 0; i < LIVE_WAVES; ++i) {
        // Used as the dot's horizontal anchor in the frame: with three waves the shares are 0, 0.5
        // and 1, so the first and last dots are centred on the bar's ends. The casts keep the
        // division from being cut to whole numbers.
        const float share = static_cast<float>(i) / static_cast<float>(LIVE_WAVES - 1);
        engine::SceneObject& dot =
            ViewParts::Box(frame, "ImgLevel" + std::to_string(i), {share, 0.5f}, {}, {LIVE_DOT_SIZE, LIVE_DOT_SIZE});
        // Pushed in wave order, so the index in ImgLevels is the wave's index counted from zero.
        banner.ImgLevels.push_back(ViewParts::Panel(dot, WaveBanner::COMING_LEVEL_COLOR));
    }
    banner.LevelSlider = slider;
    // Hidden through the frame, which takes the bar, its fill and the dots along at once.
    frame.SetActive(false);
}

// A stick catches presses over its part of the screen and then jumps to the finger.
PlayerUIInput::UIJoystick& BuildStick(engine::SceneObject& canvas, std::string name, engine::Vector2 anchor) {
    engine::SceneObject& area = ViewParts::Box(canvas, std::move(name), anchor, {}, {STICK_SIZE, STICK_SIZE});
    // The panel has to be a raycast target, as it is the surface that receives the finger.
    ViewParts::Panel(area, engine::Color{1.0f, 1.0f, 1.0f, 0.18f}).SetRaycastTarget(true);
    auto& group = area.AddComponent<engine::ui::CanvasGroup>();
    // Invisible at first; the group covers the knob too, so the stick shows and hides as a whole.
    group.SetAlpha(0.0f);
    engine::SceneObject& knob = ViewParts::Box(area, "Knob", {0.5f, 0.5f}, {}, {KNOB_SIZE, KNOB_SIZE});
    ViewParts::Panel(knob, engine::Color{1.0f, 1.0f, 1.0f, 0.45f});
    // The joystick sits on the area that takes the presses and needs all three references below:
    // the area, the knob it moves inside it, and the group it is shown with.
    auto& stick = area.AddComponent<PlayerUIInput::UIJoystick>();
    stick.containerRect = engine::ui::RectTransform::Of(area);
    stick.handleRect = engine::ui::RectTransform::Of(knob);
    stick.canvasGroup = group;
    return stick;
}

}  // namespace

// The components must exist before the helpers run, since these write into them. The service must
// outlive this call only as the receiver of the two sticks; the scene owns the objects.
void RunHud::Build(engine::Scene& scene, MainService& service) {
    engine::SceneObject& canvasObject = scene.CreateObject("HUD");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& bank = canvasObject.AddComponent<UIPlayerBank>();
    auto& vignette = canvasObject.AddComponent<DamageVignette>();
    bank.DamageVignette = vignette;
    auto& banner = canvasObject.AddComponent<WaveBanner>();
    BuildVignette(canvasObject, vignette);
    BuildTint(canvasObject, banner);
    BuildHealthBar(canvasObject, bank);
    BuildLevelBar(canvasObject, bank);
    BuildMaterials(canvasObject, bank);
    BuildBonusGold(canvasObject, bank);
    BuildWaveTexts(canvasObject, banner);
    BuildLiveLevels(canvasObject, banner);
    // The anchors are shares of the canvas: this stick rests a quarter of the way across and 30 %
    // up, and the aim stick mirrors it at three quarters.
    PlayerUIInput::UIJoystick& move = BuildStick(canvasObject, "MoveJoystick", {0.25f, 0.3f});
    // Set on this stick alone, so the keyboard moves the player and doesn't turn the aim.
    move.KeyboardDrivesInput = true;
    service.UIMoveJoystick = move;
    PlayerUIInput::UIJoystick& aim = BuildStick(canvasObject, "AimJoystick", {0.75f, 0.3f});
    // The aim stick is built in every run and only switched off when it isn't used, so the service
    // and the port below get a stick either way.
    aim.GetSceneObject().SetActive(AppState::Instance().UseAimJoystick);
    service.UIRotationJoystick = aim;
    Port<AimJoystickPort>::Attach(aim);
}
