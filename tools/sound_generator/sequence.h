#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound_generator/voice.h"

/// A tiny sequencer: voices placed in time, mixed into one normalised buffer.
class Sequence final {
public:
    /// Places `voice` at `seconds` from the start.
    Sequence& Add(float seconds, const Voice& voice);
    /// Places a chord: one copy of `voice` per MIDI note.
    Sequence& AddChord(float seconds, const Voice& voice, const std::vector<int>& midiNotes);

    /// Makes the sequence a loop of exactly `seconds`: tails wrap to the start so the seam has no click.
    void SetLoopLength(float seconds) { m_loopSeconds = seconds; }
    bool IsLoop() const { return m_loopSeconds > 0.0f; }

    /// Mixes every voice and scales the peak to `peak`; a one-shot lasts until its last voice ends.
    std::vector<float> Render(int sampleRate, float peak, uint32_t seed) const;

    /// The pitch of a MIDI note (69 = A4 = 440 Hz).
    static float Hz(int midiNote);

private:
    struct Placed {
        float seconds;
        Voice voice;
    };
    std::vector<Placed> m_voices;
    float m_loopSeconds = 0.0f;
};
