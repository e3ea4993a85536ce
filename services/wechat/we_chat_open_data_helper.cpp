/*
 * Keeps the best score in the player preferences and replaces it only with a higher one.
 */
#include "services/wechat/we_chat_open_data_helper.h"

#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "services/wechat/open_data_message.h"

int WeChatOpenDataHelper::GetBestScore() {
    return engine::PlayerPrefs::GetInt(ScoreKey, 0);
}

void WeChatOpenDataHelper::SetBestScore(int score) {
    // A tie writes nothing; with nothing stored the best reads as 0, so a score of 0 is not stored
    // either.
    if (GetBestScore() >= score) return;
    engine::PlayerPrefs::SetInt(ScoreKey, score);
    const OpenDataMessage message{.type = "setUserRecord", .shareTicket = {}, .score = score};
    engine::Log::Info("WeChat: new best score {}; the {} message has no channel here", message.score, message.type);
}
