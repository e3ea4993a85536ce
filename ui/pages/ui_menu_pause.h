#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class UIPlayerAttributes;
enum class MatchState : int;

/// The pause page: the HUD's pause button stops the match and shows the difficulty and the stats, with a new
/// game and the way back to the menu. The pause button is there in Single mode while a wave is played.
class UIMenuPause final : public engine::Component {
public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* RUN_SCENE = "GameLevel";

    void Start() override;
    void OnDestroy() override;

    /// True from the pause button, false from the resume button.
    void GamePause(bool pause);
    /// Single mode restarts the run with the same choices; the other modes go back to the menu.
    void NewGame();
    void BackMenu();

    bool IsShown() const;

    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::ui::Text> TitleText;
    /// The run's one stats panel, which this page places and shows.
    engine::Ref<UIPlayerAttributes> AttributePage;
    engine::Ref<engine::SceneObject> BtnPause;

private:
    void OnMatchStateChanged(MatchState state, bool wasPaused);

    engine::EventToken m_matchStateToken;
};
