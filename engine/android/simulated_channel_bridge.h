#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_side.h"

namespace engine::android {

/// One static method of a channel's bridge class: its name, the Java type names of its arguments in order
/// ("Object", "String", …, as `JavaTypeName` gives them) and what the phone's SDK does when it is called.
struct ChannelBridgeMethod {
    std::string name;
    std::vector<std::string_view> argTypes{};
    std::string effect{};
};

/// A channel's account bridge class: its Java name and its methods.
struct ChannelBridgeRow {
    std::string javaClass;
    std::vector<ChannelBridgeMethod> methods;
};

/// The desktop's stand-in for a channel's account bridge (the Oppo and Xiaomi logins), read from its row. Each
/// call is checked against the row and written to the log with the argument types only, never their values (a
/// secret may be among them); none answers anything or sends a message back. Tests make a method fail.
class SimulatedChannelBridge final : public JavaClassSimulation {
public:
    explicit SimulatedChannelBridge(ChannelBridgeRow row) : m_row(std::move(row)) {}

    /// Throws `AndroidJavaException` for a method the row lacks, for arguments of other types than the row's and
    /// for a method made to fail.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& args) override;

    const ChannelBridgeRow& Row() const { return m_row; }
    /// From now on `method` throws with `message`, as an SDK that fails there would (a method the row lacks is
    /// logged and ignored).
    void FailWith(std::string_view method, std::string message);
    /// `method` works again.
    void Heal(std::string_view method);

private:
    struct Failure {
        std::string method;
        std::string message;
    };

    const ChannelBridgeMethod* FindMethod(std::string_view method) const;

    ChannelBridgeRow m_row;
    std::vector<Failure> m_failures;
};

}  // namespace engine::android
