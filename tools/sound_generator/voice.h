#pragma once

#include <cstddef>
#include <vector>

class Noise;

/// One synthesised note: an oscillator (or filtered noise) gliding from `startHz` to `endHz`, shaped by a linear
/// attack and an exponential decay, faded out over its last milliseconds so it never ends on a click.
struct Voice {
    enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

    /// For `NOISE` the glide moves the low-pass cutoff instead of a pitch (a whoosh is a rising cutoff), and
    /// `noise`, `lowpassHz` and the vibrato do not apply.
    Wave wave = Wave::SINE;
    float startHz = 440.0f;
    float endHz = 440.0f;
    /// Seconds.
    float length = 0.2f;
    float attack = 0.003f;
    /// Time constant of the decay in seconds; 0 holds the level until the fade-out.
    float decay = 0.1f;
    float gain = 0.5f;
    /// Share of white noise mixed into a pitched wave, 0..1.
    float noise = 0.0f;
    /// 0 turns a filter off.
    float lowpassHz = 0.0f;
    float highpassHz = 0.0f;
    /// Pitch wobble: depth as a share of the pitch, at `vibratoHz`.
    float vibrato = 0.0f;
    float vibratoHz = 6.0f;

    /// Adds the note into `out` from sample `offset`; samples past the end wrap to the start when `wrap`, so a loop's
    /// tails ring into its beginning.
    void Render(std::vector<float>& out, size_t offset, int sampleRate, bool wrap, Noise& source) const;
};
