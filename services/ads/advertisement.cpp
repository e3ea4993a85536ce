#include "services/ads/advertisement.h"

#include "core/framework/client_static_config.h"
#include "core/framework/prefs_store.h"
#include "engine/io/player_prefs.h"

engine::Routine Advertisement::PlayAD(std::function<void()> showAd) {
    // Read at the end of the frame: a reward granted earlier in this frame already counts.
    co_await engine::WaitForEndOfFrame{};
    if (!NOAD && showAd) showAd();
}

void Advertisement::ApplyDailyLimit(const std::string& today) {
    if (engine::PlayerPrefs::GetString(PrefsStore::LAST_FIRST_LOGIN_TIME) != today) {
        engine::PlayerPrefs::SetString(PrefsStore::LAST_FIRST_LOGIN_TIME, today);
        engine::PlayerPrefs::SetInt(PrefsStore::WATCH_REWARD_PROGRESS, 0);
    }
    NOAD = engine::PlayerPrefs::GetInt(PrefsStore::WATCH_REWARD_PROGRESS, 0) >=
           ClientStaticConfig::Instance().PauseADNumber;
}
