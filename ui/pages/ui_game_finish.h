#pragma once

#include "core/run/game_finish_page_port.h"
#include "engine/core/component.h"

/// The finish page of a run, as far as the run needs it for now: it records how the run ended.
class UIGameFinish final : public engine::Component, public GameFinishPagePort {
public:
    void Awake() override;
    void OnDestroy() override;

    /// Records the outcome of the match and the wave it ended in.
    void ShowPage() override;

    bool IsShown() const { return m_shown; }
    bool Won() const { return m_won; }
    /// The wave number (1-based) the run ended in.
    int Wave() const { return m_wave; }

private:
    bool m_shown = false;
    bool m_won = false;
    int m_wave = 0;
};
