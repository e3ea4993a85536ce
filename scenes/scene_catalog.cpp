/*
 * Gives the engine its list of scenes and templates, and builds the two pages that come before the
 * menu. BuildPrivacy makes the consent page, and BuildFirstScene creates the long-lived services
 * together with the loading and error page. RegisterAll ties each scene name to a builder function
 * and then registers the templates that scenes instantiate.
 */
#include "scenes/scene_catalog.h"

#include "core/framework/current_settings.h"
#include "core/framework/dont_destroy.h"
#include "core/framework/first_scene.h"
#include "core/framework/privacy_scene.h"
#include "core/framework/save_manager.h"
#include "core/framework/scene_mgr.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_ui/game_ui_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/select/select_scene.h"
#include "scenes/startup/hykb_quit_prompt_view.h"
#include "scenes/startup/process_owners.h"
#include "scenes/startup/startup_page.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/analytics/umeng_manager.h"
#include "services/analytics/umeng_sdk_host.h"
#include "services/android/bp_android_tools.h"
#include "services/channels/channel_hosts.h"
#include "services/voice/gme_sdk_host.h"

namespace {

void BuildPrivacy(engine::Scene& scene) {
    PrivacyScene& privacy = scene.CreateObject("PrivacyScene").AddComponent<PrivacyScene>();
    // The click handlers run long after this function has returned, so each one copies this Ref
    // instead of pointing at a local variable.
    engine::Ref<PrivacyScene> page = privacy;
    // The texts are looked up by page and key: "Privacy" selects the page and words["Title"] picks
    // one of its entries.
    StartupPage::Words words("Privacy");
    engine::SceneObject& backdrop = StartupPage::Create(scene, "PrivacyPage");
    StartupPage::AddText(backdrop, words["Title"], 34, {0, 220}, {1000, 60});
    StartupPage::AddText(backdrop, words["Body"], 22, {0, 60}, {900, 220});
    StartupPage::AddButton(backdrop, "Agree", words["Agree"], {-170, -140}, [page] { page->AgreePrivacy(); });
    StartupPage::AddButton(backdrop, "Disagree", words["Disagree"], {170, -140}, [page] { page->DisagreePrivacy(); });
    StartupPage::AddButton(backdrop, "Agreement", words["Agreement"], {0, -230}, [page] { page->AgreementURL(); });
}

void BuildFirstScene(engine::Scene& scene) {
    // The services below hang under this one object, so they share its lifetime and DontDestroy
    // needs to be added once, on the parent.
    engine::SceneObject& kept = scene.CreateObject("DontDestroy");
    kept.AddComponent<DontDestroy>();
    kept.CreateChild("ADMgr").AddComponent<ADMgr>();
    kept.CreateChild("ADMgrListener").AddComponent<ADMgrListener>();
    // The analytics host wakes before anything of the game is counted. Its manager shares its object: the name
    // "UmengManager" is the SDK's own forwarder's.
    engine::SceneObject& analytics = kept.CreateChild("UmengSDKHost");
    // Host first, manager second: swapping these two would let the manager wake before the SDK
    // host beside it.
    analytics.AddComponent<UmengSDKHost>();
    analytics.AddComponent<UmengManager>();
    kept.CreateChild("SceneMgr").AddComponent<SceneMgr>();
    kept.CreateChild("SaveManager").AddComponent<SaveManager>();
    kept.CreateChild("CurrentSettings").AddComponent<CurrentSettings>();
    ProcessOwners::Create(kept);
    ChannelHosts::CreateKept(scene);
    // Nothing calls its Init in a run: it only sets the voice SDK up and waits for game code.
    scene.CreateObject("GMESDKHost").AddComponent<GMESDKHost>();
    scene.CreateObject("BpAndroidTools").AddComponent<BpAndroidTools>();
    // The component is added before its page exists because the retry button needs it as a target.
    // FirstScene therefore cannot count on its panels while it wakes.
    FirstScene& startup = scene.CreateObject("FirstScene").AddComponent<FirstScene>();
    engine::Ref<FirstScene> page = startup;
    StartupPage::Words words("FirstScene");
    engine::SceneObject& backdrop = StartupPage::Create(scene, "StartupPage");
    // Loading and error are two sibling groups on one backdrop, so each can be shown or hidden
    // with everything in it.
    engine::SceneObject& loading = backdrop.CreateChild("Loading");
    StartupPage::AddText(loading, words["Loading"], 28, {0, 0}, {1000, 60});
    engine::SceneObject& failed = backdrop.CreateChild("Error");
    // Starts empty, as the reason is known only after a failure; FirstScene receives the text as
    // ErrorText.
    engine::ui::Text& reason = StartupPage::AddText(failed, "", 22, {0, 60}, {1000, 160});
    StartupPage::AddButton(failed, "Retry", words["Retry"], {0, -120}, [page] { page->Retry(); });
    startup.LoadingPanel = loading;
    startup.ErrorPanel = failed;
    startup.ErrorText = reason;
}

}  // namespace

void SceneCatalog::RegisterAll(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.Scenes();
    // Registration order is build order.
    scenes.RegisterScene(FIRST_SCENE, BuildPrivacy);
    scenes.RegisterScene("FirstScene", BuildFirstScene);
    scenes.RegisterScene(MenuScene::NAME, MenuScene::Build);
    scenes.RegisterScene(SelectScene::NAME, SelectScene::Build);
    scenes.RegisterScene(GameLevelScene::NAME, GameLevelScene::Build);
    scenes.RegisterScene(GameUIScene::NAME, GameUIScene::Build);
    // Templates have to be in place before a scene that uses them is built: the unlocking menu's
    // card, for one, is instantiated during its scene's build and left out if its template is
    // missing.
    RegisterTemplates(engine.Templates());
}

// A scene that brings new templates has to be added here too, since registering the scene does not
// register them.
void SceneCatalog::RegisterTemplates(engine::TemplateRegistry& templates) {
    HykbQuitPromptView::Register(templates);
    GameLevelScene::RegisterTemplates(templates);
    GameUIScene::RegisterTemplates(templates);
}
