#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The settings record kept under the preference "save".
struct SaveState {
    bool ShowPing = false;
    bool ShowFrameRate = true;
    /// The chosen language code ("zh-CN", "en"); none until first set.
    std::optional<std::string> Language;

    /// The stored form: an XML declaration, then `SaveState` with `ShowPing`, `ShowFrameRate` and, when set,
    /// `Language`, in that order.
    std::string ToXml() const;
    /// The record in `xml`; none (logged) when it is no readable settings record. Missing elements keep their
    /// defaults.
    static std::optional<SaveState> FromXml(std::string_view xml);
};
