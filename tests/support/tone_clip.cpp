/*
 * Generates a sine tone in memory and wraps it as a clip, so audio tests need no sound file.
 */
#include "tests/support/tone_clip.h"

#include <cmath>
#include <numbers>

namespace test {

std::vector<int16_t> ToneSamples(float seconds, int channels, int frequency) {
    // Rounds to whole frames: 0.5 s at 44100 Hz is 22050 frames, which makes 44100 samples in
    // stereo.
    const auto frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(frequency)));
    std::vector<int16_t> samples;
    samples.reserve(frames * static_cast<size_t>(channels));
    for (size_t frame = 0; frame < frames; ++frame) {
        // The phase comes from the frame index instead of a running sum, so rounding errors do not
        // build up over a long tone.
        const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(frame) / frequency;
        const auto value = static_cast<int16_t>(std::lround(16000.0 * std::sin(phase)));
        samples.insert(samples.end(), static_cast<size_t>(channels), value);
    }
    return samples;
}

std::shared_ptr<const engine::AudioClip> ToneClip(float seconds, int channels, int frequency) {
    return std::make_shared<const engine::AudioClip>("tone", ToneSamples(seconds, channels, frequency), channels,
                                                     frequency);
}

}  // namespace test
