/*
 * Checks instance calls made on an AndroidJavaObject, which is built from nothing but a class
 * name. The Android side finds the simulation registered for that name, logs the call and passes
 * it to the simulation's Call. Failures are caught as texts and compared word for word.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/android_java_class.h"
#include "tests/engine/android/android_fixture.h"

namespace {

using engine::android::AndroidJavaException;
using engine::android::AndroidJavaObject;
using engine::android::JavaValue;

constexpr const char* WIDGET = "com.example.Widget";

/// Instance methods: "echo" answers its arguments' first value, "fail" throws a plain exception; its static
/// methods answer a fixed text, so a call routed the wrong way shows.
class Widget final : public engine::android::JavaClassSimulation {
public:
    JavaValue CallStatic(std::string_view, const std::vector<JavaValue>&) override { return std::string("static"); }
    JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override {
        // Without arguments the answer is an empty value, since front() on an empty vector is
        // undefined.
        if (method == "echo") return args.empty() ? JavaValue{} : args.front();
        if (method == "fail") throw std::runtime_error("the widget is gone");
        // Names not handled here go to the base class, which refuses them as it does for a
        // simulation without instance methods.
        return engine::android::JavaClassSimulation::Call(method, args);
    }
};

/// Static methods only, as every simulation had before instance calls.
class StaticOnly final : public engine::android::JavaClassSimulation {
public:
    // Call is left as inherited, so an instance call on this class has to fail.
    JavaValue CallStatic(std::string_view, const std::vector<JavaValue>&) override { return {}; }
};

class AndroidJavaObjectTest : public test::AndroidTest {
protected:
    AndroidJavaObjectTest() { side.Register(WIDGET, std::make_shared<Widget>()); }

    /// What `call` threw as a Java exception; empty when it threw nothing.
    template <class Call>
    static std::string FailureOf(Call call) {
        // Only Java exceptions are caught. A plain exception that was not converted would escape
        // and fail the test.
        try {
            call();
        } catch (const AndroidJavaException& e) {
            return e.what();
        }
        return {};
    }

    // Built before the constructor body registers the class, so making the handle needs no
    // simulation; the class is looked up when a call is made.
    const AndroidJavaObject widget{WIDGET};
};

TEST_F(AndroidJavaObjectTest, AnInstanceCallReachesItsClassesInstanceMethodAndIsLoggedWithItsArguments) {
    const std::vector<std::string> names{"a", "b"};
    // The vector travels as one argument and is not spread out, so "echo" returns all of it; the 3
    // only shows up in the log.
    EXPECT_EQ(widget.Call<std::vector<std::string>>("echo", names, 3), names);
    EXPECT_EQ(widget.Call<int32_t>("echo", 7), 7);

    ASSERT_EQ(side.Calls().size(), 2u);
    EXPECT_EQ(side.Calls()[0].javaClass, WIDGET);
    EXPECT_EQ(side.Calls()[0].method, "echo");
    const std::vector<JavaValue> expected{names, int32_t{3}};
    EXPECT_EQ(side.Calls()[0].args, expected);
}

TEST_F(AndroidJavaObjectTest, FailuresReachTheCallerAsJavaExceptionsNamingClassAndMethod) {
    EXPECT_EQ(FailureOf([&] { widget.Call("fail"); }), "com.example.Widget.fail threw: the widget is gone");
    EXPECT_EQ(FailureOf([&] { widget.Call<int32_t>("echo", "seven"); }),
              "com.example.Widget.echo answered String where int was asked for");
    EXPECT_EQ(FailureOf([&] { widget.Call<std::vector<std::string>>("echo", 1); }),
              "com.example.Widget.echo answered int where String[] was asked for");
    EXPECT_EQ(FailureOf([] { AndroidJavaObject{"com.example.Missing"}.Call("echo"); }),
              "no Java class com.example.Missing");
    // Replaces the simulation behind the existing handle, and the very next call already meets the
    // new one.
    side.Register(WIDGET, std::make_shared<StaticOnly>());
    EXPECT_EQ(FailureOf([&] { widget.Call("echo"); }), "no instance method echo");
}

}  // namespace
