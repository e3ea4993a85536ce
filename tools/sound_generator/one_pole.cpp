/*
 * Smooths a signal by moving a stored level part of the way to each input. HighPass advances that
 * same level through LowPass, so each filter in a chain needs its own object.
 */
#include "tools/sound_generator/one_pole.h"

#include <cmath>
#include <numbers>

float OnePole::LowPass(float input, float cutoffHz, int sampleRate) {
    if (cutoffHz <= 0.0f) return input;
    const float coefficient =
        1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(sampleRate));
    m_state += coefficient * (input - m_state);
    return m_state;
}

float OnePole::HighPass(float input, float cutoffHz, int sampleRate) {
    if (cutoffHz <= 0.0f) return input;
    return input - LowPass(input, cutoffHz, sampleRate);
}
