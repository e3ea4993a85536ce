/*
 * Checks the Android tools component against a simulated Java side, whose activity and bridge are
 * scripted and whose calls are recorded. Waking looks up the activity and the bridge and binds the
 * two; starting, in the next step, uses the SDK level to decide whether to check the listed
 * permissions and request them. Most tests script the Java side, wake the component through Wake,
 * then compare calls, requests and log lines. A Java exception must end in a log line and a
 * fallback value, and must not stop the component.
 */
#include "services/android/bp_android_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/android/simulated_activity.h"
#include "engine/android/simulated_oaid_bridge.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/device_identifier.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::LogLevel;
using engine::android::ActivityState;
using engine::android::AndroidSide;
using engine::android::SimulatedActivity;
using engine::android::SimulatedOaidBridge;

constexpr const char* CAMERA = "android.permission.CAMERA";
constexpr const char* STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* PHONE = "android.permission.READ_PHONE_STATE";

class BpAndroidToolsTest : public test::AndroidTest {
protected:
    /// A tool component woken on a new object named `name`, its permissions set before it starts; stepped once,
    /// so it has started.
    BpAndroidTools& Wake(std::vector<std::string> permissions = {}, const std::string& name = "BpAndroidTools") {
        engine::SceneObject& object = Create(name);
        auto& tools = object.AddComponent<BpAndroidTools>();
        // Adding the component has already woken it, but its start waits for the step below, so
        // the list is in place when the start reads it.
        tools.permissions = std::move(permissions);
        Step();
        return tools;
    }

    /// The calls of `method` on any class, in order.
    std::vector<engine::android::JavaCall> CallsOf(std::string_view method) const {
        // The calls are copied out, so a result stays valid while the side records further ones.
        std::vector<engine::android::JavaCall> calls;
        std::copy_if(side.Calls().begin(), side.Calls().end(), std::back_inserter(calls),
                     [&](const engine::android::JavaCall& call) { return call.method == method; });
        return calls;
    }

    // Installed before a tool component wakes, since the wake already looks the class up and binds
    // it.
    SimulatedOaidBridge& bridge = SimulatedOaidBridge::Install(side);
    SimulatedActivity& activity = *SimulatedActivity::Of(side);
    // Listens from before the wake, so the warnings of a failing bind are caught too.
    engine::LogCapture log;
};

