#include "scenes/scene_catalog.h"

#include "core/framework/current_settings.h"
#include "core/framework/dont_destroy.h"
#include "core/framework/first_scene.h"
#include "core/framework/privacy_scene.h"
#include "core/framework/save_manager.h"
#include "core/framework/scene_mgr.h"
#include "engine/core/engine.h"
#include "scenes/game_level/game_level_scene.h"
#include "services/ads/ad_mgr.h"

namespace {

void BuildPrivacy(engine::Scene& scene) {
    scene.CreateObject("PrivacyScene").AddComponent<PrivacyScene>();
}

void BuildFirstScene(engine::Scene& scene) {
    engine::SceneObject& kept = scene.CreateObject("DontDestroy");
    kept.AddComponent<DontDestroy>();
    kept.CreateChild("ADMgr").AddComponent<ADMgr>();
    kept.CreateChild("SceneMgr").AddComponent<SceneMgr>();
    kept.CreateChild("SaveManager").AddComponent<SaveManager>();
    kept.CreateChild("CurrentSettings").AddComponent<CurrentSettings>();
    scene.CreateObject("FirstScene").AddComponent<FirstScene>();
}

void BuildMenu(engine::Scene&) {}

}  // namespace

void SceneCatalog::RegisterAll(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.Scenes();
    // Registration order is build order.
    scenes.RegisterScene(FIRST_SCENE, BuildPrivacy);
    scenes.RegisterScene("FirstScene", BuildFirstScene);
    scenes.RegisterScene("Menu", BuildMenu);
    GameLevelScene::Register(engine);
}
