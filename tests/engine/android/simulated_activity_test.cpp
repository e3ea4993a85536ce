/*
 * Scripts the simulated activity through its C++ object and compares what Java-style calls then
 * answer. The fixture holds the activity that belongs to `side`, while the calls go through
 * CurrentActivity(), so the tests also rely on both routes ending at the same object. Scripted
 * permission answers, the list of recorded requests and thrown AndroidJavaExceptions are what gets
 * compared.
 */
#include "engine/android/simulated_activity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::AndroidJavaException;
using engine::android::SimulatedActivity;

constexpr const char* CAMERA = "android.permission.CAMERA";
constexpr const char* STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

class SimulatedActivityTest : public test::AndroidTest {
protected:
    /// The current activity's answer for `permission`; none when the check throws.
    static std::optional<int32_t> Check(const std::string& permission) {
        // Turning the exception into an empty optional lets a throwing check be compared with
        // EXPECT_EQ like any other answer.
        try {
            return engine::android::CurrentActivity()->Call<int32_t>("checkSelfPermission", permission);
        } catch (const AndroidJavaException&) {
            return std::nullopt;
        }
    }

    SimulatedActivity& activity = *SimulatedActivity::Of(side);
};

TEST_F(SimulatedActivityTest, EveryPermissionIsGrantedUntilScriptedOtherwise) {
    EXPECT_EQ(Check(CAMERA), SimulatedActivity::PERMISSION_GRANTED);
    activity.SetPermissionAnswer(CAMERA, SimulatedActivity::PERMISSION_DENIED);
    activity.SetPermissionAnswer(STORAGE, 7);
    EXPECT_EQ(Check(CAMERA), SimulatedActivity::PERMISSION_DENIED);
    EXPECT_EQ(Check(STORAGE), 7);
    EXPECT_EQ(Check("android.permission.INTERNET"), SimulatedActivity::PERMISSION_GRANTED);
    // Throwing takes the place of the earlier DENIED answer, and the next SetPermissionAnswer ends
    // the throwing again.
    activity.SetPermissionThrows(CAMERA);
    EXPECT_EQ(Check(CAMERA), std::nullopt);
    activity.SetPermissionAnswer(CAMERA, SimulatedActivity::PERMISSION_GRANTED);
    EXPECT_EQ(Check(CAMERA), SimulatedActivity::PERMISSION_GRANTED);
}

TEST_F(SimulatedActivityTest, RequestsAreKeptInOrderAndChangeNoAnswer) {
    activity.SetPermissionAnswer(CAMERA, SimulatedActivity::PERMISSION_DENIED);
    const auto current = engine::android::CurrentActivity();
    current->Call("requestPermissions", std::vector<std::string>{CAMERA, STORAGE}, 0);
    // An empty list still counts as a request and is recorded with its code, 5.
    current->Call("requestPermissions", std::vector<std::string>{}, 5);
    const std::vector<SimulatedActivity::PermissionRequest> expected{{{CAMERA, STORAGE}, 0}, {{}, 5}};
    EXPECT_EQ(activity.Requests(), expected);
    EXPECT_EQ(Check(CAMERA), SimulatedActivity::PERMISSION_DENIED);

    // A request that throws is not recorded, so the count stays at the two made above.
    activity.SetRequestsThrow(true);
    EXPECT_THROW(current->Call("requestPermissions", std::vector<std::string>{CAMERA}, 0), AndroidJavaException);
    EXPECT_EQ(activity.Requests().size(), 2u);
}

TEST_F(SimulatedActivityTest, CallsOfAnotherShapeThrowAsAMissingJavaMethodWould) {
    const auto current = engine::android::CurrentActivity();
    EXPECT_THROW(current->Call<int32_t>("checkSelfPermission"), AndroidJavaException);
    EXPECT_THROW(current->Call<int32_t>("checkSelfPermission", 3), AndroidJavaException);
    // A lone string is not taken for an array of one; the next call fails because the request code
    // is missing.
    EXPECT_THROW(current->Call("requestPermissions", std::string(CAMERA), 0), AndroidJavaException);
    EXPECT_THROW(current->Call("requestPermissions", std::vector<std::string>{CAMERA}), AndroidJavaException);
    EXPECT_THROW(current->Call("finish"), AndroidJavaException);
    // The method belongs to the instance, so a static call on the activity's own class does not
    // find it.
    EXPECT_THROW(engine::android::AndroidJavaClass(current->javaClass).CallStatic("checkSelfPermission", CAMERA),
                 AndroidJavaException);
    EXPECT_TRUE(activity.Requests().empty());
}

}  // namespace
