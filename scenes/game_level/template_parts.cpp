#include "scenes/game_level/template_parts.h"

#include "core/framework/game_layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

engine::SpriteRenderer& TemplateParts::Sprite(engine::SceneObject& object, std::string_view sprite,
                                              std::string_view sortingLayer) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) renderer.SetSprite(engine::SpriteLibrary::Load(sprite));
    renderer.SetSortingLayer(sortingLayer);
    return renderer;
}

engine::CircleCollider2D& TemplateParts::Trigger(engine::SceneObject& object, float radius, const char* physicsLayer) {
    object.SetLayer(GameLayers::Layer(physicsLayer));
    auto& collider = object.AddComponent<engine::CircleCollider2D>(radius);
    collider.SetTrigger(true);
    return collider;
}
