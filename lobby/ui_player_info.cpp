/*
 * Runs the lobby that waits before a cooperative or live run: a countdown, seats or a participant
 * counter that fill up over time, and one hand-over to the page that opened it. `Init` sets
 * everything up for the current play mode and opens the lobby; until then the per-frame updates do
 * nothing. Each frame then counts down, has the page ready the local player when time is up, and
 * adds a bot or steps the counter. `StartRun` ends this by leaving the open state before it calls
 * the page.
 */
#include "lobby/ui_player_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "lobby/ui_player_item.h"

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A missing text or parent gives null, which `SetShown` ignores.
engine::SceneObject* ParentObject(const engine::Ref<engine::ui::Text>& text) {
    const engine::ui::Text* shown = text.Get();
    const engine::Transform* parent = shown ? shown->GetTransform().Parent() : nullptr;
    return parent ? &parent->GetSceneObject() : nullptr;
}

}  // namespace

void UIPlayerInfo::Awake() {
    Port<LobbyPanelPort>::Attach(*this);
}

void UIPlayerInfo::OnDestroy() {
    Port<LobbyPanelPort>::Detach(*this);
}

void UIPlayerInfo::Update() {
    switch (AppState::Instance().Mode) {
        case PlayMode::Cooperation:
            UpdateCooperationLobby();
            break;
        case PlayMode::Live:
            UpdateLiveLobby();
            break;
        case PlayMode::Single:
            break;
    }
}

void UIPlayerInfo::Show(bool shown) {
    SetShown(Content.Get(), shown);
}

void UIPlayerInfo::Init(LobbyHost& page) {
    // The page is kept as an engine object and cast back to `LobbyHost` in `Host`. If the cast
    // fails here the lobby still opens and counts down, but has nobody to call.
    ChoicePage = dynamic_cast<engine::Object*>(&page);
    if (!ChoicePage)
        engine::Log::Error("{}: the page that opened the lobby is no scene component; it is not called back", Name());
    const PlayMode mode = AppState::Instance().Mode;
    if (engine::ui::Text* countdown = NetWorkTime.Get())
        countdown->GetSceneObject().SetActive(mode != PlayMode::Single);
    // Single play has no lobby: the closed state turns the later updates into no-ops, and the
    // timers are left alone.
    if (mode == PlayMode::Single) {
        m_state = LobbyState::CLOSED;
        return;
    }
    const bool live = mode == PlayMode::Live;
    if (!live && !PlayerManager::ins) engine::Log::Error("{}: no player manager; no bot can join", Name());
    Countdown = LOBBY_SECONDS;
    // The live counter's first wait has a range of its own, starting at 0; bots use the same range
    // for the first join as for later ones.
    JoinTimer = live ? engine::Random::Range(0.0f, MAX_FIRST_STEP_SECONDS)
                     : engine::Random::Range(MIN_JOIN_SECONDS, MAX_JOIN_SECONDS);
    ShowCountdown();
    IsLocalReady = false;
    ParticipantCount = 0;
    SetShown(ParentObject(TxtPlayerNums), live);
    SetShown(Seats.Get(), !live);
    if (live) ShowCounter();
    m_state = LobbyState::OPEN;
}

void UIPlayerInfo::InitPlayer(int slot, PlayerEntry& entry) {
    if (AppState::Instance().Mode == PlayMode::Single) return;
    // A slot outside the list and a seat with no item both end up null and are reported the same
    // way.
    UIPlayerItem* item =
        slot >= 0 && slot < static_cast<int>(Players.size()) ? Players[static_cast<size_t>(slot)].Get() : nullptr;
    if (item == nullptr) {
        engine::Log::Error("{}: no seat {} for participant {}", Name(), slot, entry.AccountID);
        return;
    }
    item->GetSceneObject().SetActive(true);
    item->Init(entry);
}

void UIPlayerInfo::SetPlayerReady() {
    // The front seat is the local player's. The flag below is set even without a seat item, as the
    // live lobby goes by the flag alone.
    if (UIPlayerItem* local = Players.empty() ? nullptr : Players.front().Get()) local->SetReady();
    IsLocalReady = true;
}

void UIPlayerInfo::UpdateCooperationLobby() {
    if (m_state != LobbyState::OPEN) return;
    const float delta = engine::Time::deltaTime();
    if (Countdown > 0.0f) CountDown(delta);
    // Read after the countdown has moved, so the frame in which it expires already counts as run
    // out.
    const bool ranOut = Countdown <= 0.0f;
    // Once the countdown has run out the page is asked again each frame: one call may only advance it a step.
    if (ranOut && !IsLocalReady) AutoReady();
    // Asked every frame, so a lobby whose seats are all ready starts before the countdown ends.
    CheckAllReady();
    // Seats left empty by bots that could not be made do not hold the run once the countdown is over.
    if (ranOut && IsLocalReady) StartRun();
    // The calls above may have started the run, and no bot may join after that.
    if (m_state != LobbyState::OPEN) return;
    const PlayerManager* manager = PlayerManager::ins.Get();
    const bool seatsLeft = manager != nullptr && manager->players.size() < static_cast<size_t>(SEAT_COUNT);
    // The timer is tested last, so it stands still while no seat is free.
    if (seatsLeft && JoinTimerRunsOut(delta, MIN_JOIN_SECONDS, MAX_JOIN_SECONDS)) JoinBot();
}

