#pragma once

#include <vector>

#include "core/framework/app_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class MenuSettings;

/// The main menu of the scene "Menu": chooses the next run's play mode and opens the selection scene, at once
/// for Single and after a staged matching countdown for Cooperation and Live. On its first frame it applies the
/// daily ad limit, names the player when no name is stored and creates the local player's entry.
class MenuUI final : public engine::Component {
public:
    static constexpr const char* SELECT_SCENE = "SelectScene";
    static constexpr const char* MATCHING_TERM = "Txt_GameUI_Matching";
    static constexpr const char* CLICK_EVENT = "GameClick";
    /// The staged matching lasts a random time between these, in seconds.
    static constexpr float MATCHING_MIN = 3.0f;
    static constexpr float MATCHING_MAX = 7.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickStartGame();
    void OnClickStartNetWorkGame();
    void OnClickStartLiveGame();
    void OnClickOpenSettingsPanel();
    void OnClickOpenFeedBackPanel();
    void OnClickOpenRankPanel();
    void OnClickExitGame();
    void OnClickPropLock();
    void OnClickMoreGame();

    /// Whether the matching countdown runs (the mode buttons are hidden meanwhile).
    bool IsMatching() const { return m_matchingLeft > 0.0f; }

    engine::Ref<MenuSettings> menuSettings;
    engine::Ref<engine::SceneObject> Feedback;
    engine::Ref<engine::SceneObject> RankPanel;
    /// Today's rewarded ads against the no-ads threshold.
    engine::Ref<engine::ui::Text> ADProgress;
    engine::Ref<engine::SceneObject> Btns;
    /// One per play mode, in `PlayMode` order.
    std::vector<engine::Ref<engine::ui::Button>> ModeBtns;
    engine::Ref<engine::ui::Text> TxtMatching;

private:
    void RefreshADProgress();
    void ShowOpenModes();
    /// Sets the mode and its flags and counts the click.
    void ChooseMode(PlayMode mode);
    void StartMatching();
    void ShowMatchingSeconds(int seconds);

    float m_matchingLeft = 0.0f;
    float m_matchingTotal = 0.0f;
};
