/*
 * Checks the simulated OAID bridge from both ends: the test scripts answers and failures on the
 * C++ simulation, and calls the same bridge through its Java class handle. Calls with the wrong
 * arguments must throw without changing state, and any method can be made to fail and then
 * recover. The parameterised tests at the end repeat that failure check for each of the four
 * methods.
 */
#include "engine/android/simulated_oaid_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/android/android_java_class.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaException;
using engine::android::AndroidJavaObject;
using engine::android::SimulatedOaidBridge;

class SimulatedOaidBridgeTest : public test::AndroidTest {
protected:
    // Members are initialised in the order they are declared, so this must stay above `bridge`:
    // the simulation has to be installed before a handle to its class is made.
    SimulatedOaidBridge& simulation = SimulatedOaidBridge::Install(side);
    AndroidJavaClass bridge{std::string(SimulatedOaidBridge::JAVA_CLASS)};
    const AndroidJavaObject activity{"activity"};
};

TEST_F(SimulatedOaidBridgeTest, ADesktopBridgeAnswersSdk23AndNoDeviceIdUntilScripted) {
    EXPECT_EQ(bridge.CallStatic<int32_t>("getAndroidSDKInt"), 23);
    EXPECT_EQ(bridge.CallStatic<std::string>("getDeviceId"), "");
    simulation.SetAndroidSDKInt(22);
    simulation.SetDeviceId("oaid-42");
    EXPECT_EQ(bridge.CallStatic<int32_t>("getAndroidSDKInt"), 22);
    EXPECT_EQ(bridge.CallStatic<std::string>("getDeviceId"), "oaid-42");
    // Scripting no value at all is a case of its own, so the answer is asked for as an optional
    // string to tell it from text.
    simulation.SetDeviceId(std::nullopt);
    EXPECT_EQ(bridge.CallStatic<std::optional<std::string>>("getDeviceId"), std::nullopt);
}

TEST_F(SimulatedOaidBridgeTest, BindKeepsTheReceiversNameAndEnableDebugTurnsDebugOn) {
    EXPECT_FALSE(simulation.IsBound());
    bridge.CallStatic("bind", activity, "BpAndroidTools");
    EXPECT_TRUE(simulation.IsBound());
    EXPECT_EQ(simulation.BoundObject(), "BpAndroidTools");
    EXPECT_FALSE(simulation.IsDebugEnabled());
    bridge.CallStatic("enableDebug", true, true);
    EXPECT_TRUE(simulation.IsDebugEnabled());
}

TEST_F(SimulatedOaidBridgeTest, CallsOfAnotherShapeThrowAndChangeNothing) {
    // The first bind lacks the activity and the second has both arguments in the wrong order, so
    // position matters as well as type.
    EXPECT_THROW(bridge.CallStatic("bind", "BpAndroidTools"), AndroidJavaException);
    EXPECT_THROW(bridge.CallStatic("bind", "BpAndroidTools", activity), AndroidJavaException);
    EXPECT_THROW(bridge.CallStatic("enableDebug", true), AndroidJavaException);
    EXPECT_THROW(bridge.CallStatic<int32_t>("getAndroidSDKInt", 1), AndroidJavaException);
    EXPECT_THROW(bridge.CallStatic("getOAID"), AndroidJavaException);
    // Neither refused bind may count as one, and the enableDebug call that was an argument short
    // must not switch debugging on.
    EXPECT_FALSE(simulation.IsBound());
    EXPECT_FALSE(simulation.IsDebugEnabled());
}

// Pairs a method's name with a call that has the right arguments and return type for it. The
// handle and the activity are passed in because the cases are built outside any fixture.
struct FailingCase {
    const char* method;
    std::function<void(const AndroidJavaClass&, const AndroidJavaObject&)> call;
};

class SimulatedOaidBridgeFailureTest : public SimulatedOaidBridgeTest,
                                       public ::testing::WithParamInterface<FailingCase> {};

TEST_P(SimulatedOaidBridgeFailureTest, AMethodScriptedToFailThrowsUntilItIsToldOtherwise) {
    simulation.SetFailing(GetParam().method, true);
    EXPECT_THROW(GetParam().call(bridge, activity), AndroidJavaException);
    // For the bind case this shows that a scripted failure throws before the bridge is bound; the
    // other cases never bind it.
    EXPECT_FALSE(simulation.IsBound());
    simulation.SetFailing(GetParam().method, false);
    // The same call must now succeed, which also proves that the throw above came from the script
    // and not from wrong arguments.
    EXPECT_NO_THROW(GetParam().call(bridge, activity));
}

// The function at the end names each test after its method. GoogleTest needs these names to be
// unique and made of letters and digits, so a second case for the same method would need another
// name.
INSTANTIATE_TEST_SUITE_P(
    EveryMethod, SimulatedOaidBridgeFailureTest,
    ::testing::Values(
        FailingCase{"bind", [](const AndroidJavaClass& b,
                               const AndroidJavaObject& a) { b.CallStatic("bind", a, "BpAndroidTools"); }},
        FailingCase{"getAndroidSDKInt", [](const AndroidJavaClass& b,
                                           const AndroidJavaObject&) { b.CallStatic<int32_t>("getAndroidSDKInt"); }},
        FailingCase{"getDeviceId", [](const AndroidJavaClass& b,
                                      const AndroidJavaObject&) { b.CallStatic<std::string>("getDeviceId"); }},
        FailingCase{"enableDebug", [](const AndroidJavaClass& b,
                                      const AndroidJavaObject&) { b.CallStatic("enableDebug", true, true); }}),
    [](const ::testing::TestParamInfo<FailingCase>& param) { return std::string(param.param.method); });

}  // namespace
