/*
 * Adds the common pieces of authored objects: a sprite renderer, a circle trigger and a life bar.
 * The first two work on the object they are given, while the life bar grows its own branch under
 * the unit: a canvas, a frame that follows the unit, and a fill inside the frame.
 */
#include "scenes/game_level/template_parts.h"

#include "core/framework/game_layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/game_level/screen_anchor.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

// Under every other canvas: a life bar never covers the HUD.
constexpr int LIFE_BAR_SORTING_ORDER = -10;
constexpr engine::Color LIFE_BAR_BACK{0.1f, 0.08f, 0.14f, 0.8f};

}  // namespace

engine::SpriteRenderer& TemplateParts::Sprite(engine::SceneObject& object, std::string_view sprite,
                                              std::string_view sortingLayer) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) renderer.SetSprite(engine::SpriteLibrary::Load(sprite));
    renderer.SetSortingLayer(sortingLayer);
    return renderer;
}

// The layer change affects the whole object, so a caller whose root must keep its layer passes a
// child instead.
engine::CircleCollider2D& TemplateParts::Trigger(engine::SceneObject& object, float radius, const char* physicsLayer) {
    object.SetLayer(GameLayers::Layer(physicsLayer));
    auto& collider = object.AddComponent<engine::CircleCollider2D>(radius);
    collider.SetTrigger(true);
    return collider;
}

UIProgressBar& TemplateParts::LifeBar(engine::SceneObject& root, engine::Vector2 offset, engine::Vector2 size) {
    engine::SceneObject& canvasObject = root.CreateChild(LIFE_BAR_CANVAS);
    canvasObject.AddComponent<engine::ui::Canvas>().SetSortingOrder(LIFE_BAR_SORTING_ORDER);
    engine::SceneObject& frame = canvasObject.CreateChild("LifeBar");
    engine::ui::RectTransform& placement = engine::ui::RectTransform::Of(frame);
    // With both anchors on the same corner the frame doesn't stretch with the canvas, so its size
    // is exactly `size`.
    placement.SetAnchors(engine::Vector2::Zero(), engine::Vector2::Zero());
    placement.SetSizeDelta(size);
    auto& anchor = frame.AddComponent<ScreenAnchor>();
    anchor.Target = root.GetTransform();
    anchor.Offset = offset;
    frame.AddComponent<engine::ui::Image>().SetColor(LIFE_BAR_BACK);
    auto& group = frame.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    engine::SceneObject& fillObject = frame.CreateChild("Fill");
    // The fill spans the whole frame, so its filled share is a share of the frame's width: half
    // full on a bar 40 wide covers 20.
    engine::ui::RectTransform::Of(fillObject).Stretch();
    auto& fill = fillObject.AddComponent<engine::ui::Image>();
    fill.SetType(engine::ui::ImageType::FILLED);
    fill.SetFillMethod(engine::ui::FillMethod::HORIZONTAL);
    fill.SetRaycastTarget(false);
    auto& bar = frame.AddComponent<UIProgressBar>();
    // The bar drives the inner image only; the frame's own image stays as the dark back.
    bar.ProgressImage = fill;
    bar.FadeGroup = group;
    return bar;
}
