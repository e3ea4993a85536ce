#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// An OpenAL device with its current context and the buffers made for clips on it: a real output device, or
/// a loopback device that mixes only when asked (`Render`).
class AlOutput final {
public:
    static constexpr int LOOPBACK_FREQUENCY = 44100;
    static constexpr int LOOPBACK_CHANNELS = 2;

    /// The system's default output device; none, with one log line, when there is none.
    static std::unique_ptr<AlOutput> OpenDevice();
    /// A stereo loopback device at LOOPBACK_FREQUENCY, mixed in float; none, with one log line, when the library lacks
    /// it.
    static std::unique_ptr<AlOutput> OpenLoopback();
    ~AlOutput();
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    /// The buffer id of `clip` on this output, made on first use; 0 when it could not be made.
    unsigned int BufferFor(const AudioClip& clip);
    /// Loopback only: mixes `frames` frames of everything playing and appends them as 16-bit, interleaved, to `out`.
    void Render(int64_t frames, std::vector<int16_t>& out);

private:
    struct Impl;
    explicit AlOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
