/*
 * The lobby panel is built on a bare canvas and checked first for its wiring, then for how it
 * looks while participants join. The fixture constructor builds the panel, the recording page and
 * the local participant, but does not open the lobby; the picture tests do that with Init after
 * choosing the play mode. From there stepping the engine is what brings participants in, so those
 * tests wait on a count before they measure or take a screenshot. The picture tests run once per
 * language.
 */
#include "scenes/select/lobby_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/random_names_port.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/io/localizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/ui_player_info.h"
#include "lobby/ui_player_item.h"
#include "scenes/views/view_parts.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/support/run_scene_fixture.h"
#include "ui/menus/lobby_panel_port.h"

namespace {

/// Names every bot with a long nickname full of ornaments, as the nickname table has them.
class OrnateNames final : public RandomNamesPort {
public:
    std::string GetRandomName() override { return "☆夜空に舞う桜の花びら〆の☆"; }
};

/// The lobby panel built into an object placed where the selection page keeps it, with the shipped content and
/// a page that records what the lobby calls.
class LobbyViewTest : public test::RunSceneTest {
protected:
    // The language is set before the panel is built, so nothing in it is created under another
    // language. The local participant is made here too, which is why the cooperation test counts
    // it among the players.
    explicit LobbyViewTest(std::string_view language = "en") {
        engine::Localizer::SetLanguage(language);
        engine::SceneObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& place = ViewParts::Box(canvas, "UIPlayerInfo", {1.0f, 0.5f}, {-170.0f, 0.0f},
                                                    {LobbyView::PANEL_WIDTH, LobbyView::PANEL_HEIGHT});
        lobby = &LobbyView::Build(place);
        host = &Create("Page").AddComponent<test::RecordingLobbyHost>();
        local = &PlayerManager::ins->InitMyPlayer();
    }

    static engine::Rect CanvasRect(const engine::Component& component) {
        return engine::ui::RectTransform::Of(component.GetSceneObject()).CanvasRect();
    }

    UIPlayerInfo* lobby = nullptr;
    test::RecordingLobbyHost* host = nullptr;
    PlayerEntry* local = nullptr;
};

TEST_F(LobbyViewTest, BuildSetsEveryReferenceAndAttachesTheLobbyAsThePagesPort) {
    // Fatal, since the lines below dereference these references.
    ASSERT_TRUE(lobby->NetWorkTime && lobby->TxtPlayerNums && lobby->Content && lobby->Seats);
    ASSERT_EQ(lobby->Players.size(), static_cast<size_t>(UIPlayerInfo::SEAT_COUNT));
    for (int index = 0; index < UIPlayerInfo::SEAT_COUNT; ++index) {
        const UIPlayerItem* seat = lobby->Players[static_cast<size_t>(index)].Get();
        ASSERT_NE(seat, nullptr);
        // The seat's own index has to match its position in Players.
        EXPECT_EQ(seat->Index, index);
        EXPECT_TRUE(seat->HeadIcon && seat->ItemName && seat->PlayerName && seat->Ready);
        EXPECT_FALSE(seat->IsReady());
        EXPECT_FALSE(seat->GetSceneObject().IsActiveSelf()) << "seat " << index << " waits for someone";
    }
    // The participant count is hidden through its parent object, so the parent's flag is checked
    // and not the text's.
    EXPECT_FALSE(lobby->TxtPlayerNums->GetTransform().Parent()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Port<LobbyPanelPort>::IsInstalled());
    // The cast yields the address of the port base inside the lobby, which is the pointer the
    // installed port must refer to.
    EXPECT_EQ(&Port<LobbyPanelPort>::Get(), static_cast<LobbyPanelPort*>(lobby));

    // One frame passes before the rectangles are measured.
    Step();
    const engine::Rect panel = CanvasRect(*lobby);
    EXPECT_FLOAT_EQ(panel.Size().x, LobbyView::PANEL_WIDTH);
    EXPECT_FLOAT_EQ(panel.Size().y, LobbyView::PANEL_HEIGHT);
    for (const auto& seat : lobby->Players) {
        const engine::Rect row = CanvasRect(*seat.Get());
        EXPECT_TRUE(panel.Contains(row.min) && panel.Contains(row.max));
    }

    // This comes last because the lobby pointer dangles once its object is destroyed.
    engine::DestroyImmediate(lobby->GetSceneObject());
    EXPECT_FALSE(Port<LobbyPanelPort>::IsInstalled()) << "a gone panel is no port";
}

class LobbyPictureTest : public LobbyViewTest, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam is static and GoogleTest sets the parameter before constructing the fixture, so it
    // can be read here although the WithParamInterface base is not built yet.
    LobbyPictureTest() : LobbyViewTest(GetParam()) {}

    /// The seat's name lines fit inside it on one line.
    void ExpectLinesFit(int index) {
        const UIPlayerItem& seat = *lobby->Players.at(static_cast<size_t>(index)).Get();
        const float right = CanvasRect(seat).max.x;
        // Two separate conditions: the text must not be wider than its own box, and the box must
        // not reach past the seat's right edge. A fitting text in a misplaced box would still
        // fail.
        for (engine::ui::Text* line : {seat.ItemName.Get(), seat.PlayerName.Get()}) {
            const engine::Rect box = CanvasRect(*line);
            EXPECT_LE(line->PreferredWidth(), box.Size().x) << "seat " << index << ": " << line->GetText();
            EXPECT_LE(box.max.x, right);
        }
    }

    std::string Picture(const char* name) const { return std::string("lobby_") + name + "_" + GetParam(); }
};

TEST_P(LobbyPictureTest, CooperationWithTwoBotsJoinedIsPictured) {
    // Installed before Init, so that bots joining afterwards get the long name and the width check
    // meets a hard case.
    Port<RandomNamesPort>::Install(std::make_unique<OrnateNames>());
    AppState::Instance().Mode = PlayMode::Cooperation;
    lobby->Init(*host);
    local->Character = GameData::Instance()->AllCharacter.at(0);
    lobby->InitPlayer(0, *local);
    // Three players are the local participant and two bots, which fill seats 0 to 2 measured
    // below.
    ASSERT_TRUE(StepUntil(15.0f, [&] { return PlayerManager::ins->players.size() == 3; }));
    for (int index = 0; index < 3; ++index)
        ExpectLinesFit(index);
    StepAndScreenshot(Picture("cooperation"));
    EXPECT_TRUE(host->calls.empty());
}

TEST_P(LobbyPictureTest, LiveWithTheCounterPartWayIsPictured) {
    AppState::Instance().Mode = PlayMode::Live;
    lobby->Init(*host);
    // Waiting for at least 40 while staying below MaxParticipants catches the counter in motion,
    // neither at its start nor at its end.
    ASSERT_TRUE(StepUntil(15.0f, [&] { return lobby->ParticipantCount >= 40; }));
    EXPECT_LT(lobby->ParticipantCount, lobby->MaxParticipants);
    EXPECT_FALSE(lobby->Seats->IsActiveSelf());
    StepAndScreenshot(Picture("live"));
}

// The name function is needed because GoogleTest test names may not contain the hyphen of "zh-CN".
INSTANTIATE_TEST_SUITE_P(Languages, LobbyPictureTest, ::testing::Values("en", "zh-CN"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param) == "en" ? std::string("English") : std::string("Chinese");
                         });

}  // namespace
