#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Writes 16-bit PCM WAV files: the loopback output's recording, and test clips.
class WavFile final {
public:
    /// Writes interleaved `samples`, `channels` per frame; false, with one log line, when the file cannot be made.
    static bool Write(const std::string& path, std::span<const int16_t> samples, int channels, int frequency);
};

}  // namespace engine
