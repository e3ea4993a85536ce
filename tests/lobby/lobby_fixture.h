#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/run/random_names_port.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "lobby/ui_player_info.h"
#include "lobby/ui_player_item.h"
#include "scenes/select/lobby_view.h"
#include "tests/core/run/run_fixture.h"
#include "tests/core/run/test_content.h"
#include "tests/support/scripted_random.h"
#include "ui/menus/lobby_panel_port.h"

namespace test {

/// The selection page as the lobby sees it: it records what the lobby calls and, like the page, reaches the
/// difficulty step (the player ready) on the `readyOnCall`-th `AutoReady`; never when 0.
class RecordingLobbyHost final : public engine::Component, public LobbyHost {
public:
    void AutoReady() override {
        calls.emplace_back("AutoReady");
        if (++m_autoReadies == readyOnCall) Port<LobbyPanelPort>::Get().SetPlayerReady();
    }
    void AutoGameStart() override { calls.emplace_back("AutoGameStart"); }

    std::vector<std::string> calls;
    int readyOnCall = 1;

private:
    int m_autoReadies = 0;
};

/// Numbers the bots "Bot1", "Bot2", … in the order they are made.
class CountingNames final : public RandomNamesPort {
public:
    std::string GetRandomName() override { return "Bot" + std::to_string(++m_count); }

private:
    int m_count = 0;
};

/// A lobby panel built by its view on a canvas, the local player listed, one character to give bots, and a
/// scripted random source. Frames are a quarter second, so every sum of them is exact.
class LobbyTest : public RunTest {
protected:
    static constexpr float QUARTER = 0.25f;

    LobbyTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        engine::Localizer::SetLanguage("en");
        auto data = std::make_unique<GameData>();
        data->AllCharacter = {MakeCharacter(1001, {})};
        data->AllCharacter[0]->SetIcon(engine::Sprite::Create(engine::ui::Graphic::WhiteTexture()));
        data->AIWeapon = {{1001, {""}}};
        GameData::SetInstance(std::move(data));
        Port<RandomNamesPort>::Install(std::make_unique<CountingNames>());
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        engine.SetRandom(std::move(scripted));

        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        lobby = &LobbyView::Build(canvas.CreateChild("UIPlayerInfo"));
        host = &Create("Page").AddComponent<RecordingLobbyHost>();
    }

    /// Opens the lobby in `mode`; `fractions` script the float draws from there on.
    void Open(PlayMode mode, std::vector<float> fractions) {
        AppState::Instance().Mode = mode;
        random->fractions.assign(fractions.begin(), fractions.end());
        lobby->Init(*host);
    }

    /// Steps `seconds` in quarter-second frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / QUARTER), QUARTER); }

    UIPlayerItem& Seat(int index) { return *lobby->Players.at(static_cast<size_t>(index)).Get(); }
    bool SeatShown(int index) { return Seat(index).GetSceneObject().IsActiveSelf(); }
    size_t PlayerCount() const { return manager->players.size(); }

    ScriptedRandom* random = nullptr;
    UIPlayerInfo* lobby = nullptr;
    RecordingLobbyHost* host = nullptr;
};

}  // namespace test
