#pragma once

#include <string>
#include <string_view>

/// Named access to the preference keys of the player name, the mix-mode tickets and the per-item ad unlock
/// counters; also the names of the other keys read in more than one place.
class PrefsStore final {
public:
    static constexpr std::string_view PLAYER_NAME = "PlayerName";
    static constexpr std::string_view MIX_MODE_TICKET = "MixModeTicket";
    static constexpr std::string_view MIX_MODE_AD_NUM = "MixModeAdNum";
    static constexpr std::string_view WEAPON_OR_PROP_LOCK = "WeaponOrPropLock_";
    static constexpr std::string_view WATCH_REWARD_PROGRESS = "WatchRewardProgress";
    /// Today's date as text, for the menu's daily reset of "WatchRewardProgress"; empty by default.
    static constexpr std::string_view LAST_FIRST_LOGIN_TIME = "LastFirstLoginTime";
    /// The best run score for the WeChat report; 0 by default.
    static constexpr std::string_view WX_SCORE = "wx_score";
    /// 1 once the player agreed to the privacy terms; 0 by default.
    static constexpr std::string_view PRIVARY = "Privary";
    /// Suffixes of a card's progress keys, appended to its item name without a separator.
    static constexpr std::string_view LOCK_SUFFIX = "_LOCK";
    static constexpr std::string_view LEVEL_SUFFIX = "_Level";
    static constexpr std::string_view END_LESS_LEVEL_SUFFIX = "_EndLessLevel";
    static constexpr std::string_view END_LESS_DIFF_SUFFIX = "_EndLessDiff";

    static PrefsStore& Instance();

    std::string GetPlayerName() const;
    void SetPlayerName(std::string_view name);
    /// 1 on a fresh install.
    int GetMixModeTicket() const;
    void SetMixModeTicket(int tickets);
    int GetMixModeAdNum() const;
    void SetMixModeAdNum(int count);
    int GetWeaponOrPropLock(std::string_view itemName) const;
    void SetWeaponOrPropLock(std::string_view itemName, int value);
};
