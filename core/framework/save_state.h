#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The settings record kept under the preference "save".
struct SaveState {
    struct Reading;

    bool ShowPing = false;
    bool ShowFrameRate = true;
    /// The chosen language code ("zh-CN", "en"); none until first set.
    std::optional<std::string> Language;

    /// The stored form: an XML declaration, then `SaveState` with `ShowPing`, `ShowFrameRate` and, when set,
    /// `Language`, in that order.
    std::string ToXml() const;
    /// The record in `xml`; none (logged) when the text is no settings record at all. Missing elements keep their
    /// defaults, and so does each field whose element does not read (logged with the field's name), so that one
    /// damaged field costs no other.
    static std::optional<Reading> FromXml(std::string_view xml);
};

/// A record read from its stored form, and the names of the fields that did not read and kept their defaults.
struct SaveState::Reading {
    SaveState state;
    std::vector<std::string> unreadable;
};
