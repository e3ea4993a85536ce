#pragma once

#include <string>

/// The analytics SDK's application keys: build-time settings of 24 lower-case hex digits. They belong to the maker
/// and are never logged or written.
class AnalyticsSettings final {
public:
    static AnalyticsSettings& Instance();
    /// The built-in keys, as at launch.
    static void Reset();

    /// The game's key, with which the analytics host initialises the SDK.
    std::string AppKey = "a51f0c93e27d4b86f1a0c5e9";
    /// The key of the unused `TestCase` component.
    std::string TestCaseAppKey = "7c3e9a15d04b82f6e1a9c5d0";
};
