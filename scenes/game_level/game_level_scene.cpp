#include "scenes/game_level/game_level_scene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_layers.h"
#include "core/framework/update_manager.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/map_mananger.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/combat_templates.h"
#include "scenes/game_level/effect_templates.h"
#include "scenes/game_level/player_template.h"
#include "scenes/game_level/run_hud.h"
#include "scenes/game_level/template_parts.h"
#include "scenes/game_level/training_ground.h"
#include "ui/tips/tip_manager.h"

namespace {

constexpr const char* LAYOUT = "scenes/GameLevel";
// Half the reference height: one world pixel to one screen pixel at 1136 × 640.
constexpr float CAMERA_SIZE = 320.0f;
// The safe circle's collider, a regular polygon as round as a physics polygon gets.
constexpr int CIRCLE_SIDES = 8;
// Half-extents of the ground in pixels: smaller leaves no room to fight, larger overflows the physics sizes.
constexpr engine::ValueRange<float> MAP_HALF_EXTENT{64.0f, 16384.0f};
// Ornaments at map factor 1; the map caps the scattered total as well.
constexpr engine::ValueRange<int> ORNAMENT_COUNT{0, 1000};

struct Layout {
    engine::Vector2 mapSize{1024.0f, 1024.0f};
    int ornamentCount = 150;
    std::string ground = "shapes/ground_plain";
    std::string circle = "shapes/live_circle";
    std::vector<MapMananger::MapInfor> looks;
};

Layout ReadLayout() {
    Layout layout;
    std::optional<std::string> text = engine::Resources::LoadText(LAYOUT);
    if (!text) {
        engine::Log::Error("GameLevel: no layout at {}; using built-in sizes and no map look", LAYOUT);
        return layout;
    }
    engine::JsonFields fields(LAYOUT);
    std::optional<nlohmann::json> document = fields.Parse(*text);
    if (!document || !fields.ExpectObject(*document)) return layout;
    std::vector<float> size;
    if (fields.ReadInRange(*document, "MapSize", size, MAP_HALF_EXTENT)) {
        if (size.size() == 2) {
            layout.mapSize = {size[0], size[1]};
        } else {
            fields.Report("MapSize", fmt::format("expected [x, y], found {} values; using [{}, {}]", size.size(),
                                                 layout.mapSize.x, layout.mapSize.y));
        }
    }
    fields.ReadInRange(*document, "OrnamentCount", layout.ornamentCount, ORNAMENT_COUNT);
    fields.Read(*document, "Ground", layout.ground);
    fields.Read(*document, "LiveModeCircle", layout.circle);
    fields.ForEachElement(*document, "mapInfors", [&](engine::JsonFields& look, const nlohmann::json& value) {
        MapMananger::MapInfor info;
        std::vector<std::string> ornaments;
        look.Read(value, "Name", info.Name);
        look.Read(value, "Color", info.Color);
        look.Read(value, "Ornamentals", ornaments);
        for (const std::string& path : ornaments) {
            if (auto sprite = engine::SpriteLibrary::Load(path)) info.Ornamentals.push_back(std::move(sprite));
        }
        layout.looks.push_back(std::move(info));
    });
    return layout;
}

void BuildLiveCircle(engine::SceneObject& map, const Layout& layout, MapMananger& manager) {
    engine::SceneObject& circle = map.CreateChild("LiveModeCircle");
    engine::SpriteRenderer& renderer = TemplateParts::Sprite(circle, layout.circle, "Ornament");
    float radius = 1.0f;
    if (const auto& sprite = renderer.GetSprite()) radius = sprite->WorldSize().x / 2.0f;
    // Authored to cover the whole map at factor 1, so the circle starts at the edges.
    float scale = layout.mapSize.x / radius;
    circle.GetTransform().SetLocalScale({scale, scale});
    std::vector<engine::Vector2> points;
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CIRCLE_SIDES;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    auto& collider = circle.AddComponent<engine::PolygonCollider2D>(std::move(points));
    collider.SetTrigger(true);
    const engine::Vector2 markers[4] = {{-radius, 0}, {radius, 0}, {0, -radius}, {0, radius}};
    for (size_t i = 0; i < 4; ++i) {
        engine::SceneObject& marker = circle.CreateChild("CirclePos" + std::to_string(i));
        marker.GetTransform().SetLocalPosition(markers[i] * 0.7f);
        manager.LiveModeCirclePos[i] = marker.GetTransform();
    }
    manager.LiveModeCircle = renderer;
    manager.LiveModeCircleCollider2D = collider;
    circle.SetActive(false);
}

// Solid edges keep every unit on the ground; they scale with the camera bounds.
void BuildWalls(engine::SceneObject& bounds, engine::Vector2 mapSize) {
    constexpr float THICKNESS = 200.0f;
    const engine::Vector2 half = mapSize + engine::Vector2{THICKNESS, THICKNESS} * 0.5f;
    const struct {
        engine::Vector2 position;
        engine::Vector2 size;
    } walls[4] = {
        {{-half.x, 0.0f}, {THICKNESS, 2.0f * mapSize.y + 2.0f * THICKNESS}},
        {{half.x, 0.0f}, {THICKNESS, 2.0f * mapSize.y + 2.0f * THICKNESS}},
        {{0.0f, -half.y}, {2.0f * mapSize.x, THICKNESS}},
        {{0.0f, half.y}, {2.0f * mapSize.x, THICKNESS}},
    };
    for (const auto& wall : walls) {
        engine::SceneObject& object = bounds.CreateChild("Wall");
        object.GetTransform().SetLocalPosition(wall.position);
        object.AddComponent<engine::BoxCollider2D>(wall.size);
    }
}

// The run's managers, all on one object the match controller links.
GameManager& BuildManagers(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("GameManager");
    GameManager& match = object.AddComponent<GameManager>();
    match.EntitySpawnerManager = object.AddComponent<EntitySpawnerManager>();
    ProjectilesPool& projectiles = object.AddComponent<ProjectilesPool>();
    projectiles.DefaulPlayerProjectile = CombatTemplates::PLAYER_PROJECTILE;
    projectiles.DefaultExplosion = CombatTemplates::EXPLOSION;
    match.ProjectilesPool = projectiles;
    EffectPoolManager& effects = object.AddComponent<EffectPoolManager>();
    EffectTemplates::Configure(effects);
    match.EffectPoolManager = effects;
    object.AddComponent<AudioManager>();
    object.AddComponent<TipManager>();
    object.AddComponent<TrainingGround>();
    return match;
}

}  // namespace

