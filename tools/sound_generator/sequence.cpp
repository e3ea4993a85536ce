/*
 * Collects timed voices and mixes them into one buffer, which is scaled only after the last voice
 * is in.
 */
#include "tools/sound_generator/sequence.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_generator/noise.h"

Sequence& Sequence::Add(float seconds, const Voice& voice) {
    m_voices.push_back({seconds, voice});
    return *this;
}

Sequence& Sequence::AddChord(float seconds, const Voice& voice, const std::vector<int>& midiNotes) {
    for (int note : midiNotes) {
        Voice copy = voice;
        // Equal start and end pitch, so chord notes never glide, whatever the given voice does.
        copy.startHz = copy.endHz = Hz(note);
        Add(seconds, copy);
    }
    return *this;
}

std::vector<float> Sequence::Render(int sampleRate, float peak, uint32_t seed) const {
    float seconds = m_loopSeconds;
    if (!IsLoop())
        for (const Placed& placed : m_voices)
            seconds = std::max(seconds, placed.seconds + placed.voice.length);
    const float rate = static_cast<float>(sampleRate);
    std::vector<float> out(static_cast<size_t>(std::ceil(seconds * rate)), 0.0f);
    // One noise source runs through the voices in the order they were added, so reordering Add
    // calls changes the noise each voice gets.
    Noise noise(seed);
    for (const Placed& placed : m_voices)
        placed.voice.Render(out, static_cast<size_t>(placed.seconds * rate), sampleRate, IsLoop(), noise);
    float loudest = 0.0f;
    for (float sample : out)
        loudest = std::max(loudest, std::abs(sample));
    // A silent mix stays at zero instead of dividing by zero.
    if (loudest > 0.0f)
        for (float& sample : out)
            sample *= peak / loudest;
    return out;
}

// Twelve notes double the pitch: note 81 gives 440 * 2^(12/12) = 880 Hz.
float Sequence::Hz(int midiNote) {
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}
