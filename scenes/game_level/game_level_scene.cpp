/*
 * Builds the run scene in code. Register hands Build to the engine under the scene's name and
 * fills the template registry; Build creates the objects in a fixed order: map and live circle,
 * camera bounds and walls, managers, run service, screen and pages, then the camera. The helpers
 * each make or fill one group, and Build links the references they return. The managers' object
 * stays inactive until those links to the run service exist. layout.mapSize is a half extent
 * throughout: the ground, the walls and the circle are all measured by it from the map's centre.
 */
#include "scenes/game_level/game_level_scene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "combat/particles/effect_pool_manager.h"
#include "combat/projectiles/projectiles_pool.h"
#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/framework/game_layers.h"
#include "core/framework/game_utils.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/update_manager.h"
#include "core/run/entity_spawner_manager.h"
#include "core/run/game_manager.h"
#include "core/run/main_service.h"
#include "core/run/map_mananger.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/game_level/audio_setup.h"
#include "scenes/game_level/boss_templates.h"
#include "scenes/game_level/card_views.h"
#include "scenes/game_level/combat_templates.h"
#include "scenes/game_level/effect_templates.h"
#include "scenes/game_level/enemy_templates.h"
#include "scenes/game_level/game_level_layout.h"
#include "scenes/game_level/level_up_view.h"
#include "scenes/game_level/pickup_templates.h"
#include "scenes/game_level/player_template.h"
#include "scenes/game_level/run_hud.h"
#include "scenes/game_level/run_pages.h"
#include "scenes/game_level/shop_view.h"
#include "scenes/game_level/spawner_templates.h"
#include "scenes/game_level/special_enemy_templates.h"
#include "scenes/game_level/structure_templates.h"
#include "scenes/game_level/template_parts.h"
#include "scenes/game_level/tip_views.h"

namespace {

// Half the reference height: one world pixel to one screen pixel at 1136 × 640.
constexpr float CAMERA_SIZE = 320.0f;
constexpr const char* TICK_SOUND = "Sounds/UI/Tick";
constexpr const char* MUSIC_TRACKS[] = {"Music/Wave1", "Music/Wave2"};
// The safe circle's collider, a regular polygon as round as a physics polygon gets.
constexpr int CIRCLE_SIDES = 8;

// The circle is also the run service's move area: players outside it are hurt.
OnTriggerEvent& BuildLiveCircle(engine::SceneObject& map, const GameLevelLayout& layout, MapMananger& manager) {
    engine::SceneObject& circle = map.CreateChild("LiveModeCircle");
    engine::SpriteRenderer& renderer = TemplateParts::Sprite(circle, layout.circle, "Ornament");
    // Half the sprite's unscaled width. The collider and the markers use it too, so one local
    // scale resizes all three alike. Without a sprite it stays 1, which keeps the division below
    // valid.
    float radius = 1.0f;
    if (const auto& sprite = renderer.GetSprite()) radius = sprite->WorldSize().x / 2.0f;
    // Authored to cover the whole map at factor 1, so the circle starts at the edges.
    float scale = layout.mapSize.x / radius;
    // A sprite 200 wide gives a radius of 100; with mapSize.x at 1500 the scale is 15 and the
    // world radius 1500, which just reaches the side walls.
    circle.GetTransform().SetLocalScale({scale, scale});
    std::vector<engine::Vector2> points;
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        // Corners start on the positive x axis and go round by 45 degrees: with radius 100, corner
        // 0 is (100, 0) and corner 1 about (70.7, 70.7).
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CIRCLE_SIDES;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    auto& collider = circle.AddComponent<engine::PolygonCollider2D>(std::move(points));
    collider.SetTrigger(true);
    const engine::Vector2 markers[4] = {{-radius, 0}, {radius, 0}, {0, -radius}, {0, radius}};
    for (size_t i = 0; i < 4; ++i) {
        engine::SceneObject& marker = circle.CreateChild("CirclePos" + std::to_string(i));
        // At 0.7 of the radius the points lie inside the octagon, whose flat sides come as near as
        // about 0.92 of it. As children they move inwards when the circle is scaled down.
        marker.GetTransform().SetLocalPosition(markers[i] * 0.7f);
        manager.LiveModeCirclePos[i] = marker.GetTransform();
    }
    manager.LiveModeCircle = renderer;
    manager.LiveModeCircleCollider2D = collider;
    OnTriggerEvent& moveArea = circle.AddComponent<OnTriggerEvent>();
    circle.SetActive(false);
    return moveArea;
}

// Solid edges keep every unit on the ground; they scale with the camera bounds.
void BuildWalls(engine::SceneObject& bounds, engine::Vector2 mapSize) {
    constexpr float THICKNESS = 200.0f;
    // Each wall's centre is pushed out by half its thickness, so that the inner face lies on the
    // map's edge. With mapSize (1000, 600) the left wall is centred at x -1100 and spans -1200 to
    // -1000.
    const engine::Vector2 half = mapSize + engine::Vector2{THICKNESS, THICKNESS} * 0.5f;
    // The side walls are longer by one thickness at each end and so close the corners: for a half
    // height of 600 they are 1600 tall, while the top and bottom walls span just the map's width.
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

// The run's managers, all on one object the match controller links. It wakes once the run service exists too, as
// every link is in place when a scene is loaded.
GameManager& BuildManagers(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("GameManager");
    object.SetActive(false);
    GameManager& match = object.AddComponent<GameManager>();
    EntitySpawnerManager& spawner = object.AddComponent<EntitySpawnerManager>();
    SpawnerTemplates::Configure(spawner);
    match.EntitySpawnerManager = spawner;
    object.AddComponent<UIMatchInfor>().TickSounds = TICK_SOUND;
    ProjectilesPool& projectiles = object.AddComponent<ProjectilesPool>();
    projectiles.DefaulPlayerProjectile = CombatTemplates::PLAYER_PROJECTILE;
    projectiles.DefaultExplosion = CombatTemplates::EXPLOSION;
    match.ProjectilesPool = projectiles;
    EffectPoolManager& effects = object.AddComponent<EffectPoolManager>();
    EffectTemplates::Configure(effects);
    match.EffectPoolManager = effects;
    AudioSetup::Dress(object.AddComponent<AudioManager>());
    return match;
}

// The spawner it listens to and the looks of the material and food pickups.
void DressRunService(MainService& service, GameManager& match) {
    service.SpawnerManager = match.EntitySpawnerManager;
    for (const char* sprite : {"shapes/material", "shapes/material_2", "shapes/material_3"}) {
        // A look that fails to load is skipped, so GoldSprites can hold fewer than three entries,
        // or none; code that picks from it has to go by its size.
        if (auto look = GameUtils::LoadSprite(sprite, service.Name())) service.GoldSprites.push_back(std::move(look));
    }
    service.ConsumableSprite = GameUtils::LoadSprite("shapes/food", service.Name());
    service.LevelupClip = "Sounds/UI/Levelup";
    service.RunWonSounds = {"Sounds/Run/Won"};
    service.RunLostSounds = {"Sounds/Run/Lost"};
    service.EndWaveSounds = {"Sounds/Run/EndWave1", "Sounds/Run/EndWave2"};
}

// The run's music, each track decoded once here.
void BuildMusic(engine::Scene& scene) {
    auto& music = scene.CreateObject("MusicManager").AddComponent<MusicManager>();
    for (const char* track : MUSIC_TRACKS) {
        // A track that fails to load is skipped rather than stored as null, so MusicTracks may be
        // shorter than MUSIC_TRACKS.
        if (auto clip = engine::AudioClip::Load(track)) music.MusicTracks.push_back(std::move(clip));
    }
}

}  // namespace

void GameLevelScene::Register(engine::Engine& engine) {
    engine.Scenes().RegisterScene(NAME, Build);
    // Views such as LevelUpView look templates up by name while they are built, so the registry
    // has to be filled before the scene is.
    RegisterTemplates(engine.Templates());
}

void GameLevelScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ORNAMENT_TEMPLATE,
                       [](engine::SceneObject& root) { TemplateParts::Sprite(root, {}, "Ornament"); });
    EffectTemplates::Register(templates);
    CardViews::Register(templates);
    LevelUpView::Register(templates);
    ShopView::Register(templates);
    CombatTemplates::Register(templates);
    EnemyTemplates::Register(templates);
    SpecialEnemyTemplates::Register(templates);
    BossTemplates::Register(templates);
    SpawnerTemplates::Register(templates);
    PlayerTemplate::Register(templates);
    PickupTemplates::Register(templates);
    StructureTemplates::Register(templates);
    TipViews::Register(templates);
    AudioSetup::RegisterTemplates(templates);
}

