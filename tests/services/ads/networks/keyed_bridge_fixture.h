#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/message_receiver.h"
#include "engine/core/log.h"
#include "services/ads/networks/ad_union_banner_ad_mgr.h"
#include "services/ads/networks/ad_union_interstitial_ad_mgr.h"
#include "services/ads/networks/ad_union_video_ad_mgr.h"
#include "services/ads/networks/meta_ad_banner_ad_mgr.h"
#include "services/ads/networks/meta_ad_fullscreen_mgr.h"
#include "services/ads/networks/meta_ad_interstitial_ad_mgr.h"
#include "services/ads/networks/meta_ad_video_ad_mgr.h"
#include "tests/services/ads/networks/network_fixture.h"

namespace test {

constexpr std::string_view METAAD_CLASS = "com.qxv.metaad.MetaAdBridge";
constexpr std::string_view ADUNION_CLASS = "com.qxv.adunion.AdUnionBridge";
/// What the scripted bridges send with a callback in these tests.
constexpr std::string_view BRIDGE_TEXT = "network says 40029";

/// One manager of the MetaAd or the ADUnion network, with the bridge class it calls.
struct KeyedManager {
    NetworkManager manager;
    std::string_view javaClass;
    /// The manager's own `HasCachedAll`, which the contract does not offer.
    bool (*hasCachedAll)();
};

template <class T>
KeyedManager Keyed(std::string_view name, int type, std::string_view javaClass) {
    return {Manager<T>(name, type), javaClass, [] { return T::Instance()->HasCachedAll(); }};
}

inline const KeyedManager META_BANNER = Keyed<MetaAdBannerADMgr>("MetaAdBannerADMgr", 803, METAAD_CLASS);
inline const KeyedManager META_FULL = Keyed<MetaAdFullscreenMgr>("MetaAdFullscreenMgr", 804, METAAD_CLASS);
inline const KeyedManager META_INTER = Keyed<MetaAdInterstitialADMgr>("MetaAdInterstitialADMgr", 801, METAAD_CLASS);
inline const KeyedManager META_VIDEO = Keyed<MetaAdVideoADMgr>("MetaAdVideoADMgr", 802, METAAD_CLASS);
inline const KeyedManager UNION_BANNER = Keyed<ADUnionBannerADMgr>("ADUnionBannerADMgr", 503, ADUNION_CLASS);
inline const KeyedManager UNION_INTER = Keyed<ADUnionInterstitialADMgr>("ADUnionInterstitialADMgr", 501, ADUNION_CLASS);
inline const KeyedManager UNION_VIDEO = Keyed<ADUnionVideoADMgr>("ADUnionVideoADMgr", 502, ADUNION_CLASS);

/// A line a callback writes: a report as `Report` gives it, or a log line of the callback.
struct ExpectedLine {
    std::string text;
    engine::LogLevel level = engine::LogLevel::INFO;
    /// Written in release builds too (reports always are).
    bool everyBuild = false;
};

/// One row of a network's callback table, with `isDebug` and `reportLoadFail` set.
struct CallbackCase {
    KeyedManager keyed;
    std::string_view callback;
    std::vector<ExpectedLine> lines;
    Completion completion = Completion::None;
};

inline ExpectedLine Debug(std::string_view text) {
    return {std::string(DEBUG_LINE) + std::string(text)};
}

/// The scripted bridge of the parameter's network, with a started facade and reward listener.
template <class Param>
class KeyedSceneTest : public NetworkSceneTest, public testing::WithParamInterface<Param> {
protected:
    KeyedSceneTest() : NetworkSceneTest(testing::WithParamInterface<Param>::GetParam().keyed.javaClass) {}
};

/// Every callback row of a network; its TEST_P runs each in both builds with load failures reported or not.
class KeyedCallbackTest : public KeyedSceneTest<CallbackCase> {};

/// Each manager of `managers` answers exactly its own rows of `table` (a name two managers share included),
/// and has no row the table lacks.
inline void ExpectTableCoversEveryRow(std::span<const KeyedManager> managers, std::span<const CallbackCase> table) {
    for (const KeyedManager& keyed : managers) {
        SCOPED_TRACE(keyed.manager.name);
        std::set<std::string_view> own;
        for (const CallbackCase& c : table) {
            if (c.keyed.manager.name == keyed.manager.name) own.insert(c.callback);
        }
        auto& receiver = dynamic_cast<engine::android::MessageReceiver&>(keyed.manager.instance());
        for (const CallbackCase& c : table)
            EXPECT_EQ(receiver.ReceiveMessage(c.callback, ""), own.contains(c.callback)) << c.callback;
        EXPECT_EQ(own.size(), keyed.manager.descriptor().callbacks.size());
    }
}

inline void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.keyed.manager.name << "." << c.callback;
}

inline std::string CallbackCaseName(const testing::TestParamInfo<CallbackCase>& row) {
    return std::string(row.param.keyed.manager.name) + "_" + std::string(row.param.callback);
}

}  // namespace test
