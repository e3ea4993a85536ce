#include "scenes/game_level/pickup_templates.h"

#include "core/framework/game_layers.h"
#include "core/run/pickup_base.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/template_parts.h"

namespace {

// About the size of the drawn material and food, so the player's areas touch what they see.
constexpr float PICKUP_RADIUS = 12.0f;

// The sprite and collider sit on the pickup's own object, where the players' areas look for its `PickupBase`.
void BuildPick(engine::SceneObject& root) {
    root.SetName("Pick");
    auto& pickup = root.AddComponent<PickupBase>();
    pickup.PickupSprite = TemplateParts::Sprite(root, {}, "Pickup");
    engine::CircleCollider2D& collider = TemplateParts::Trigger(root, PICKUP_RADIUS, GameLayers::PICKUP);
    // Switched on once the pickup has scattered: nothing collects it on the way out of the corpse.
    collider.SetEnabled(false);
    pickup.PickupCollider = collider;
    pickup.BoxPickClip = "Sounds/Pickups/Box";
    pickup.FruitPickClips = {"Sounds/Pickups/Fruit"};
    pickup.GoldPickClip = {"Sounds/Pickups/Gold"};
}

}  // namespace

void PickupTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(PICK, BuildPick);
}
