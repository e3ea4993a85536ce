/*
 * Synthesises one note sample by sample and adds it to a shared buffer. Each sample runs from
 * oscillator or noise through low-pass, high-pass and envelope. Phase and filters start afresh in
 * each Render call, while the noise source carries on from the voice before.
 */
#include "tools/sound_generator/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_generator/noise.h"
#include "tools/sound_generator/one_pole.h"

namespace {

constexpr float FADE_OUT_SECONDS = 0.006f;

float Oscillate(Voice::Wave wave, float phase) {
    switch (wave) {
        case Voice::Wave::SINE:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Voice::Wave::TRIANGLE:
            // Phase 0 gives 1, phase 0.5 gives -1, and it climbs back towards 1.
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Voice::Wave::SQUARE:
            return phase < 0.5f ? 0.7f : -0.7f;
        case Voice::Wave::SAW:
            return 2.0f * phase - 1.0f;
        case Voice::Wave::NOISE:
            break;
    }
    return 0.0f;
}

// The level reaches 1 at the end of the attack and falls to about 0.37 one decay constant later.
// With 3 ms left, the fade halves it.
float Envelope(const Voice& voice, float t) {
    float level =
        t < voice.attack ? t / voice.attack : (voice.decay > 0.0f ? std::exp(-(t - voice.attack) / voice.decay) : 1.0f);
    const float left = voice.length - t;
    if (left < FADE_OUT_SECONDS) level *= std::max(0.0f, left / FADE_OUT_SECONDS);
    return level;
}

}  // namespace

void Voice::Render(std::vector<float>& out, size_t offset, int sampleRate, bool wrap, Noise& source) const {
    if (out.empty()) return;
    const float rate = static_cast<float>(sampleRate);
    const auto count = static_cast<size_t>(length * rate);
    OnePole low;
    OnePole high;
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        size_t index = offset + i;
        if (index >= out.size()) {
            if (!wrap) break;
            index %= out.size();
        }
        const float t = static_cast<float>(i) / rate;
        // Moves by equal ratios, not equal steps: 440 to 880 Hz passes about 622 Hz halfway. Both
        // ends must be above 0 for the ratio to work.
        const float glide = startHz * std::pow(endHz / startHz, t / length);
        float sample = 0.0f;
        if (wave == Wave::NOISE) {
            sample = low.LowPass(source.Next(), glide, sampleRate);
        } else {
            const float wobble = 1.0f + vibrato * std::sin(2.0f * std::numbers::pi_v<float> * vibratoHz * t);
            phase += glide * wobble / rate;
            // Keeps the phase in [0, 1), the range Oscillate's shapes are written for.
            phase -= std::floor(phase);
            sample = (1.0f - noise) * Oscillate(wave, phase) + noise * source.Next();
            sample = low.LowPass(sample, lowpassHz, sampleRate);
        }
        sample = high.HighPass(sample, highpassHz, sampleRate);
        out[index] += gain * Envelope(*this, t) * sample;
    }
}
