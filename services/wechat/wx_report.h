#pragma once

#include "engine/core/ref.h"
#include "ui/pages/score_report.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

class WeChatRank;

/// The end-of-run score panel: the run's score, the best score kept on the device, and a button to the rank panel.
class WXReport final : public ScoreReport {
public:
    /// The score of a run that ended in 0-based wave `wave` at `difficulty`, played by character card
    /// `cardNumber`: two characters score at 0.8.
    static int RunScore(int difficulty, int wave, int cardNumber);

    /// Shows the local player's run score and keeps it as the best when it beats the stored one.
    void Init() override;
    void OnRankClick();
    void OnCloseBtnClick();

    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::ui::Text> ScoreTxt;
    engine::Ref<::WeChatRank> WeChatRank;
};
