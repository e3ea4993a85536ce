#pragma once

#include <vector>

#include "tools/sound_generator/sound_entry.h"

/// The music tracks: a calm menu and shop loop and two driving wave loops, each built bar by bar from a chord
/// progression so every track loops on a bar line.
class MusicComposer final {
public:
    static std::vector<SoundEntry> All();

private:
    /// A triad (three MIDI notes around middle C) and the bass root of one bar.
    struct Chord {
        std::vector<int> notes;
        int bassRoot;
    };
    struct Style {
        float bpm;
        int bars;
        std::vector<Chord> progression;
        /// Eighth-note bass, sixteenth arpeggio and a full kit, against a held bass and off-beat hats.
        bool driving;
        /// From which bar each layer joins.
        int drumsFrom;
        int arpFrom;
        int melodyFrom;
    };

    static Sequence Compose(const Style& style);
    static void AddDrums(Sequence& sequence, float barStart, float beat, bool halfTime);
    static void AddBass(Sequence& sequence, float barStart, float beat, const Chord& chord, bool driving);
    static void AddArpeggio(Sequence& sequence, float barStart, float beat, const Chord& chord, bool driving);
    static void AddMelody(Sequence& sequence, float barStart, float beat, const Chord& chord, int bar);
};
