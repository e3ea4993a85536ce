#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/localizer.h"
#include "scenes/game_ui/game_ui_scene.h"
#include "scenes/menu/menu_scene.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/menus/menu_ui.h"

namespace test {

/// Records what the menus ask of the services: events as "id label", the daily limit's date, the games-area
/// requests and the rewarded videos, whose rewards the test hands out.
class MenuServices final : public ServicesPort {
public:
    bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) override {
        kinds.push_back(kind);
        rewards.push_back(std::move(onReward));
        if (onClose) onClose();
        return true;
    }
    void ApplyDailyLimit(const std::string& today) override { limitDays.push_back(today); }
    void EnterLeisureSubject() override { ++leisureRequests; }
    void SendEvent(std::string_view id, std::string_view label) override {
        events.push_back(std::string(id) + " " + std::string(label));
    }

    std::vector<int> kinds;
    std::vector<std::function<void()>> rewards;
    std::vector<std::string> limitDays;
    int leisureRequests = 0;
    std::vector<std::string> events;
};

/// The game's "Menu" and "GameUIScene" as built for the game, with start-up's process-wide owners, recording
/// services, and a selection scene that counts its loads.
class MenuTest : public RunSceneTest {
protected:
    explicit MenuTest(std::string_view language = "en") {
        engine::Localizer::SetLanguage(language);
        engine::SceneManager& scenes = engine.Scenes();
        scenes.RegisterScene(MenuScene::NAME, MenuScene::Build);
        scenes.RegisterScene(GameUIScene::NAME, GameUIScene::Build);
        GameUIScene::RegisterTemplates(engine.Templates());
        scenes.RegisterScene(MenuUI::SELECT_SCENE, [this](engine::Scene&) { ++selectLoads; });
        auto owned = std::make_unique<MenuServices>();
        services = owned.get();
        Port<ServicesPort>::Install(std::move(owned));
    }

    void LoadScene(const char* name, int frames = 2) {
        engine.Scenes().LoadScene(name);
        Step(frames);
    }
    std::string ActiveScene() { return engine.Scenes().GetActiveScene()->Name(); }
    static engine::SceneObject* Find(std::string_view name) { return engine::SceneManager::Get().Find(name); }
    MenuUI* OpenMenu() {
        LoadScene(MenuScene::NAME);
        return engine.Scenes().FindObjectOfType<MenuUI>();
    }

    MenuServices* services = nullptr;
    int selectLoads = 0;
};

}  // namespace test
