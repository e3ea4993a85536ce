/*
 * Keeps the placeholder managers' logging and reporting out of their template, so it is compiled
 * once.
 */
#include "services/ads/networks/placeholder_ad_manager.h"

#include "engine/core/log.h"
#include "services/ads/ad_mgr_listener.h"

namespace {

#ifdef NDEBUG
// Decided by how this source is compiled, not the sources that instantiate the template.
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

}  // namespace

void PlaceholderLines::Debug(bool isDebug, std::string_view line) {
    if (DEBUG_BUILD && isDebug) engine::Log::Info("{}", line);
}

void PlaceholderLines::Report(void (ADMgr::*trigger)(ADSDKType, const std::string&), ADSDKType type,
                              std::string_view message) {
    // The instance is looked up at each report; without a facade the report is dropped.
    if (ADMgr* ads = ADMgr::Instance()) (ads->*trigger)(type, std::string(message));
}

void PlaceholderLines::HandOverReward(ADSDKType type) {
    if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(type);
}
