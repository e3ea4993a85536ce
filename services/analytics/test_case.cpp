/*
 * Runs one fixed sequence against the analytics SDK as soon as the component starts: initialise,
 * turn on logging and encryption, sign two profiles in, sign off.
 */
#include "services/analytics/test_case.h"

#include "engine/analytics/analytics_sdk.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_settings.h"

namespace {

constexpr const char* FIRST_PROFILE = "sim-profile-1";
constexpr const char* SECOND_PROFILE = "sim-profile-2";
// Spelt so by the original.
constexpr const char* SECOND_PROVIDER = "app strore";

}  // namespace

void TestCase::Start() {
    engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
    // This is the same current SDK that `UmengSDKHost::Run` initialises, but with another key and
    // channel.
    sdk.Init(AnalyticsSettings::Instance().TestCaseAppKey, CHANNEL);
    sdk.SetLogEnabled(true);
    sdk.SetEncryptEnabled(true);
    sdk.ProfileSignIn(FIRST_PROFILE);
    sdk.ProfileSignIn(SECOND_PROFILE, SECOND_PROVIDER);
    engine::Log::Info("{}: profiles signed in", Name());
    sdk.ProfileSignOff();
}
