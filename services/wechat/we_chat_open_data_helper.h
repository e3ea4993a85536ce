#pragma once

#include <string>
#include <string_view>

#include "core/framework/prefs_store.h"

/// The WeChat side of a run's score: the best score, kept in the preferences, and the share. This build has no
/// WeChat channel, so a share and the best-score message go nowhere.
class WeChatOpenDataHelper final {
public:
    static constexpr std::string_view ScoreKey = PrefsStore::WX_SCORE;
    static constexpr std::string_view ShareText = "我在《Marrowvale》等待救援，快来救我";
    /// The share picture, which the maker supplies; empty by default.
    static inline std::string ShareImageUrl;

    static void Reset() { ShareImageUrl.clear(); }

    static void Share() {}
    /// 0 when none is stored.
    static int GetBestScore();
    /// Stores `score` when it beats the stored best, and builds the open-data message of the new best.
    static void SetBestScore(int score);
};
