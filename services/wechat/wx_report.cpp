/*
 * Computes the score of the finished run, shows it and hands a new best to WeChatOpenDataHelper.
 * Init does this in one pass; the click handlers only switch the rank panel on and the score panel
 * off.
 */
#include "services/wechat/wx_report.h"

#include <fmt/format.h>

#include "combat/cards/character_card.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "services/wechat/we_chat_open_data_helper.h"
#include "services/wechat/we_chat_rank.h"

// Difficulty 2 and wave 4 give 300 * 5 = 1500, or 1200 for cards 1030 and 1018. The wave is
// 0-based, hence the + 1; the cast drops any fraction.
int WXReport::RunScore(int difficulty, int wave, int cardNumber) {
    const float factor = cardNumber == 1030 || cardNumber == 1018 ? 0.8f : 1.0f;
    const int difficultyTerm = difficulty * 100 + 100;
    return static_cast<int>(factor * static_cast<float>(difficultyTerm) * static_cast<float>(wave + 1));
}

void WXReport::Init() {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (!local || !local->Character) {
        engine::Log::Error("{}: no local player with a character; there is no score to report", Name());
        return;
    }
    const int score = RunScore(GameManager::GameDifficulty, PlayerRunData::CurrentWave, local->Character->CardNumber);
    const int best = WeChatOpenDataHelper::GetBestScore();
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    if (engine::ui::Text* text = ScoreTxt.Get()) text->SetText(fmt::format("{}", score));
    if (best < score) WeChatOpenDataHelper::SetBestScore(score);
}

void WXReport::OnRankClick() {
    // The member WeChatRank hides the class of that name, so the type needs the leading `::`.
    if (::WeChatRank* rank = WeChatRank.Get()) rank->GetSceneObject().SetActive(true);
}

void WXReport::OnCloseBtnClick() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
}