void GameLevelScene::Register(engine::Engine& engine) {
    engine.Scenes().RegisterScene(NAME, Build);
    RegisterTemplates(engine.Templates());
}

void GameLevelScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ORNAMENT_TEMPLATE,
                       [](engine::SceneObject& root) { TemplateParts::Sprite(root, {}, "Ornament"); });
    EffectTemplates::Register(templates);
    CombatTemplates::Register(templates);
    PlayerTemplate::Register(templates);
}

void GameLevelScene::Build(engine::Scene& scene) {
    Layout layout = ReadLayout();
    GameLayers::Setup();
    scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();

    engine::SceneObject& map = scene.CreateObject("Map");
    MapMananger& manager = map.AddComponent<MapMananger>();
    manager.MapSize = layout.mapSize;
    manager.OrnamentCount = layout.ornamentCount;
    manager.OrnamentTemplate = ORNAMENT_TEMPLATE;
    manager.mapInfors = std::move(layout.looks);
    engine::SceneObject& ground = map.CreateChild("background");
    engine::SpriteRenderer& groundRenderer = TemplateParts::Sprite(ground, layout.ground, "Ground");
    groundRenderer.SetTiledSize(layout.mapSize * 2.0f);
    manager.background = groundRenderer;
    BuildLiveCircle(map, layout, manager);
    engine::SceneObject& bounds = scene.CreateObject("CameraBounds");
    manager.CameraBounds = bounds.GetTransform();
    BuildWalls(bounds, layout.mapSize);

    GameManager& match = BuildManagers(scene);
    MainService& service = scene.CreateObject("MainService").AddComponent<MainService>();
    RunHud::Build(scene, service);

    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(CAMERA_SIZE);
    camera.SetBoundsObject(bounds.GetTransform(), layout.mapSize);
    match.MainRenderCamera = camera;
}
