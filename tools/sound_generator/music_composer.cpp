/*
 * Composes the looping music tracks as note sequences. All defines the chords and one Style per
 * track, and Compose walks through the bars, laying a pad and a bass under each and adding drums,
 * arpeggio and melody once the bar index reaches the style's threshold. The Add functions share no
 * state: they get the bar's start and the beat length in seconds and append voices to the same
 * Sequence, so a tempo change moves everything together.
 */
#include "tools/sound_generator/music_composer.h"

namespace {

using Wave = Voice::Wave;
// The soft bass places its notes at beats 0 and 2 by hand and would not follow a change here.
constexpr int BEATS_PER_BAR = 4;

}  // namespace

std::vector<SoundEntry> MusicComposer::All() {
    // Each chord lists its three upper notes, then the bass root. The upper notes stay between 54
    // and 65, so the pad moves in small steps from chord to chord while the bass makes the larger
    // leaps.
    const Chord am{{57, 60, 64}, 45};
    const Chord f{{57, 60, 65}, 41};
    const Chord c{{55, 60, 64}, 48};
    const Chord g{{55, 59, 62}, 43};
    const Chord dm{{57, 62, 65}, 38};
    const Chord bb{{58, 62, 65}, 46};
    const Chord em{{55, 59, 64}, 40};
    const Chord d{{54, 57, 62}, 38};
    // Bar counts are multiples of the four-chord progression, so a loop restarts after a complete
    // round. At 84 beats a minute, 16 bars last about 45.7 s.
    const Style menu{84.0f, 16, {am, f, c, g}, false, 4, 0, 8};
    const Style wave1{132.0f, 24, {dm, bb, f, c}, true, 0, 4, 12};
    const Style wave2{144.0f, 28, {em, c, g, d}, true, 0, 8, 16};
    // Music is long: a lower quality keeps each track near 150 KB.
    return {{"Music/Menu", Compose(menu), 0.7f, 22050, 0.15},
            {"Music/Wave1", Compose(wave1), 0.75f, 22050, 0.15},
            {"Music/Wave2", Compose(wave2), 0.75f, 22050, 0.15}};
}

// The tempo must be above zero and the progression must not be empty, as it is the divisor that
// picks the chord.
Sequence MusicComposer::Compose(const Style& style) {
    const float beat = 60.0f / style.bpm;
    const float bar = beat * BEATS_PER_BAR;
    Sequence sequence;
    // Exactly one bar long, so each chord ends where the next begins.
    const Voice pad{.wave = Wave::TRIANGLE,
                    .length = bar,
                    .attack = 0.25f * bar,
                    .decay = 0.0f,
                    .gain = 0.12f,
                    .lowpassHz = 1800.0f,
                    .vibrato = 0.003f,
                    .vibratoHz = 5.0f};
    for (int i = 0; i < style.bars; ++i) {
        const Chord& chord = style.progression[static_cast<size_t>(i) % style.progression.size()];
        const float start = bar * static_cast<float>(i);
        sequence.AddChord(start, pad, chord.notes);
        AddBass(sequence, start, beat, chord, style.driving);
        if (i >= style.drumsFrom) AddDrums(sequence, start, beat, !style.driving);
        if (i >= style.arpFrom) AddArpeggio(sequence, start, beat, chord, style.driving);
        if (i >= style.melodyFrom) AddMelody(sequence, start, beat, chord, i);
    }
    // Counted from the bars, not from the last note, because the arpeggio of the final bar rings
    // on past the bar line.
    sequence.SetLoopLength(bar * static_cast<float>(style.bars));
    return sequence;
}

void MusicComposer::AddDrums(Sequence& sequence, float barStart, float beat, bool halfTime) {
    const Voice kick{.startHz = 150.0f, .endHz = 45.0f, .length = 0.25f, .decay = 0.08f, .gain = 0.9f};
    const Voice snare{.wave = Wave::NOISE,
                      .startHz = 5000.0f,
                      .endHz = 1500.0f,
                      .length = 0.18f,
                      .decay = 0.05f,
                      .gain = 0.55f,
                      .highpassHz = 300.0f};
    const Voice hat{.wave = Wave::NOISE,
                    .startHz = 12000.0f,
                    .endHz = 12000.0f,
                    .length = 0.04f,
                    .attack = 0.001f,
                    .decay = 0.01f,
                    .gain = halfTime ? 0.12f : 0.3f,
                    .highpassHz = 6000.0f};
    // Half time keeps only the quiet off-beat hat. Otherwise there is a kick on each beat, a hat
    // on each eighth and a snare on the second and fourth beats.
    for (int b = 0; b < BEATS_PER_BAR; ++b) {
        const float at = barStart + beat * static_cast<float>(b);
        sequence.Add(at + 0.5f * beat, hat);
        if (halfTime) continue;
        sequence.Add(at, kick).Add(at, hat);
        if (b % 2 == 1) sequence.Add(at, snare);
    }
}

