#include "scenes/game_level/spawner_templates.h"

#include "core/framework/game_layers.h"
#include "core/run/entity_birth.h"
#include "core/run/entity_spawner_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/template_parts.h"

namespace {

// A trigger on the marker's own layer, which the units' bodies and hurt boxes enter; the sprite lies on the ground
// under them, drawn light so the marker's colour tints it.
void BuildBirthMarker(engine::SceneObject& root) {
    TemplateParts::Trigger(root, SpawnerTemplates::BIRTH_MARKER_RADIUS, GameLayers::BIRTH);
    auto& marker = root.AddComponent<EntityBirth>();
    marker.MarkerSprite =
        TemplateParts::Sprite(root.CreateChild("Sprite"), SpawnerTemplates::BIRTH_MARKER_SPRITE, "Ornament");
    marker.BirthBeiginSound = SpawnerTemplates::BIRTH_BEGIN_SOUND;
    marker.BirthEndSound = SpawnerTemplates::BIRTH_END_SOUND;
}

}  // namespace

void SpawnerTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(BIRTH_MARKER, BuildBirthMarker);
}

void SpawnerTemplates::Configure(EntitySpawnerManager& spawner) {
    spawner.EntityBirthTemplate = BIRTH_MARKER;
}
