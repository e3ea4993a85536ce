#pragma once

#include "core/run/game_finish_page_port.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/pages/score_report.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The page shown once a run has ended, won or lost: its title tells how, the stats panel shows the build, and
/// it offers a new game, the menu or (in Single mode) a retry. It counts the outcome and asks for its ads.
class UIPlayerAttributes;

class UIGameFinish final : public engine::Component, public GameFinishPagePort {
public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* SELECT_SCENE = "SelectScene";
    static constexpr const char* RUN_SCENE = "GameLevel";

    void Start() override;

    /// The title, the stats and the retry button by mode; sends "GameWin" or "GameFail" and asks for the finish
    /// page's ad.
    void ShowPage() override;
    /// A new selection in Single mode, the menu in the others.
    void NewGame();
    /// Asks for the way back's ad, then loads the menu.
    void BackMenu();
    /// The same run again.
    void ReTry();

    bool IsShown() const;
    bool Won() const { return m_won; }
    /// The wave number (1-based) the run ended in.
    int Wave() const { return m_wave; }

    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::ui::Text> TitleText;
    /// The run's one stats panel, which this page places and shows.
    engine::Ref<UIPlayerAttributes> AttributePage;
    engine::Ref<engine::SceneObject> BtnReTry;
    /// The score panel filled and shown with the page; none leaves the page without one.
    engine::Ref<ScoreReport> WXReport;

private:
    bool m_won = false;
    int m_wave = 0;
};