// Calm tracks get two long notes a bar and driving ones eight short plucks. Both are slightly
// shorter than their spacing, 1.9 of 2 beats and 0.45 of 0.5, so repeated notes stay separate.
void MusicComposer::AddBass(Sequence& sequence, float barStart, float beat, const Chord& chord, bool driving) {
    const float hz = Sequence::Hz(chord.bassRoot);
    if (!driving) {
        const Voice soft{
            .startHz = hz, .endHz = hz, .length = 1.9f * beat, .attack = 0.02f, .decay = beat, .gain = 0.5f};
        sequence.Add(barStart, soft).Add(barStart + 2.0f * beat, soft);
        return;
    }
    const Voice pluck{.wave = Wave::SAW,
                      .startHz = hz,
                      .endHz = hz,
                      .length = 0.45f * beat,
                      .attack = 0.004f,
                      .decay = 0.25f * beat,
                      .gain = 0.45f,
                      .lowpassHz = 700.0f};
    for (int eighth = 0; eighth < 2 * BEATS_PER_BAR; ++eighth)
        sequence.Add(barStart + 0.5f * beat * static_cast<float>(eighth), pluck);
}

void MusicComposer::AddArpeggio(Sequence& sequence, float barStart, float beat, const Chord& chord, bool driving) {
    // Up the chord and back: 0 1 2 3 2 1, the fourth step an octave above the root.
    const int pattern[] = {0, 1, 2, 3, 2, 1};
    // Sixteenth notes when driving, eighths otherwise. The six-step pattern restarts with each
    // bar, so sixteen steps end on its top note.
    const int steps = driving ? 4 * BEATS_PER_BAR : 2 * BEATS_PER_BAR;
    const float step = beat * static_cast<float>(BEATS_PER_BAR) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const int index = pattern[i % 6];
        // Plays an octave above the pad and needs at least three chord notes. Notes 57, 60, 64
        // give 69, 72, 76, 81, 76, 72.
        const int note = (index == 3 ? chord.notes[0] + 12 : chord.notes[static_cast<size_t>(index)]) + 12;
        const float hz = Sequence::Hz(note);
        const Voice voice{.wave = driving ? Wave::SQUARE : Wave::SINE,
                          .startHz = hz,
                          .endHz = hz,
                          .length = driving ? 1.5f * step : 3.0f * step,
                          .decay = driving ? 0.5f * step : step,
                          .gain = driving ? 0.1f : 0.18f,
                          .lowpassHz = driving ? 2800.0f : 0.0f};
        sequence.Add(barStart + step * static_cast<float>(i), voice);
    }
}

void MusicComposer::AddMelody(Sequence& sequence, float barStart, float beat, const Chord& chord, int bar) {
    // A two-note figure per bar that climbs through the chord as the bars go by.
    const size_t first = static_cast<size_t>(bar) % chord.notes.size();
    // The distance between the two notes grows by one every four bars and wraps. With three notes,
    // bar 0 plays 0 and 1, bar 4 plays 1 and 0, and bar 8 plays note 2 twice.
    const size_t second = (first + 1 + static_cast<size_t>(bar / 4)) % chord.notes.size();
    const float beats[] = {0.0f, 1.5f};
    const size_t notes[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        const float hz = Sequence::Hz(chord.notes[notes[i]] + 12);
        sequence.Add(barStart + beats[i] * beat, {.wave = Wave::TRIANGLE,
                                                  .startHz = hz,
                                                  .endHz = hz,
                                                  .length = 1.4f * beat,
                                                  .attack = 0.01f,
                                                  .decay = 0.6f * beat,
                                                  .gain = 0.3f,
                                                  .vibrato = 0.006f,
                                                  .vibratoHz = 5.5f});
    }
}
