/*
 * Puts static state back by calling the holders one after another, the game's first and the
 * engine's last. EngineTest calls it from its constructor, once the engine and the scene "Test"
 * exist, and again at the end of TearDown, when the scenes are gone. A derived fixture's
 * constructor runs after the first call, so what it sets up is kept for the test. A new
 * process-wide holder has to be added here, or its value carries over into the next test of the
 * same process.
 */
#include "tests/support/process_state.h"

#include "combat/items/item_service.h"
#include "core/content/game_data.h"
#include "core/content/progress_data.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/startup_settings.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "core/run/ui_match_infor.h"
#include "engine/core/debug_build.h"
#include "engine/core/fatal_failure.h"
#include "engine/core/local_date.h"
#include "engine/input/input.h"
#include "engine/io/localizer.h"
#include "engine/io/persistent_data.h"
#include "engine/io/resources.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_mgr_listener.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/advertisement.h"
#include "services/ads/networks/ad_network_settings.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/umeng_sdk_host.h"
#include "services/android/bp_android_tools.h"
#include "services/channels/channel_settings.h"
#include "services/channels/hykb_channel.h"
#include "services/channels/hykb_channel_anti_addiction_callback.h"
#include "services/channels/oppo_login.h"
#include "services/feedback/feedback_settings.h"
#include "services/voice/gme_sdk_host.h"
#include "services/voice/voice_record_task.h"
#include "services/voice/voice_settings.h"
#include "services/wechat/fix_screen.h"
#include "services/wechat/we_chat_open_data_helper.h"
#include "ui/menus/ui_managers.h"
#include "ui/text/emoji_table.h"

namespace test {

void ResetProcessState() {
    Ports::ResetAll();
    GameEvents::Reset();
    AppState::Reset();
    ClientStaticConfig::Reset();
    StartupSettings::Reset();
    GameData::Reset();
    ProgressData::Reset();
    ItemService::Reset();
    // The run fixture reaches the player through PlayerRunData::GetLocal() and
    // GameManager::Instance(); left alone, these could still lead a later test to a run whose
    // scene is unloaded.
    PlayerRunData::Reset();
    GameManager::Reset();
    UIMatchInfor::Reset();
    ADMgr::Reset();
    ADMgrListener::Reset();
    ADShowDispatcher::Reset();
    ADManagerRegistry::Reset();
    Advertisement::Reset();
    AnalyticsSettings::Reset();
    FeedbackSettings::Reset();
    AdNetworkSettings::Reset();
    UmengSDKHost::Reset();
    WeChatOpenDataHelper::Reset();
    // Resolution is static: after the test that sets it to 1280 × 720, a later test would
    // otherwise start from that size.
    WX_CODE::FixScreen::Reset();
    ChannelSettings::Reset();
    OppoLogin::Reset();
    HYKBChannel::Reset();
    HykbChannelAntiAddictionCallback::Reset();
    VoiceSettings::Reset();
    GMESDKHost::Reset();
    VoiceRecordTask::Reset();
    BpAndroidTools::Reset();
    EmojiTable::Reset();
    UIManagers::Reset();
    engine::LocalDate::Reset();
    engine::Input::Reset();
    engine::Localizer::Reset();
    engine::Resources::ReleaseAll();
    engine::PersistentData::Reset();
    engine::FatalFailure::Reset();
    engine::DebugBuild::Reset();
}

}  // namespace test
