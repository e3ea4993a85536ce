#pragma once

#include "core/run/game_finish_page_port.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

/// The finish page of a run, as far as the run needs it for now: it records how the run ended, counts it and asks
/// for the finish page's ad. It has no buttons yet: shown and left alone for `DEFAULT_CHOICE_SECONDS` of real time,
/// it goes back to the menu.
class UIGameFinish final : public engine::Component, public GameFinishPagePort {
public:
    static constexpr float DEFAULT_CHOICE_SECONDS = 2.0f;
    static constexpr const char* MENU_SCENE = "Menu";

    void Awake() override;
    void OnDestroy() override;

    /// Records the outcome of the match and the wave it ended in, sends "GameWin" or "GameFail" and asks for the
    /// finish page's ad.
    void ShowPage() override;
    /// The menu button: asks for the way back's ad, then loads the menu.
    void BackMenu();

    bool IsShown() const { return m_shown; }
    bool Won() const { return m_won; }
    /// The wave number (1-based) the run ended in.
    int Wave() const { return m_wave; }

private:
    engine::Routine BackMenuWhenLeftAlone();

    bool m_shown = false;
    bool m_won = false;
    int m_wave = 0;
};
