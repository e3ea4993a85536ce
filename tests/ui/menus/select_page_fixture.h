#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "combat/cards/character_card.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/framework/services_port.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "lobby/ui_player_info.h"
#include "scenes/select/select_scene.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/lobby_panel_port.h"
#include "ui/menus/mix_mode_tips.h"
#include "ui/menus/ui_choice_page.h"

namespace test {

/// The lobby panel as the page sees it: every call noted in order.
class RecordingLobby final : public LobbyPanelPort {
public:
    void Show(bool shown) override { calls.push_back(fmt::format("Show({})", shown)); }
    void Init(LobbyHost& /*page*/) override { calls.emplace_back("Init"); }
    void InitPlayer(int slot, PlayerEntry& entry) override {
        calls.push_back(fmt::format("InitPlayer({}, {})", slot, entry.Character ? entry.Character->CardNumber : 0));
    }
    void SetPlayerReady() override { calls.emplace_back("SetPlayerReady"); }

    std::vector<std::string> calls;
};

/// Ads and analytics: every event noted; a rewarded video pays at once, or, when `holdRewards`, when the test
/// says so.
class ScriptedServices final : public ServicesPort {
public:
    bool ShowAD(int kind, std::function<void()> onReward, std::function<void()> onClose) override {
        kinds.push_back(kind);
        if (holdRewards) {
            held = std::move(onReward);
        } else if (onReward) {
            onReward();
        }
        if (onClose) onClose();
        return true;
    }
    void SendEvent(std::string_view id, std::string_view label) override {
        events.push_back(fmt::format("{} {}", id, label));
    }
    void PayHeldReward() {
        std::function<void()> reward = std::move(held);
        held = {};
        if (reward) reward();
    }

    bool holdRewards = false;
    std::function<void()> held;
    std::vector<int> kinds;
    std::vector<std::string> events;
};

/// The selection scene over the shipped content as the game reaches it from the menu, with recording fakes of
/// the lobby panel and of the services.
class SelectPageTest : public RunSceneTest {
protected:
    SelectPageTest() {
        engine.Scenes().RegisterScene(SelectScene::NAME, [this](engine::Scene& built) {
            SelectScene::Build(built);
            // The scene's own lobby gives way to one that records what the page asks of it.
            for (size_t i = 0; i < built.RootCount(); ++i) {
                if (UIPlayerInfo* real = built.Root(i).GetComponentInChildren<UIPlayerInfo>(true))
                    engine::DestroyImmediate(real->GetSceneObject());
            }
            auto recordingLobby = std::make_unique<RecordingLobby>();
            lobby = recordingLobby.get();
            Port<LobbyPanelPort>::Install(std::move(recordingLobby));
        });
        auto recordingServices = std::make_unique<ScriptedServices>();
        services = recordingServices.get();
        Port<ServicesPort>::Install(std::move(recordingServices));
    }

    /// The menu's part: the mode and a fresh local entry; then the scene, past the page's first frame.
    void Open(PlayMode mode = PlayMode::Single) {
        AppState::Instance().Mode = mode;
        PlayerManager::ins->InitMyPlayer();
        engine.Scenes().LoadScene(SelectScene::NAME);
        Step(2);
        page = engine.Scenes().FindObjectOfType<UIChoicePage>();
        ASSERT_NE(page, nullptr);
    }

    static PlayerRunData& Local() { return *PlayerRunData::GetLocal(); }
    static GameData& Data() { return *GameData::Instance(); }
    static std::shared_ptr<CharacterCard> Character(int number) {
        return std::dynamic_pointer_cast<CharacterCard>(Data().FindCard(number));
    }

    /// The shown tile of the grid that lists card `number`; null when none does.
    UIItemBase* TileOf(int number) const {
        for (const engine::Ref<UIItemBase>& ref : page->Tiles) {
            UIItemBase* tile = ref.Get();
            if (tile && tile->GetSceneObject().IsActiveSelf() && tile->propertyBase &&
                tile->propertyBase->CardNumber == number)
                return tile;
        }
        return nullptr;
    }

    /// The card numbers of the shown tiles, in grid order.
    std::vector<int> ShownCards() const {
        std::vector<int> numbers;
        for (const engine::Ref<UIItemBase>& ref : page->Tiles) {
            UIItemBase* tile = ref.Get();
            if (tile && tile->GetSceneObject().IsActiveSelf() && tile->propertyBase)
                numbers.push_back(tile->propertyBase->CardNumber);
        }
        return numbers;
    }

    /// A finger tap on the middle of `object`, through the event system, once the grid is laid out for what
    /// the last press changed.
    void Tap(engine::SceneObject& object) {
        Step();
        const engine::Vector2 centre = engine::ui::RectTransform::Of(object).ScreenRect().Center();
        const float height = static_cast<float>(engine::ui::UISystem::ScreenSize().height);
        engine::Input::NewFrame();
        engine::Input::SetMousePosition({centre.x, height - centre.y});
        engine::Input::SetMouseButton(0, true);
        Step();
        engine::Input::NewFrame();
        engine::Input::SetMouseButton(0, false);
        Step();
    }

    /// Taps the tile of card `number`; a test failure when the grid does not show it.
    void TapCard(int number) {
        UIItemBase* tile = TileOf(number);
        ASSERT_NE(tile, nullptr) << "no tile shows card " << number;
        Tap(tile->GetSceneObject());
    }

    /// Taps the tile of card `number` and presses the select button of the step's card.
    void Choose(int number, std::string_view select) {
        TapCard(number);
        Press(select);
    }

    /// Flips the shown toggle named `name` as a player's tap would; a test failure when there is none.
    static void Flip(std::string_view name) {
        engine::SceneObject* object = engine::SceneManager::Get().Find(name);
        engine::ui::Toggle* toggle = object != nullptr ? object->GetComponent<engine::ui::Toggle>() : nullptr;
        ASSERT_NE(toggle, nullptr) << "no shown toggle " << name;
        toggle->Press();
    }

    bool Shown(std::string_view name) const { return engine::SceneManager::Get().Find(name) != nullptr; }

    UIChoicePage* page = nullptr;
    ScriptedServices* services = nullptr;
    RecordingLobby* lobby = nullptr;
};

}  // namespace test
