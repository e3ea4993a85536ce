#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/android_side.h"
#include "engine/android/message_receiver.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// One message as a receiver got it, with the frame it came in.
struct ReceivedMessage {
    std::string object;
    std::string method;
    std::string text;
    int64_t frame;

    friend bool operator==(const ReceivedMessage&, const ReceivedMessage&) = default;
};

inline void PrintTo(const ReceivedMessage& message, std::ostream* out) {
    *out << message.object << "." << message.method << "(\"" << message.text << "\") @" << message.frame;
}

/// The methods of `journal`, in order.
inline std::vector<std::string> MethodsOf(const std::vector<ReceivedMessage>& journal) {
    std::vector<std::string> methods;
    for (const ReceivedMessage& message : journal)
        methods.push_back(message.method);
    return methods;
}

/// Takes every message it is offered and writes it into a shared journal.
class MessageRecorder final : public engine::Component, public engine::android::MessageReceiver {
public:
    explicit MessageRecorder(std::vector<ReceivedMessage>& journal) : m_journal(&journal) {}

    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        m_journal->push_back({Name(), std::string(method), text, engine::Time::frameCount()});
        return true;
    }

private:
    std::vector<ReceivedMessage>* m_journal;  // owned by the test, which outlives the recorder
};

/// A headless engine with its Android side and a journal of the messages that reached recorders.
class AndroidTest : public EngineTest {
protected:
    /// A recorder on a new object named `name`, in the kept scene when asked.
    MessageRecorder& Receiver(std::string name, bool kept = false) {
        engine::SceneObject& object = Create(std::move(name));
        if (kept) engine.Scenes().DontDestroyOnLoad(object);
        return object.AddComponent<MessageRecorder>(journal);
    }

    std::vector<std::string> Methods() const { return MethodsOf(journal); }

    engine::android::AndroidSide& side = engine::android::AndroidSide::Get();
    std::vector<ReceivedMessage> journal;
};

}  // namespace test
