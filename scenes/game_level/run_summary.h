#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

enum class MatchState : int;

namespace engine {
class SceneObject;
}

/// Where an unattended run stops by itself.
enum class RunStop {
    /// Only by the frame limit or the window.
    NEVER,
    /// Once the run has ended and its finish page is up (a run started in the arena).
    FINISH_PAGE,
    /// Once the menu is back after a run's finish page (a run from launch).
    MENU_AFTER_RUN,
};

/// Tells how a session goes: a line as each scene becomes active and, in the arena, from the match's state
/// changes, one line when each wave ends (its number and
/// length in game time, the enemies spawned and killed in it, the materials in the bank, the local player's level
/// and health, the bots alive at its start and at its end, in Live mode the safe circle's radius at its start and
/// at its end), the finish page's title once it is up and, at the end, the outcome. The lines depend on the seed
/// alone.
class RunSummary final {
public:
    /// `print` gets each line as it happens; the engine is asked to quit at `stop`.
    RunSummary(std::function<void(const std::string&)> print, RunStop stop);
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    /// The run's outcome and the wave it ended in, or where it stood when it was stopped; then `frames` and
    /// `realSeconds`. None when no run was played.
    std::optional<std::string> FinalLine(int64_t frames, double realSeconds) const;

private:
    void OnMatchStateChanged(MatchState next, bool wasPaused);
    void WaveStarted();
    void WaveEnded();
    /// The bots standing once the wave's entry has revived them, which it does after the match starts playing, and
    /// the safe circle the entry has restored.
    void TakeWaveStart();
    /// Once the run has ended: tells the finish page's title when it is up, and then quits if asked to.
    void WatchFinishPage();
    /// Tells the scene that became active; back in the menu after a finish page, quits if asked to.
    void WatchScene();
    void Quit(RunStop at) const;

    std::function<void(const std::string&)> m_print;
    RunStop m_stop;
    std::string m_sceneName;
    engine::EventToken m_token;
    bool m_played = false;
    std::optional<bool> m_won;
    bool m_finishPageSeen = false;
    float m_waveStartTime = 0.0f;
    int m_spawnedAtStart = 0;
    int m_killedAtStart = 0;
    bool m_waveStartPending = false;
    int m_botsAtStart = 0;
    std::optional<float> m_circleAtStart;
    // Counts the bots at the end of the frame the wave started in.
    engine::Ref<engine::SceneObject> m_watch;
};