TEST_F(BpAndroidToolsTest, WakingBindsTheBridgeWithTheActivityAndKeepsItsObjectAcrossLoads) {
    BpAndroidTools& tools = Wake();
    EXPECT_EQ(BpAndroidTools::ins.Get(), &tools);
    EXPECT_TRUE(tools.oaidBridge.has_value());
    EXPECT_TRUE(bridge.IsBound());
    // The bridge is given the scene object's name, not the class's: the last test wakes a
    // component on "Next" and finds that name bound.
    EXPECT_EQ(bridge.BoundObject(), "BpAndroidTools");
    const auto binds = CallsOf("bind");
    ASSERT_EQ(binds.size(), 1u);
    ASSERT_EQ(binds[0].args.size(), 2u);
    EXPECT_EQ(binds[0].args[0],
              engine::android::JavaValue(engine::android::AndroidJavaObject{std::string(AndroidSide::ACTIVITY_CLASS)}));
    EXPECT_EQ(&tools.GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

// One run of the start step: the SDK level, the permissions wanted and the scripted answers, then
// what must be checked and whether a request follows.
struct PermissionCase {
    const char* name;
    int sdkInt;
    std::vector<std::string> permissions;
    /// Scripted answers, by permission; a missing answer means the check throws.
    std::vector<std::pair<std::string, std::optional<int32_t>>> answers;
    /// The permissions checked, in order.
    std::vector<std::string> checked;
    // Whether exactly one request is expected. It carries the whole list, with the permissions
    // already granted or not yet checked as well.
    bool requested;

    // Makes a failing case readable: the test library prints this name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.name; }
};

class BpAndroidToolsPermissionTest : public BpAndroidToolsTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(BpAndroidToolsPermissionTest, StartChecksThePermissionsOnNewAndroidsAndAsksForThemWhenOneIsMissing) {
    const PermissionCase& c = GetParam();
    // The scripting has to come before Wake, because the start step that runs inside it reads both
    // the level and the answers.
    bridge.SetAndroidSDKInt(c.sdkInt);
    for (const auto& [permission, answer] : c.answers) {
        if (answer) {
            activity.SetPermissionAnswer(permission, *answer);
        } else {
            activity.SetPermissionThrows(permission);
        }
    }
    Wake(c.permissions);

    std::vector<std::string> checked;
    for (const auto& call : CallsOf("checkSelfPermission"))
        checked.push_back(std::get<std::string>(call.args.at(0)));
    // Order and length both count: the first check that is refused or throws ends the search, so
    // the permissions after it must not appear.
    EXPECT_EQ(checked, c.checked);
    const std::vector<SimulatedActivity::PermissionRequest> none;
    const std::vector<SimulatedActivity::PermissionRequest> one{
        {c.permissions, BpAndroidTools::PERMISSION_REQUEST_CODE}};
    EXPECT_EQ(activity.Requests(), c.requested ? one : none);
}

// SDK 22 and 23 stand on either side of the level from which permissions are checked. Only -1 or
// an exception counts as not granted, so the answers 7 and -2 pass, and so does a permission
// without a scripted answer. With CAMERA, STORAGE and PHONE listed and STORAGE at -1, two checks
// are made, PHONE is left unchecked and all three are requested.
INSTANTIATE_TEST_SUITE_P(
    Cases, BpAndroidToolsPermissionTest,
    ::testing::Values(
        PermissionCase{"Sdk22ChecksNothing", 22, {CAMERA, STORAGE}, {{CAMERA, -1}}, {}, false},
        PermissionCase{"Sdk23AllGranted", 23, {CAMERA, STORAGE}, {{CAMERA, 0}}, {CAMERA, STORAGE}, false},
        PermissionCase{"Sdk23DeniedStopsAtIt", 23, {CAMERA, STORAGE, PHONE}, {{STORAGE, -1}}, {CAMERA, STORAGE}, true},
        PermissionCase{"AnotherValueCountsAsGranted",
                       29,
                       {CAMERA, STORAGE},
                       {{CAMERA, 7}, {STORAGE, -2}},
                       {CAMERA, STORAGE},
                       false},
        PermissionCase{
            "AThrowingCheckCountsAsNotGranted", 23, {CAMERA, STORAGE}, {{CAMERA, std::nullopt}}, {CAMERA}, true},
        PermissionCase{"EmptyListAsksNothing", 23, {}, {}, {}, false}),
    [](const ::testing::TestParamInfo<PermissionCase>& param) { return std::string(param.param.name); });

TEST_F(BpAndroidToolsTest, EachPermissionCheckWritesItsAnswerAndAFailingOneItsFailure) {
    // Woken with an empty list, so the start step makes no checks and the answers below come from
    // the direct calls.
    BpAndroidTools& tools = Wake();
    activity.SetPermissionAnswer(CAMERA, -1);
    EXPECT_FALSE(tools.CheckPermission(CAMERA));
    EXPECT_TRUE(log.Contains("==============> result :-1"));
    activity.SetPermissionThrows(CAMERA);
    // The exception stays inside CheckPermission. The caller gets false, as for a refusal, and
    // only the log tells the two apart.
    EXPECT_FALSE(tools.CheckPermission(CAMERA));
    EXPECT_TRUE(log.Contains("DataPersist error : AndroidJavaException: "));
    EXPECT_TRUE(log.Contains("the permission android.permission.CAMERA cannot be checked"));
}

TEST_F(BpAndroidToolsTest, WithoutAnActivityPermissionsAreNotGrantedAndRequestsAreLogged) {
    BpAndroidTools& tools = Wake();
    // An activity can be lacking in two ways: the lookup finds none, or the lookup itself throws.
    // Both must give the same outcome.
    for (ActivityState state : {ActivityState::Absent, ActivityState::Throwing}) {
        side.SetActivity(state);
        log.Clear();
        EXPECT_FALSE(tools.CheckPermission(CAMERA));
        tools.RequestPermissions({CAMERA});
        // One line comes from the check and one from the request, which is why the log is cleared
        // in each round.
        EXPECT_EQ(std::count_if(
                      log.Entries().begin(), log.Entries().end(),
                      [](const engine::LogEntry& entry) { return entry.message.starts_with("DataPersist error : "); }),
                  2);
    }
    side.SetActivity(ActivityState::Present);
    // Here the activity is found and only the request itself fails, a later point of failure than
    // in the loop above.
    activity.SetRequestsThrow(true);
    log.Clear();
    tools.RequestPermissions({CAMERA});
    EXPECT_TRUE(log.Contains("DataPersist error : AndroidJavaException: "));
    EXPECT_TRUE(activity.Requests().empty());
}

// One run of getDeviceId. The engine's identifier is expected whenever `fromBridge` is false: for
// an empty id, a null one, a failing call and a missing class.
struct DeviceIdCase {
    const char* name;
    bool installed;
    bool fails;
    std::optional<std::string> bridgeId;  // none: Java's null
    bool fromBridge;

    friend void PrintTo(const DeviceIdCase& c, std::ostream* out) { *out << c.name; }
};

class BpAndroidToolsDeviceIdTest : public BpAndroidToolsTest, public ::testing::WithParamInterface<DeviceIdCase> {};

TEST_P(BpAndroidToolsDeviceIdTest, TheBridgesIdWhenItHasOneElseTheEnginesIdentifier) {
    const DeviceIdCase& c = GetParam();
    bridge.SetDeviceId(c.bridgeId);
    bridge.SetFailing("getDeviceId", c.fails);
    // The bridge goes with its registration: it is not touched after this.
    if (!c.installed) side.Register(std::string(SimulatedOaidBridge::JAVA_CLASS), nullptr);
    BpAndroidTools& tools = Wake();
    const std::string engineId = engine::DeviceIdentifier::Get();
    // An empty engine identifier would let the fallback cases pass on an empty result.
    ASSERT_FALSE(engineId.empty());
    // The optional is read only when `fromBridge` is true, and the case that sets it has an id, so
    // the null case is not dereferenced.
    EXPECT_EQ(tools.getDeviceId(), c.fromBridge ? *c.bridgeId : engineId);
    // Only a bridge that is there and throws makes an error line. A missing bridge or an id that
    // is empty or null falls back without one.
    EXPECT_EQ(log.Contains("BpAndroidTools[HasCachedAll] error: ", LogLevel::ERROR), c.installed && c.fails);
}

INSTANTIATE_TEST_SUITE_P(Cases, BpAndroidToolsDeviceIdTest,
                         ::testing::Values(DeviceIdCase{"BridgeId", true, false, "oaid-7f3a", true},
                                           DeviceIdCase{"EmptyBridgeId", true, false, "", false},
                                           DeviceIdCase{"NullBridgeId", true, false, std::nullopt, false},
                                           DeviceIdCase{"FailingBridge", true, true, "oaid-7f3a", false},
                                           DeviceIdCase{"NoBridge", false, false, "oaid-7f3a", false}),
                         [](const ::testing::TestParamInfo<DeviceIdCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BpAndroidToolsTest, AMissingBridgeClassIsLoggedAndLeavesTheToolsWithoutOne) {
    // A null registration takes the class away before the wake, so the bridge cannot be created
    // and `oaidBridge` stays empty.
    side.Register(std::string(SimulatedOaidBridge::JAVA_CLASS), nullptr);
    BpAndroidTools& tools = Wake({CAMERA});
    EXPECT_TRUE(
        log.Contains("[OaidSDKBridge] init sdk fail: no Java class com.qxv.oaidsdk.OaidSDKBridge", LogLevel::WARNING));
    EXPECT_FALSE(tools.oaidBridge.has_value());
    // Without a bridge the level reads as 0, below the 23 at which checks begin, so CAMERA goes
    // unchecked although it is listed.
    EXPECT_EQ(tools.getAndroidSDKInt(), 0);
    tools.EnableDebug();
    EXPECT_TRUE(CallsOf("checkSelfPermission").empty());
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
}

TEST_F(BpAndroidToolsTest, AFailingBindIsLoggedAndKeepsTheBridgeForItsOtherCalls) {
    // Only the binding is lost when bind throws: the bridge object is kept, so the SDK level can
    // still be read and the permission step still runs.
    bridge.SetFailing("bind", true);
    activity.SetPermissionAnswer(CAMERA, -1);
    BpAndroidTools& tools = Wake({CAMERA});
    EXPECT_TRUE(log.Contains("[OaidSDKBridge] init sdk fail: com.qxv.oaidsdk.OaidSDKBridge.bind failed as scripted",
                             LogLevel::WARNING));
    EXPECT_TRUE(tools.oaidBridge.has_value());
    // This test sets no level, so 23 is what the simulated bridge answers by itself.
    EXPECT_EQ(tools.getAndroidSDKInt(), 23);
    EXPECT_EQ(activity.Requests().size(), 1u) << "the start step runs on the bridge's SDK level";
}

TEST_F(BpAndroidToolsTest, WithoutAnActivityNothingIsBoundAndAFailingLookupIsLogged) {
    for (ActivityState state : {ActivityState::Absent, ActivityState::Throwing}) {
        side.SetActivity(state);
        BpAndroidTools& tools = Wake({CAMERA}, state == ActivityState::Absent ? "Absent" : "Throwing");
        // A failed activity lookup costs more than a failed bind: no bridge is kept at all, so the
        // level is 0 and the start step requests nothing.
        EXPECT_FALSE(tools.oaidBridge.has_value());
        EXPECT_TRUE(CallsOf("bind").empty());
        EXPECT_EQ(tools.getAndroidSDKInt(), 0);
        EXPECT_TRUE(activity.Requests().empty());
        // The wake went on past the failure.
        EXPECT_EQ(&tools.GetSceneObject().GetScene(), &engine.Scenes().KeptScene());
        // Makes room for the next round. While this component lives, the next one to wake would be
        // destroyed together with its object.
        engine::DestroyImmediate(tools.GetSceneObject());
    }
    EXPECT_TRUE(
        log.Contains("[OaidSDKBridge] init sdk fail: the current activity cannot be obtained", LogLevel::WARNING));
}

TEST_F(BpAndroidToolsTest, SdkLevelAndDebugSwitchFailuresAreLoggedWithTheObjectsName) {
    BpAndroidTools& tools = Wake();
    tools.EnableDebug();
    EXPECT_TRUE(bridge.IsDebugEnabled());
    ASSERT_EQ(CallsOf("enableDebug").size(), 1u);
    EXPECT_EQ(CallsOf("enableDebug")[0].args, (std::vector<engine::android::JavaValue>{true, true}));

    // The failures are switched on after the wake, so the error lines below come from the direct
    // calls and not from the start step.
    bridge.SetFailing("getAndroidSDKInt", true);
    bridge.SetFailing("enableDebug", true);
    EXPECT_EQ(tools.getAndroidSDKInt(), 0);
    tools.EnableDebug();
    EXPECT_TRUE(
        log.Contains("BpAndroidTools[HasCachedAll] error: com.qxv.oaidsdk.OaidSDKBridge.getAndroidSDKInt "
                     "failed as scripted",
                     LogLevel::ERROR));
    EXPECT_TRUE(
        log.Contains("BpAndroidTools[beginGetLocation] error: com.qxv.oaidsdk.OaidSDKBridge.enableDebug "
                     "failed as scripted",
                     LogLevel::ERROR));
}

TEST_F(BpAndroidToolsTest, TheFirstToWakeStaysAndOnlyItGivesUpTheInstanceWhenDestroyed) {
    BpAndroidTools& first = Wake();
    // A Ref turns empty when its object is destroyed, so it can be asked afterwards, where a plain
    // reference would dangle.
    engine::Ref<engine::SceneObject> second = Create("Second");
    // The second component gives way while it wakes, so its object is gone by the time
    // AddComponent returns and the result must not be used.
    second->AddComponent<BpAndroidTools>();
    EXPECT_FALSE(second) << "a second tool component keeps its object";
    Step();
    EXPECT_EQ(BpAndroidTools::ins.Get(), &first);
    EXPECT_EQ(CallsOf("bind").size(), 1u);

    // The second one's end left the instance alone. Destroying the holder clears it, and the next
    // component to wake can take the place and bind again.
    engine::DestroyImmediate(first.GetSceneObject());
    EXPECT_EQ(BpAndroidTools::ins.Get(), nullptr);
    BpAndroidTools& next = Wake({}, "Next");
    EXPECT_EQ(BpAndroidTools::ins.Get(), &next);
    EXPECT_EQ(CallsOf("bind").size(), 2u);
    EXPECT_EQ(bridge.BoundObject(), "Next");
}

}  // namespace
