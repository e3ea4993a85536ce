#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound decoded whole into 16-bit PCM (mono or stereo), from an OGG Vorbis, FLAC or WAV asset. Its samples
/// stay in memory whatever the output, so its length is known without a device; an output makes its buffer
/// from them on first play.
class AudioClip final {
public:
    /// The clip at `path` under the resources root, without extension (".ogg", ".flac" and ".wav" are tried).
    /// None, with one log line, when the asset is missing, unreadable, in an unknown format or neither mono nor
    /// stereo; a missing asset is named once (see `Resources::FindFile`).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

    const std::string& Name() const { return m_name; }
    /// Seconds at pitch 1.
    float length() const { return m_length; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    /// Interleaved samples, `channels()` per frame.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    /// Unique for the process, so an output can key its buffers by clip without holding it.
    uint64_t Id() const { return m_id; }

private:
    std::string m_name;
    std::vector<int16_t> m_samples;
    int m_channels;
    int m_frequency;
    float m_length;
    uint64_t m_id;
};

}  // namespace engine
