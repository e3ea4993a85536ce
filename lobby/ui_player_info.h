#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/menus/lobby_panel_port.h"

class PlayerEntry;
class UIPlayerItem;

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The staged matching lobby beside the selection page: a 30 s countdown, and in Cooperation three bots that join
/// one seat after another and are ready at once, in Live a participant counter that climbs to its maximum. The run
/// starts by itself when everyone is in and ready, or when the countdown has run out and the player's choices
/// were completed at random. It is the selection page's lobby port for as long as it lives.
class UIPlayerInfo final : public engine::Component, public LobbyPanelPort {
public:
    static constexpr float LOBBY_SECONDS = 30.0f;
    /// Seconds between two bots joining (Cooperation), drawn anew for each.
    static constexpr float MIN_JOIN_SECONDS = 1.0f;
    static constexpr float MAX_JOIN_SECONDS = 5.0f;
    /// Seconds before the first and between later counter steps (Live).
    static constexpr float MAX_FIRST_STEP_SECONDS = 1.0f;
    static constexpr float MAX_STEP_SECONDS = 0.5f;
    /// A counter step adds an integer drawn from [MIN_STEP, STEP_BOUND).
    static constexpr int MIN_STEP = 1;
    static constexpr int STEP_BOUND = 5;
    /// The local player and three bots.
    static constexpr int SEAT_COUNT = 4;
    static constexpr std::string_view COUNTDOWN_FORMAT = "({0})";
    static constexpr std::string_view COUNTER_FORMAT = "{0}/{1}";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show(bool shown) override;
    /// Opens the lobby for `page` (a scene component of the selection page), which it calls back until the run
    /// starts. In Single mode it only hides the countdown.
    void Init(LobbyHost& page) override;
    /// Shows seat `slot` filled from `entry` (Cooperation and Live only).
    void InitPlayer(int slot, PlayerEntry& entry) override;
    void SetPlayerReady() override;

    /// One Cooperation tick: the countdown (with the all-ready check), then the next bot's join.
    void UpdateCooperationLobby();
    /// One Live tick: the countdown (with the start check), then the counter's next step.
    void UpdateLiveLobby();
    /// Starts the run when every seat shows its ready mark.
    void CheckAllReady();
    /// Whether the run has been started from the lobby; nothing is called back afterwards.
    bool HasStartedRun() const { return m_state == LobbyState::STARTED; }

    engine::Ref<engine::ui::Text> NetWorkTime;
    /// Seat 0 is the local player's, seats 1 to 3 take the bots.
    std::vector<engine::Ref<UIPlayerItem>> Players;
    /// The Live counter; its parent object is the counter's container, shown in Live only.
    engine::Ref<engine::ui::Text> TxtPlayerNums;
    /// What `Show` shows or hides; the component's own object stays active, so the port stays attached.
    engine::Ref<engine::SceneObject> Content;
    /// The seats' container, shown in Cooperation only (no one takes a seat in Live).
    engine::Ref<engine::SceneObject> Seats;
    float Countdown = 0.0f;
    float JoinTimer = 0.0f;
    /// The page that opened the lobby, a component implementing `LobbyHost`.
    engine::Ref<engine::Object> ChoicePage;
    int ParticipantCount = 0;
    const int MaxParticipants = 100;
    bool IsLocalReady = false;

private:
    enum class LobbyState { CLOSED, OPEN, STARTED };

    /// Takes `delta` off the countdown and shows the whole seconds left; whether it has run out.
    bool CountDown(float delta);
    void ShowCountdown();
    /// Takes `delta` off the join timer; whether it ran out, in which case it is drawn anew from [min, max].
    bool JoinTimerRunsOut(float delta, float min, float max);
    void JoinBot();
    void StepCounter();
    void ShowCounter();
    /// The page's `AutoReady`, unless the run has started.
    void AutoReady();
    /// The page's `AutoGameStart`, once; the countdown ends with it.
    void StartRun();
    LobbyHost* Host() const;

    LobbyState m_state = LobbyState::CLOSED;
};
