#pragma once

#include <string>

/// The voice SDK's application id and key: build-time settings that belong to the maker. The key is a secret,
/// never logged or written.
class VoiceSettings final {
public:
    static VoiceSettings& Instance();
    /// The built-in values, as at launch.
    static void Reset();

    /// 10 decimal digits that fit a signed 32-bit int.
    std::string AppId = "1400000000";
    /// 16 letters and digits.
    std::string AppKey = "Mv7q2KxT9bRw4LzN";
};
