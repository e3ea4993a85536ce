#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine::android {

/// A component that takes messages from the Android side. A message names a scene object, a method and one
/// text; the engine hands it, on the main thread and on a later frame than it was sent, to every receiver on
/// the scene object of that name until one knows the method.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    /// Runs the operation registered under `method` with `text`; false when this receiver has none of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

/// One row of a class's name → member table: a member taking the message's text, or one taking nothing.
template <class T>
struct MessageEntry {
    using WithText = void (T::*)(const std::string&);
    using WithoutText = void (T::*)();

    std::string_view method;
    std::variant<WithText, WithoutText> member;
};

/// Runs the member of `table` named `method` on `self`; false when the table has no such name.
template <class T, class Table>
bool Dispatch(T& self, const Table& table, std::string_view method, const std::string& text) {
    for (const MessageEntry<T>& entry : table) {
        if (entry.method != method) continue;
        if (const auto* withText = std::get_if<typename MessageEntry<T>::WithText>(&entry.member)) {
            (self.**withText)(text);
        } else {
            (self.*std::get<typename MessageEntry<T>::WithoutText>(entry.member))();
        }
        return true;
    }
    return false;
}

}  // namespace engine::android
