#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace test {

/// Interleaved 16-bit samples of a 440 Hz sine at half scale, the same on every channel.
std::vector<int16_t> ToneSamples(float seconds, int channels, int frequency);
/// A clip of that tone made in memory, as a loaded one would be.
std::shared_ptr<const engine::AudioClip> ToneClip(float seconds, int channels = 1, int frequency = 44100);

}  // namespace test