void GameLevelScene::Build(engine::Scene& scene) {
    GameLevelLayout layout = GameLevelLayout::Load();
    // Objects resolve their layers by name when they are built, so the layers are set up before
    // the first one is created.
    GameLayers::Setup();
    scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();

    engine::SceneObject& map = scene.CreateObject("Map");
    MapMananger& manager = map.AddComponent<MapMananger>();
    manager.MapSize = layout.mapSize;
    manager.OrnamentCount = layout.ornamentCount;
    manager.OrnamentTemplate = ORNAMENT_TEMPLATE;
    // The looks are moved out here, so layout.looks must not be read below; the other fields are
    // still used.
    manager.mapInfors = std::move(layout.looks);
    engine::SceneObject& ground = map.CreateChild("background");
    engine::SpriteRenderer& groundRenderer = TemplateParts::Sprite(ground, layout.ground, "Ground");
    groundRenderer.SetTiledSize(layout.mapSize * 2.0f);
    // The ground never moves and takes its look once per run: one baked texture, not a hundred tiles a frame.
    groundRenderer.SetBakesTiles(true);
    manager.background = groundRenderer;
    OnTriggerEvent& moveArea = BuildLiveCircle(map, layout, manager);
    engine::SceneObject& bounds = scene.CreateObject("CameraBounds");
    // This transform also carries the walls and is given to the camera below, so a change to it
    // concerns the arena's edge and the view's limits alike.
    manager.CameraBounds = bounds.GetTransform();
    BuildWalls(bounds, layout.mapSize);

    GameManager& match = BuildManagers(scene);
    // Comes after the managers, because DressRunService takes the spawner from the match.
    MainService& service = scene.CreateObject("MainService").AddComponent<MainService>();
    DressRunService(service, match);
    service.OnTriggerEvent = moveArea;
    // The managers become active here, which is why the service is dressed and given its move area
    // first. MainRenderCamera is still unset at this point; it is linked once the camera exists.
    match.GetSceneObject().SetActive(true);
    RunHud::Build(scene, service);
    TipViews::Build(scene);
    BuildMusic(scene);
    RunPages::Build(scene);

    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(CAMERA_SIZE);
    camera.SetBoundsObject(bounds.GetTransform(), layout.mapSize);
    match.MainRenderCamera = camera;
    AudioSetup::BuildHearing(scene, cameraObject);
}
