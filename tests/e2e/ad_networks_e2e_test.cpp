/*
 * Runs ad requests from the game's dispatcher down to a simulated Java bridge and back, for one ad
 * network at a time. The bundled configuration is rewritten to name that network alone, the
 * services start with it, and the test asks for an ad kind and counts the reward and close
 * callbacks. One parameterised suite plays a successful ad through the simulated panel, for the
 * pairs of kind and network that have a bridge. The other scripts a failure and checks that a
 * shown request still ends with a single close. Scripts and the activity state must be in place
 * before the services start, because start-up already binds and loads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/client_static_config.h"
#include "engine/android/ad_network_row.h"
#include "engine/android/ad_script.h"
#include "engine/android/android_side.h"
#include "engine/android/simulated_ad_network.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/android/simulated_ad_panel.h"
#include "engine/core/ref.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/ad_network_code.h"
#include "services/ads/ad_show_dispatcher.h"
#include "services/ads/ad_style.h"
#include "services/ads/iad_manager.h"
#include "tests/e2e/ad_services_fixture.h"
#include "tests/support/analytics_records.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::android::AdEvent;
using engine::android::AdScript;
using engine::android::AndroidSide;
using engine::android::LoadScript;
using engine::android::ShowScript;
using engine::android::SimulatedAdNetwork;
using engine::android::SimulatedAdNetworks;
using engine::android::SimulatedAdPanel;

/// The Java bridge class behind each network code with a bridge.
struct Network {
    std::string_view code;
    std::string_view javaClass;
};

constexpr Network NETWORKS[] = {
    {"CSJ", "com.qxv.csjsdk.CSJAdBridge"},        {"Google", "com.qxv.googlead.GoogleADBridge"},
    {"GDT", "com.vemp.gdtsdkbridge.GDTADBridge"}, {"KS", "com.qxv.kssdk.KSADBridge"},
    {"M233", "com.qxv.metaad.MetaAdBridge"},      {"M4399", "com.qxv.adunion.AdUnionBridge"},
    {"OPPO", "com.qxv.oppoad.OppoUnionADBridge"}, {"XMI", "com.qxv.xiaomiad.XiaoMiADBridge"},
};

// An unknown code gives an empty name instead of an error. BridgedKindCases relies on that to
// leave out networks without a bridge.
std::string_view JavaClassOf(std::string_view code) {
    auto it = std::find_if(std::begin(NETWORKS), std::end(NETWORKS), [&](const Network& n) { return n.code == code; });
    return it == std::end(NETWORKS) ? std::string_view() : it->javaClass;
}

/// One ad kind asked for under one network code: the dispatcher's own table decides which pairs exist.
struct KindCase {
    int kind;
    AdNetworkCode network;
};

// GoogleTest finds this by argument type and uses it to print the parameter of a failing case
// readably.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.network.code << " kind " << c.kind;
}

// Test names must be unique within the suite and may hold only letters, digits and underscores.
// The kind is part of the name so that a manager class listed under two kinds does not produce a
// duplicate.
std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) {
    return std::string(info.param.network.managerClass) + "_Kind" + std::to_string(info.param.kind);
}

std::vector<KindCase> BridgedKindCases() {
    // The kind numbers are those passed to ShowAD: 1 banner, 2 full screen, 3 reward, 4
    // interstitial, 6 native. They are not consecutive, so they are written out and not derived
    // from the position.
    const std::pair<int, std::span<const AdNetworkCode>> columns[] = {{1, BANNER_NETWORKS},
                                                                      {2, FULL_SCREEN_NETWORKS},
                                                                      {3, REWARD_NETWORKS},
                                                                      {4, INTERSTITIAL_NETWORKS},
                                                                      {6, NATIVE_NETWORKS}};
    std::vector<KindCase> cases;
    for (const auto& [kind, column] : columns) {
        for (const AdNetworkCode& network : column) {
            if (!JavaClassOf(network.code).empty()) cases.push_back({kind, network});
        }
    }
    return cases;
}

// The key is derived from the network code and the placement id from the manager class. Managers
// of one network therefore share a key but differ in placement, and a load call shows which
// manager's configuration reached the bridge.
std::string AppKeyOf(std::string_view code) {
    return "app-" + std::string(code);
}

std::string PosIdOf(std::string_view managerClass) {
    return "pos-" + std::string(managerClass);
}

/// The bundled configuration with its ad network table replaced by every manager class of `code`'s network and
/// every kind's order naming `code` alone, with no intervals between ads.
std::string ConfigNaming(std::string_view code, const std::string& bundled) {
    // The ordered variant keeps the bundled key order when the text is written out again.
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(bundled);
    for (auto it = config.begin(); it != config.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
        // advances by itself only when the entry stays. The end is read anew on each pass because
        // it moves as well.
        it = ADManagerRegistry::IsManagerClassName(it.key()) ? config.erase(it) : std::next(it);
    }
    const std::span<const AdNetworkCode> columns[] = {BANNER_NETWORKS, FULL_SCREEN_NETWORKS, REWARD_NETWORKS,
                                                      INTERSTITIAL_NETWORKS, NATIVE_NETWORKS};
    for (std::span<const AdNetworkCode> column : columns) {
        for (const AdNetworkCode& network : column) {
            // A manager class may stand in several columns; the first occurrence writes its entry
            // and later ones are skipped.
            if (network.code != code || config.contains(network.managerClass)) continue;
            config[std::string(network.managerClass)] = {{"SetAPPKEY", AppKeyOf(code)},
                                                         {"SetPOSID", PosIdOf(network.managerClass)}};
        }
    }
    for (const char* order :
         {"OrderADBanner", "OrderADFullScreen", "OrderADReward", "OrderADInterstitial", "OrderADNative"})
        config[order] = {std::string(code)};
    for (const char* interval :
         {"MetaBannerADInterVal", "MetaInterADInterval", "MetaFullScreenADInterval", "MetaNativeADInterval"})
        config[interval] = 0;
    return config.dump();
}

/// The simulated format whose target is `managerClass`, and its index among the format's targets.
const engine::android::AdFormatRow* FormatOf(std::string_view javaClass, std::string_view managerClass) {
    // Gives null both for a Java class without a simulated row and for a manager that none of the
    // row's formats serves. Callers assert on it before reading the format.
    const engine::android::AdNetworkRow* row = SimulatedAdNetworks::FindRow(javaClass);
    if (row == nullptr) return nullptr;
    for (const engine::android::AdFormatRow& format : row->formats) {
        for (const engine::android::AdTarget& target : format.targets) {
            if (target.object == managerClass) return &format;
        }
    }
    return nullptr;
}

/// The ad services with a configuration that names one network, and what the game asks of them.
class AdNetworkE2ETest : public test::AdServicesTest<test::EngineTest> {
protected:
    explicit AdNetworkE2ETest(bool showPanel = true) : AdServicesTest({.showPanel = showPanel}) {}

    void Start(std::string_view code) { StartServices(ConfigNaming(code, BundledConfig())); }

    static SimulatedAdNetwork& Simulated(std::string_view code) {
        // `code` has to be one of NETWORKS, since the result is dereferenced straight away.
        return *SimulatedAdNetworks::Of(AndroidSide::Get(), JavaClassOf(code));
    }

    /// The calls on `javaClass` whose method is `method` and that carry the text `argument` (empty: any).
    static int CallsWith(std::string_view javaClass, std::string_view method, std::string_view argument = {}) {
        int count = 0;
        for (const engine::android::JavaCall& call : AndroidSide::Get().Calls()) {
            if (call.javaClass != javaClass || call.method != method) continue;
            const bool carries =
                argument.empty() || std::any_of(call.args.begin(), call.args.end(), [&](const auto& value) {
                    // Arguments can hold other types than text; those never match. A call counts
                    // once, even if the text occurs in it twice.
                    const auto* text = std::get_if<std::string>(&value);
                    return text != nullptr && *text == argument;
                });
            count += carries ? 1 : 0;
        }
        return count;
    }

    /// Whether the binds on `javaClass` pass texts (a network that binds with the activity alone has no key).
    static bool BindTakesText(std::string_view javaClass, std::string_view bind) {
        // Looks at the calls already recorded, so it is meaningful only after Start has bound the
        // network.
        const auto& calls = AndroidSide::Get().Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const engine::android::JavaCall& call) {
            return call.javaClass == javaClass && call.method == bind &&
                   std::any_of(call.args.begin(), call.args.end(),
                               [](const auto& value) { return std::holds_alternative<std::string>(value); });
        });
    }

    /// The analytics events recorded so far whose names start with `prefix`.
    std::vector<std::string> EventsOf(const std::string& prefix) const {
        std::vector<std::string> events;
        // Keeps the recorded order, which lets a caller cut off the events before its request by
        // their count and compare the rest as a sequence.
        for (const std::string& id : test::RecordedAnalyticsEvents(userData)) {
            if (id.starts_with(prefix)) events.push_back(id);
        }
        return events;
    }

    /// Asks the dispatcher for `kind`, counting what it calls back.
    bool Ask(int kind) {
        // The return value tells whether the dispatcher accepted the request. The callbacks arrive
        // in later frames, so the counters have to be read after stepping.
        return ADShowDispatcher::ShowAD(
            kind, [this] { ++rewards; }, nullptr, [this] { ++closes; });
    }

    int rewards = 0;
    int closes = 0;
};

class AdNetworkKindE2ETest : public AdNetworkE2ETest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AdNetworkKindE2ETest, AnAdOfTheKindGoesThroughTheNetworksBridgeAndThePanel) {
    const KindCase& c = GetParam();
    const std::string_view javaClass = JavaClassOf(c.network.code);
    const engine::android::AdFormatRow* format = FormatOf(javaClass, c.network.managerClass);
    ASSERT_NE(format, nullptr) << "the simulated bridge serves " << c.network.managerClass;
    Start(c.network.code);

    const std::string& bind = SimulatedAdNetworks::FindRow(javaClass)->bind;
    EXPECT_GE(CallsWith(javaClass, bind), 1) << "bound";
    if (BindTakesText(javaClass, bind)) {
        EXPECT_GE(CallsWith(javaClass, bind, AppKeyOf(c.network.code)), 1) << "bound with the application key";
    }
    // This network's banner and native ads show as soon as they load, and start-up loads every manager.
    if (SimulatedAdPanel* early = engine.Scenes().FindObjectOfType<SimulatedAdPanel>()) early->Dismiss();
    Step();
    ASSERT_EQ(engine.Scenes().FindObjectOfType<SimulatedAdPanel>(), nullptr);
    // These two values are baselines: start-up may already have left events behind, so the checks
    // below compare against the state just before the request.
    const int watchedBefore = engine::PlayerPrefs::GetInt("WatchRewardProgress", 0);
    const std::string eventName = ADShowDispatcher::AdEventName(c.network.type, "");
    const size_t eventsBefore = EventsOf(eventName).size();
    ASSERT_TRUE(Ask(c.kind)) << "the dispatcher shows an ad of kind " << c.kind;
    // At least one, because start-up may have loaded the same placement already. The show count
    // below is exact, since only the request leads to a show.
    EXPECT_GE(CallsWith(javaClass, format->load, PosIdOf(c.network.managerClass)), 1)
        << "loaded with the manager's placement id";
    if (format->shape == engine::android::AdShape::CACHE_THEN_SHOW) {
        EXPECT_EQ(CallsWith(javaClass, format->show), 1) << "shown through the bridge";
    }
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(rewards, 0) << "nothing is reported on the frame of the request";

    ASSERT_TRUE(StepUntil(2.0f, [&] { return engine.Scenes().FindObjectOfType<SimulatedAdPanel>() != nullptr; }))
        << "the simulated ad opens";
    const engine::Ref<SimulatedAdPanel> panel = engine.Scenes().FindObjectOfType<SimulatedAdPanel>();
    // The wait also ends if the panel vanishes, so a panel that closes by itself fails at the null
    // check below and not by a timeout.
    ASSERT_TRUE(StepUntil(SimulatedAdPanel::COUNTDOWN_SECONDS + 1.0f,
                          [&] { return panel.Get() == nullptr || panel->CountdownEnded(); }));
    Step();
    ASSERT_NE(panel.Get(), nullptr) << "the ad stays up until it is closed";
    ASSERT_NE(panel->CloseButton(), nullptr);
    panel->CloseButton()->onClick.Raise();
    // The click has to travel back through the bridge to the callbacks, so they are read a few
    // frames later.
    Step(3);

    const bool rewarded = c.kind == 3;
    EXPECT_EQ(rewards, rewarded ? 1 : 0) << "a rewarded video rewards once, any other kind never";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), watchedBefore + (rewarded ? 1 : 0));
    // Some targets have no close event and some ad types have no event name; for those the close
    // count and the event sequence are not checked.
    if (!format->targets.front().close.empty() && !eventName.empty()) {
        EXPECT_EQ(closes, 1) << "the caller hears the close";
        std::vector<std::string> expected{eventName + "Request", eventName + "Show"};
        if (rewarded) expected.push_back(eventName + "Complete");
        expected.push_back(eventName + "Close");
        std::vector<std::string> events = EventsOf(eventName);
        // Drops what was recorded before the request, then removes ids outside the expected set.
        // Repeated expected events stay in, so a second Show or Close still fails the comparison.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsBefore));
        std::erase_if(events, [&](const std::string& id) {
            return std::find(expected.begin(), expected.end(), id) == expected.end();
        });
        EXPECT_EQ(events, expected);
    }
}

// The cases come from the dispatcher's columns and NETWORKS, so a new entry in either is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(EveryBridgedPair, AdNetworkKindE2ETest, ::testing::ValuesIn(BridgedKindCases()), CaseName);

/// One way a rewarded video can go wrong on one network.
enum class Failure { LoadFails, ShowFails, Skipped, Silence, Unbound };

struct FailureCase {
    Failure failure;
    std::string_view code;
    int kind = 3;
    /// Whether the network counts the failure as a watched video.
    bool rewarded = false;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.code << " kind " << c.kind << " failure " << static_cast<int>(c.failure);
}

AdScript ScriptOf(Failure failure) {
    AdScript script;
    switch (failure) {
        case Failure::LoadFails:
            script.load = {LoadScript::Outcome::FAILED, 0.2f, "no fill"};
            break;
        case Failure::ShowFails:
            // The load keeps its default, so the request gets as far as the show before it fails.
            script.show.outcome = ShowScript::Outcome::FAIL;
            break;
        case Failure::Skipped:
            // The ad opens, is skipped and then closes, with no reward event in between. Whether
            // that counts as watched is up to the network, which is what `rewarded` in the case
            // records.
            script.show.events = {{AdEvent::SHOWN, 0.0f}, {AdEvent::SKIPPED, 0.5f}, {AdEvent::CLOSED, 0.6f}};
            break;
        case Failure::Silence:
            // The bridge reports nothing after the show, so the request can end only through the
            // dispatcher's own timeout.
            script.show.outcome = ShowScript::Outcome::SILENCE;
            break;
        case Failure::Unbound:
            // An unbound network needs no script: the test removes the activity instead, and the
            // bridge is never reached.
            break;
    }
    return script;
}

std::vector<FailureCase> FailureCases() {
    std::vector<FailureCase> cases;
    // Five failures times eight networks plus one banner give 45 cases. XMI appears twice per
    // failure, as kind 3 and kind 1, and the kind in the test name keeps the two apart.
    for (Failure failure :
         {Failure::LoadFails, Failure::ShowFails, Failure::Skipped, Failure::Silence, Failure::Unbound}) {
        for (const Network& network : NETWORKS) {
            // Only this network counts a skipped video as watched.
            cases.push_back({failure, network.code, 3, failure == Failure::Skipped && network.code == "CSJ"});
        }
        // The banner that shows as soon as it loads.
        cases.push_back({failure, "XMI", 1});
    }
    return cases;
}

std::string FailureName(const ::testing::TestParamInfo<FailureCase>& info) {
    // Indexed by the enum's value, so the names must follow the order of Failure, and a new
    // failure needs its name at the same position.
    constexpr const char* NAMES[] = {"LoadFails", "ShowFails", "Skipped", "Silence", "Unbound"};
    return std::string(NAMES[static_cast<int>(info.param.failure)]) + "_" + std::string(info.param.code) + "_Kind" +
           std::to_string(info.param.kind);
}

class AdNetworkFailureE2ETest : public AdNetworkE2ETest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Runs without the panel: the script alone decides how the ad goes, and nothing has to be
    // clicked.
    AdNetworkFailureE2ETest() : AdNetworkE2ETest(false) {}
};

TEST_P(AdNetworkFailureE2ETest, TheRequestEndsWithTheCallersCloseAndARewardOnlyForAWatchedVideo) {
    const FailureCase& c = GetParam();
    const std::string_view javaClass = JavaClassOf(c.code);
    std::optional<AdNetworkCode> network;
    for (const KindCase& pair : BridgedKindCases()) {
        if (pair.kind == c.kind && pair.network.code == c.code) network = pair.network;
    }
    ASSERT_TRUE(network.has_value());
    const engine::android::AdFormatRow* format = FormatOf(javaClass, network->managerClass);
    ASSERT_NE(format, nullptr);
    // Has to happen before Start, as does the script below. Otherwise the loads of start-up would
    // run with a bound network and a successful script, and an ad would already be waiting.
    if (c.failure == Failure::Unbound) AndroidSide::Get().SetActivity(engine::android::ActivityState::Absent);
    Simulated(c.code).SetDefaultScript(ScriptOf(c.failure));
    Start(c.code);
    Step(120);  // every retry the facade makes has come back

    const bool loadsFirst = format->shape == engine::android::AdShape::CACHE_THEN_SHOW;
    if (c.failure == Failure::LoadFails && loadsFirst) {
        EXPECT_EQ(CallsWith(javaClass, format->load), 5) << "a fresh load and four retries, then none";
    }
    // Taken once the start-up retries have finished, so any increase seen later comes from the
    // request itself.
    const int loadsBefore = CallsWith(javaClass, format->load);
    const bool shown = Ask(c.kind);
    // Networks with an event for a failed show can end the request immediately. The others look
    // like silence to the dispatcher and end with its timeout.
    const bool endsAtOnce = c.failure == Failure::ShowFails && !format->targets.front().showFail.empty();
    // A refused request has no close to wait for and stops the wait at once. Otherwise the limit
    // lies 5 s beyond the dispatcher's timeout, so that path has time to finish.
    StepUntil(ADShowDispatcher::SILENCE_TIMEOUT_SECONDS + 5.0f, [&] { return !shown || closes > 0; });
    // Extra frames give a wrongly repeated close or a late reward the chance to show up in the
    // counters.
    Step(10);

    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    EXPECT_EQ(closes, shown ? 1 : 0) << "a shown request ends with the caller's close, once";
    if (c.failure == Failure::Unbound) {
        // Counts calls of any method, since binding and loading must both be absent, not just the
        // show.
        EXPECT_EQ(std::count_if(AndroidSide::Get().Calls().begin(), AndroidSide::Get().Calls().end(),
                                [&](const auto& call) { return call.javaClass == javaClass; }),
                  0)
            << "an unbound manager calls nothing";
    }
    // Applies to formats that cache before showing: the failed show has used up the cached ad, so
    // another load has to follow for the next request.
    if (endsAtOnce && shown && loadsFirst) {
        EXPECT_GT(CallsWith(javaClass, format->load), loadsBefore) << "a failed show is followed by a fresh load";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNetwork, AdNetworkFailureE2ETest, ::testing::ValuesIn(FailureCases()), FailureName);

}  // namespace
