#pragma once

/// A one-pole low-pass filter whose cutoff may change every sample; its high-pass is the input minus the low-pass.
class OnePole final {
public:
    /// `cutoffHz` at or below 0 passes the input through.
    float LowPass(float input, float cutoffHz, int sampleRate);
    float HighPass(float input, float cutoffHz, int sampleRate);

private:
    float m_state = 0.0f;
};
