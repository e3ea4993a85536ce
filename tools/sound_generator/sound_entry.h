#pragma once

#include <string>

#include "tools/sound_generator/sequence.h"

/// One clip the generator writes: its resources path without extension ("Sounds/UI/Tick") and how it is made.
struct SoundEntry {
    std::string path;
    Sequence sequence;
    /// Peak level of the written samples, 0..1: quiet clips (ticks, steps) stay quiet beside hits.
    float peak = 0.8f;
    int sampleRate = 22050;
    /// Vorbis quality 0..1.
    double quality = 0.3;
};