void UIPlayerInfo::UpdateLiveLobby() {
    if (m_state != LobbyState::OPEN) return;
    const float delta = engine::Time::deltaTime();
    if (Countdown > 0.0f) {
        // Unlike the cooperative lobby, this one starts in the very frame the countdown ends: the
        // page is asked once to ready the player, and the run starts whether or not it did.
        if (CountDown(delta)) {
            AutoReady();
            StartRun();
        } else if (IsLocalReady && ParticipantCount >= MaxParticipants) {
            StartRun();
        }
    }
    if (m_state != LobbyState::OPEN) return;
    if (ParticipantCount < MaxParticipants && JoinTimerRunsOut(delta, 0.0f, MAX_STEP_SECONDS)) StepCounter();
}

void UIPlayerInfo::CheckAllReady() {
    // `all_of` is true for an empty list, so a lobby without seats is ruled out first. A seat with
    // no item counts as not ready.
    if (m_state != LobbyState::OPEN || Players.empty()) return;
    const bool allReady = std::ranges::all_of(Players, [](const engine::Ref<UIPlayerItem>& seat) {
        const UIPlayerItem* item = seat.Get();
        return item != nullptr && item->IsReady();
    });
    if (allReady) StartRun();
}

bool UIPlayerInfo::CountDown(float delta) {
    // The value may pass below zero: with 0.01 left and a frame of 0.05 it becomes -0.04, which is
    // shown as 0 and returns true.
    Countdown -= delta;
    ShowCountdown();
    return Countdown <= 0.0f;
}

void UIPlayerInfo::ShowCountdown() {
    // Truncated toward zero, and never below it after a long last frame.
    if (engine::ui::Text* text = NetWorkTime.Get())
        text->SetText(fmt::format(COUNTDOWN_FORMAT, std::max(0, static_cast<int>(Countdown))));
}

bool UIPlayerInfo::JoinTimerRunsOut(float delta, float min, float max) {
    JoinTimer -= delta;
    if (JoinTimer > 0.0f) return false;
    // The new wait is a fresh draw and the overshoot is dropped, so a long frame brings one join
    // at most.
    JoinTimer = engine::Random::Range(min, max);
    return true;
}

void UIPlayerInfo::JoinBot() {
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return;
    // Taken before `InitPlayer` can change the list: with two players in seats 0 and 1, the bot
    // goes to seat 2.
    const int seat = static_cast<int>(manager->players.size());
    PlayerEntry* bot = manager->InitPlayer();
    if (bot == nullptr) {
        engine::Log::Warning("{}: no bot could take seat {}; the next join tries again", Name(), seat);
        return;
    }
    InitPlayer(seat, *bot);
}

void UIPlayerInfo::StepCounter() {
    // The last step is cut to fit: with a maximum of 10, a count of 9 and a step of 3 give 10, not
    // 12.
    ParticipantCount = std::min(MaxParticipants, ParticipantCount + engine::Random::Range(MIN_STEP, STEP_BOUND));
    ShowCounter();
}

void UIPlayerInfo::ShowCounter() {
    if (engine::ui::Text* text = TxtPlayerNums.Get())
        text->SetText(fmt::format(COUNTER_FORMAT, ParticipantCount, MaxParticipants));
}

void UIPlayerInfo::AutoReady() {
    // This only asks the page; `IsLocalReady` changes in `SetPlayerReady`, not here.
    if (LobbyHost* host = Host(); host != nullptr && m_state == LobbyState::OPEN) host->AutoReady();
}

void UIPlayerInfo::StartRun() {
    if (m_state != LobbyState::OPEN) return;
    // The state changes before the page is called, so a call back into the lobby cannot start the
    // run twice. It stays that way when the page is gone, so the error is logged once rather than
    // every frame.
    m_state = LobbyState::STARTED;
    Countdown = 0.0f;
    LobbyHost* host = Host();
    if (host == nullptr) {
        engine::Log::Error("{}: the page that opened the lobby is gone; the run cannot start", Name());
        return;
    }
    host->AutoGameStart();
}

LobbyHost* UIPlayerInfo::Host() const {
    engine::Object* page = ChoicePage.Get();
    return page ? dynamic_cast<LobbyHost*>(page) : nullptr;
}
