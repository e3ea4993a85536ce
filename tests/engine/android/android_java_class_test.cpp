/*
 * Checks static calls made through AndroidJavaClass against a simulation registered under one
 * class name. The Android side logs a call, the simulation answers it, and the answer is held
 * against the type the caller asked for. Whatever goes wrong on the way has to reach the caller as
 * an AndroidJavaException, mostly with an exact text. Tests steer the outcome by changing the
 * simulation's answer between calls.
 */
#include "engine/android/android_java_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaException;
using engine::android::AndroidJavaObject;
using engine::android::JavaValue;

constexpr const char* BRIDGE = "com.example.Bridge";

/// Answers "answer" with a fixed value, "fail" with a plain exception and anything else as a missing method.
class FixedAnswers final : public engine::android::JavaClassSimulation {
public:
    // The arguments are ignored, as the log is where they are checked. The plain exception of
    // "fail" is there to be turned into a Java exception on its way to the caller.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>&) override {
        if (method == "answer") return answer;
        if (method == "fail") throw std::runtime_error("the SDK is not ready");
        throw AndroidJavaException("no method " + std::string(method));
    }

    // Public so that a test can swap in a value of another type, or std::monostate for no value at
    // all.
    JavaValue answer = true;
};

class AndroidJavaClassTest : public test::AndroidTest {
protected:
    // Members are initialised before this body runs, so the simulation already exists although it
    // is declared further down.
    AndroidJavaClassTest() { side.Register(BRIDGE, simulation); }

    std::shared_ptr<FixedAnswers> simulation = std::make_shared<FixedAnswers>();
};

TEST_F(AndroidJavaClassTest, EveryCallIsLoggedWithItsArgumentsBeforeItIsAnswered) {
    AndroidJavaClass bridge(BRIDGE);
    const AndroidJavaObject activity{"com.example.Activity"};
    // One argument of each kind. The literal text is logged as a std::string, 2 as a 32-bit int,
    // and 9'000'000'000, which does not fit into 32 bits, as a 64-bit one.
    EXPECT_TRUE(bridge.CallStatic<bool>("answer", "pos-7", 2, 9'000'000'000LL, 0.5, true, activity));
    // This call fails, yet it must be the second entry of the log: logging comes before answering.
    EXPECT_THROW(bridge.CallStatic("missing"), AndroidJavaException);

    ASSERT_EQ(side.Calls().size(), 2u);
    EXPECT_EQ(side.Calls()[0].javaClass, BRIDGE);
    EXPECT_EQ(side.Calls()[0].method, "answer");
    const std::vector<JavaValue> expected{
        std::string("pos-7"), int32_t{2}, int64_t{9'000'000'000}, 0.5, true, activity};
    EXPECT_EQ(side.Calls()[0].args, expected);
    EXPECT_EQ(side.Calls()[1].method, "missing");
    side.ClearCalls();
    EXPECT_TRUE(side.Calls().empty());
}

TEST_F(AndroidJavaClassTest, AClassWithoutASimulationCannotBeFound) {
    try {
        // The constructor itself must throw, so an unknown class is noticed before any call is
        // made or logged.
        AndroidJavaClass missing("com.example.Missing");
        FAIL() << "a handle was made for an unknown class";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "no Java class com.example.Missing");
    }
    EXPECT_TRUE(side.Calls().empty());
}

TEST_F(AndroidJavaClassTest, AnAnswerOfAnotherTypeNamesClassMethodAndBothTypes) {
    simulation->answer = std::string("yes");
    AndroidJavaClass bridge(BRIDGE);
    try {
        bridge.CallStatic<bool>("answer");
        FAIL() << "a text was taken for a bool";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "com.example.Bridge.answer answered String where boolean was asked for");
    }
    // The same answer passes once a text is asked for, and a call that asks for no type accepts
    // whatever comes back.
    EXPECT_EQ(bridge.CallStatic<std::string>("answer"), "yes");
    EXPECT_NO_THROW(bridge.CallStatic("answer"));
}

TEST_F(AndroidJavaClassTest, AnOptionalAnswerTakesNothingAsNoneAndStillChecksTheType) {
    AndroidJavaClass bridge(BRIDGE);
    simulation->answer = std::monostate{};
    EXPECT_EQ(bridge.CallStatic<std::optional<std::string>>("answer"), std::nullopt);
    simulation->answer = std::string("yes");
    EXPECT_EQ(bridge.CallStatic<std::optional<std::string>>("answer"), "yes");
    simulation->answer = int32_t{3};
    try {
        bridge.CallStatic<std::optional<std::string>>("answer");
        FAIL() << "an int was taken for a text";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "com.example.Bridge.answer answered int where String was asked for");
    }
}

TEST_F(AndroidJavaClassTest, ASimulationsFailureReachesTheCallerAsAJavaException) {
    AndroidJavaClass bridge(BRIDGE);
    try {
        bridge.CallStatic("fail");
        FAIL() << "the failure was swallowed";
    } catch (const AndroidJavaException& e) {
        // The text of the plain exception is kept behind the class and method that threw it.
        EXPECT_STREQ(e.what(), "com.example.Bridge.fail threw: the SDK is not ready");
    }
}

TEST_F(AndroidJavaClassTest, TheCurrentActivityIsPresentAbsentOrThrowingAsSet) {
    // The activity is present without being set. Asserted, because the next line dereferences the
    // optional.
    ASSERT_TRUE(engine::android::CurrentActivity().has_value());
    EXPECT_FALSE(engine::android::CurrentActivity()->javaClass.empty());
    side.SetActivity(engine::android::ActivityState::Absent);
    EXPECT_FALSE(engine::android::CurrentActivity().has_value());
    side.SetActivity(engine::android::ActivityState::Throwing);
    EXPECT_THROW(engine::android::CurrentActivity(), AndroidJavaException);
}

}  // namespace
