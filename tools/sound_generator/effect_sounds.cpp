/*
 * Builds the descriptions of the sound effects without rendering any audio. All passes one vector
 * through six group functions, and each appends entries made of a path, a Sequence of timed voices
 * and a peak level. AddVariants makes numbered families from a recipe that takes a spread factor,
 * AddOne adds a single clip under a fixed name, and Arpeggio builds note runs for both. The
 * generator's main later renders each entry and writes it under its path, so paths must be
 * distinct and start with the top folder whose clip list they belong to.
 */
#include "tools/sound_generator/effect_sounds.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using Wave = Voice::Wave;

// A family the game draws from at random: `count` clips "<path>1".."<path>N", each a slight variation.
void AddVariants(std::vector<SoundEntry>& out, const std::string& path, int count, float peak,
                 const std::function<Sequence(float)>& make) {
    // The first clip is the recipe unchanged; later ones step away from it in pairs, up and then
    // down. The integer division gives both clips of a pair the same distance: i = 3 and i = 4
    // both yield 2, so the factors are 1.12 and 0.88. The factor must stay positive because
    // recipes multiply frequencies and times by it; i = 34 would already give -0.02.
    for (int i = 0; i < count; ++i) {
        // Spread of the variants: 1.0, 1.06, 0.94, ...
        const float spread = 1.0f + 0.06f * static_cast<float>((i + 1) / 2) * (i % 2 == 1 ? 1.0f : -1.0f);
        // File numbers start at 1 while i starts at 0, so i = 0 becomes "Sounds/Hits/Crit1". The
        // recipe runs right here, and the entry keeps only the finished Sequence. Sample rate and
        // quality stay at SoundEntry's defaults.
        out.push_back({path + std::to_string(i + 1), make(spread), peak});
    }
}

// Unlike AddVariants it puts no number after the path, so the clip's name is exactly what the
// caller wrote.
void AddOne(std::vector<SoundEntry>& out, const std::string& path, float peak, Sequence sequence) {
    out.push_back({path, std::move(sequence), peak});
}

// A sparkling arpeggio up the notes, each `step` seconds after the last.
Sequence Arpeggio(const std::vector<int>& notes, float step, Wave wave, float ring) {
    // Each note is two voices: the note itself in the chosen wave, and a quieter one an octave
    // higher that decays faster and keeps Voice's default wave. A ring longer than the step makes
    // neighbouring notes overlap. The result lasts (notes - 1) * step + ring: five notes with a
    // step of 0.07 and a ring of 0.5 end at 0.78 s.
    Sequence sequence;
    float at = 0.0f;
    for (int note : notes) {
        const float hz = Sequence::Hz(note);
        sequence.Add(at,
                     {.wave = wave, .startHz = hz, .endHz = hz, .length = ring, .decay = ring / 3.0f, .gain = 0.5f});
        sequence.Add(at,
                     {.startHz = 2.0f * hz, .endHz = 2.0f * hz, .length = ring, .decay = ring / 5.0f, .gain = 0.2f});
        at += step;
    }
    return sequence;
}

// Three variants for each kind of hit. Where a recipe leaves a number without the factor, that
// part is shared by the whole family, so the variants differ while their character stays the same.
void AddHits(std::vector<SoundEntry>& out) {
    // The square sweep and the late ring follow the factor, and the noise burst does not. The
    // second clip sweeps from 1484 to 339 Hz and the third from 1316 to 301 Hz.
    AddVariants(out, "Sounds/Hits/Crit", 3, 0.85f, [](float s) {
        return Sequence()
            .Add(0.0f, {.wave = Wave::SQUARE,
                        .startHz = 1400 * s,
                        .endHz = 320 * s,
                        .length = 0.12f,
                        .decay = 0.04f,
                        .gain = 0.5f,
                        .lowpassHz = 5000})
            .Add(0.0f,
                 {.wave = Wave::NOISE, .startHz = 7000, .endHz = 2500, .length = 0.08f, .decay = 0.02f, .gain = 0.6f})
            .Add(0.01f, {.startHz = 2600 * s, .endHz = 2500 * s, .length = 0.25f, .decay = 0.07f, .gain = 0.3f});
    });
    // The noise starts at a varied frequency but ends at 600 in each variant: 2600, 2756 and 2444
    // all fall to the same point.
    AddVariants(out, "Sounds/Hits/Hurt", 3, 0.7f, [](float s) {
        return Sequence()
            .Add(0.0f, {.startHz = 240 * s, .endHz = 70 * s, .length = 0.16f, .decay = 0.05f, .gain = 0.8f})
            .Add(0.0f, {.wave = Wave::NOISE,
                        .startHz = 2600 * s,
                        .endHz = 600,
                        .length = 0.07f,
                        .decay = 0.02f,
                        .gain = 0.5f});
    });
    // Lower and longer than the plain hurt sound, 0.28 s against 0.16 s, which keeps the two apart
    // by ear. Only the saw voice varies.
    AddVariants(out, "Sounds/Hits/PlayerHurt", 3, 0.8f, [](float s) {
        return Sequence()
            .Add(0.0f, {.wave = Wave::SAW,
                        .startHz = 180 * s,
                        .endHz = 60 * s,
                        .length = 0.28f,
                        .decay = 0.09f,
                        .gain = 0.7f,
                        .noise = 0.2f,
                        .lowpassHz = 1100})
            .Add(0.0f,
                 {.wave = Wave::NOISE, .startHz = 1800, .endHz = 400, .length = 0.12f, .decay = 0.04f, .gain = 0.5f});
    });
    // This family varies in rhythm instead of pitch. The first crackle stays at 0 whatever the
    // factor, and the last moves from 0.19 s to about 0.201 s in the second clip. It still ends
    // inside the 0.3 s noise bed, which a much larger factor would break.
    AddVariants(out, "Sounds/Hits/Burn", 3, 0.55f, [](float s) {
        Sequence sequence;
        sequence.Add(0.0f, {.wave = Wave::NOISE,
                            .startHz = 1500,
                            .endHz = 900,
                            .length = 0.3f,
                            .attack = 0.02f,
                            .decay = 0.1f,
                            .gain = 0.25f});
        // Crackles at uneven moments; the variant shifts them.
        for (float at : {0.0f, 0.045f, 0.07f, 0.13f, 0.19f})
            sequence.Add(at * s, {.wave = Wave::NOISE,
                                  .startHz = 9000,
                                  .endHz = 6000,
                                  .length = 0.02f,
                                  .attack = 0.001f,
                                  .decay = 0.004f,
                                  .gain = 0.8f,
                                  .highpassHz = 2500});
        return sequence;
    });
    // The attack takes almost half of the length, so the rising noise swells in rather than
    // striking like the other hits.
    AddVariants(out, "Sounds/Hits/Dodge", 3, 0.5f, [](float s) {
        return Sequence().Add(0.0f, {.wave = Wave::NOISE,
                                     .startHz = 400 * s,
                                     .endHz = 5000 * s,
                                     .length = 0.2f,
                                     .attack = 0.09f,
                                     .decay = 0.05f,
                                     .gain = 0.9f,
                                     .highpassHz = 300});
    });
}

// Interface sounds are single clips, so an action sounds the same each time. Rising pitch marks
// the good events (buying, levelling up, a positive tip), and falling pitch marks closing and the
// negative tip.
void AddInterface(std::vector<SoundEntry>& out) {
    AddOne(out, "Sounds/UI/Tick", 0.35f,
           Sequence().Add(0.0f, {.startHz = 1500, .endHz = 1450, .length = 0.05f, .decay = 0.012f, .gain = 0.6f}));
    AddOne(out, "Sounds/UI/Click", 0.45f,
           Sequence()
               .Add(0.0f, {.startHz = 1800, .endHz = 1200, .length = 0.04f, .decay = 0.01f, .gain = 0.6f})
               .Add(0.0f, {.wave = Wave::NOISE,
                           .startHz = 8000,
                           .endHz = 8000,
                           .length = 0.01f,
                           .attack = 0.001f,
                           .decay = 0.003f,
                           .gain = 0.3f}));
    // The second, lower tone starts at 0.05 s while the first still has 0.01 s to run, so no gap
    // is heard between them.
    AddOne(out, "Sounds/UI/Close", 0.45f,
           Sequence()
               .Add(0.0f, {.wave = Wave::TRIANGLE, .startHz = 880, .endHz = 860, .length = 0.06f, .decay = 0.02f})
               .Add(0.05f, {.wave = Wave::TRIANGLE, .startHz = 587, .endHz = 560, .length = 0.09f, .decay = 0.03f}));
    // The first tone lasts exactly until the second begins at 0.07 s; change its length and the
    // later start times together. The third voice, at 2637 Hz, lies an octave above the second and
    // starts with it, which brightens the final note.
    AddOne(out, "Sounds/UI/Buy", 0.6f,
           Sequence()
               .Add(0.0f, {.wave = Wave::SQUARE,
                           .startHz = 988,
                           .endHz = 988,
                           .length = 0.07f,
                           .decay = 0.0f,
                           .gain = 0.4f,
                           .lowpassHz = 6000})
               .Add(0.07f, {.wave = Wave::SQUARE,
                            .startHz = 1319,
                            .endHz = 1319,
                            .length = 0.35f,
                            .decay = 0.12f,
                            .gain = 0.4f,
                            .lowpassHz = 6000})
               .Add(0.07f, {.startHz = 2637, .endHz = 2637, .length = 0.3f, .decay = 0.08f, .gain = 0.2f}));
    // The last note starts at 4 * 0.07 = 0.28 s, while the first is still sounding, so the run
    // builds up into a chord.
    AddOne(out, "Sounds/UI/Levelup", 0.7f, Arpeggio({72, 76, 79, 84, 88}, 0.07f, Wave::TRIANGLE, 0.5f));
    AddOne(out, "Sounds/UI/TipPositive", 0.45f, Arpeggio({84, 91}, 0.05f, Wave::SINE, 0.2f));
    // Steps down from 392 to 311 Hz, against the upward step of the positive tip. The tones
    // overlap by 0.01 s.
    AddOne(out, "Sounds/UI/TipNegative", 0.45f,
           Sequence()
               .Add(0.0f, {.wave = Wave::SQUARE,
                           .startHz = 392,
                           .endHz = 392,
                           .length = 0.09f,
                           .decay = 0.05f,
                           .lowpassHz = 1800})
               .Add(0.08f, {.wave = Wave::SQUARE,
                            .startHz = 311,
                            .endHz = 300,
                            .length = 0.16f,
                            .decay = 0.06f,
                            .lowpassHz = 1800}));
}

void AddShop(std::vector<SoundEntry>& out) {
    // The notes are fixed numbers, so the factor stretches the step instead: the fourth note
    // starts at 0.15 s in the first clip and at 0.159 s in the second. The noise is added last yet
    // starts at 0, since each voice carries its own start time.
    AddVariants(out, "Sounds/Shop/Combine", 2, 0.65f, [](float s) {
        return Arpeggio({67, 74, 79, 86}, 0.05f * s, Wave::SQUARE, 0.35f)
            .Add(0.0f, {.wave = Wave::NOISE,
                        .startHz = 600,
                        .endHz = 7000,
                        .length = 0.25f,
                        .attack = 0.1f,
                        .decay = 0.08f,
                        .gain = 0.25f});
    });
    // The rising tone enters at 0.12 s, before the falling one ends at 0.18 s, so the two cross.
    // The noise is the same in both variants.
    AddVariants(out, "Sounds/Shop/Recycle", 2, 0.6f, [](float s) {
        return Sequence()
            .Add(0.0f, {.wave = Wave::TRIANGLE, .startHz = 700 * s, .endHz = 200 * s, .length = 0.18f, .decay = 0.06f})
            .Add(0.12f, {.startHz = 1200 * s, .endHz = 1600 * s, .length = 0.12f, .decay = 0.04f, .gain = 0.4f})
            .Add(0.0f,
                 {.wave = Wave::NOISE, .startHz = 3000, .endHz = 500, .length = 0.15f, .decay = 0.05f, .gain = 0.2f});
    });
}

// Both Voice templates leave the frequencies unset because AddChord takes the pitches from its
// note list. The held copy differs only in length and decay, and it carries the closing chords.
void AddRun(std::vector<SoundEntry>& out) {
    const Voice brass{
        .wave = Wave::SAW, .length = 0.5f, .attack = 0.01f, .decay = 0.3f, .gain = 0.25f, .lowpassHz = 2500};
    Voice held = brass;
    held.length = 1.2f;
    held.decay = 0.6f;
    // Chords start 0.18 s apart but last 0.5 s, so they blend. The top notes climb 67, 69, 76, and
    // the held chord ends the clip at 1.56 s.
    AddOne(out, "Sounds/Run/Won", 0.75f,
           Sequence()
               .AddChord(0.0f, brass, {60, 64, 67})
               .AddChord(0.18f, brass, {62, 65, 69})
               .AddChord(0.36f, held, {64, 67, 72, 76}));
    // The counterpart of the winning clip: the top notes sink 71, 69, 64, and the wider spacing of
    // 0.3 s makes it slower.
    AddOne(out, "Sounds/Run/Lost", 0.7f,
           Sequence()
               .AddChord(0.0f, brass, {64, 67, 71})
               .AddChord(0.3f, brass, {62, 65, 69})
               .AddChord(0.6f, held, {57, 60, 64}));
    // The chord's start must scale like the step: 0.18 * s is three steps, one after the last note
    // at 0.12 * s. Capturing held by reference works because AddVariants calls the recipe before
    // it returns.
    AddVariants(out, "Sounds/Run/EndWave", 2, 0.6f, [&held](float s) {
        return Arpeggio({67, 72, 76}, 0.06f * s, Wave::TRIANGLE, 0.4f).AddChord(0.18f * s, held, {60, 67});
    });
}

// These are single clips, including the ones for enemies and bosses. Quiet peaks go to background
// sounds, down to 0.3 for steps, and the boss change has 0.85, level with the loudest hits and
// explosions.
void AddUnitsAndWorld(std::vector<SoundEntry>& out) {
    // The short step and ring keep the whole clip to 0.155 s.
    AddOne(out, "Sounds/Pickups/Gold", 0.4f, Arpeggio({88, 95}, 0.035f, Wave::SQUARE, 0.12f));
    AddOne(out, "Sounds/Pickups/Fruit", 0.5f,
           Sequence().Add(0.0f, {.startHz = 350, .endHz = 900, .length = 0.1f, .decay = 0.04f, .gain = 0.7f}));
    // The low thump starts together with the first note and is gone after 0.1 s, so it gives
    // weight to the onset only.
    AddOne(out, "Sounds/Pickups/Box", 0.6f,
           Arpeggio({76, 83}, 0.06f, Wave::TRIANGLE, 0.3f)
               .Add(0.0f, {.startHz = 160, .endHz = 90, .length = 0.1f, .decay = 0.03f, .gain = 0.8f}));
    AddOne(
        out, "Sounds/Player/HpRegen", 0.35f,
        Sequence().Add(
            0.0f, {.startHz = 660, .endHz = 990, .length = 0.25f, .attack = 0.03f, .decay = 0.08f, .vibrato = 0.01f}));
    AddOne(
        out, "Sounds/Player/Step", 0.3f,
        Sequence().Add(
            0.0f, {.wave = Wave::NOISE, .startHz = 700, .endHz = 300, .length = 0.05f, .decay = 0.012f, .gain = 0.9f}));
    // At 30 Hz the vibrato completes between six and seven swings in 0.22 s, so it is heard as a
    // fast warble on the rising sweep.
    AddOne(out, "Sounds/Player/AlienEyes", 0.5f,
           Sequence().Add(0.0f, {.wave = Wave::SAW,
                                 .startHz = 500,
                                 .endHz = 1600,
                                 .length = 0.22f,
                                 .decay = 0.1f,
                                 .lowpassHz = 3000,
                                 .vibrato = 0.08f,
                                 .vibratoHz = 30.0f}));
    // The attack fills 0.25 of the 0.35 s, so the sound swells towards its end. The matching end
    // clip does the opposite, a short drop in pitch.
    AddOne(out, "Sounds/Spawner/BirthBegin", 0.35f,
           Sequence().Add(0.0f, {.wave = Wave::NOISE,
                                 .startHz = 300,
                                 .endHz = 2500,
                                 .length = 0.35f,
                                 .attack = 0.25f,
                                 .decay = 0.05f,
                                 .gain = 0.8f}));
    AddOne(out, "Sounds/Spawner/BirthEnd", 0.45f,
           Sequence().Add(0.0f, {.startHz = 500, .endHz = 140, .length = 0.1f, .decay = 0.035f, .gain = 0.8f}));
    AddOne(out, "Sounds/Enemies/SpeedBoost", 0.45f,
           Sequence().Add(
               0.0f,
               {.wave = Wave::SAW, .startHz = 300, .endHz = 1400, .length = 0.18f, .decay = 0.08f, .lowpassHz = 2500}));
    AddOne(out, "Sounds/Enemies/Heal", 0.45f, Arpeggio({69, 76, 81}, 0.05f, Wave::SINE, 0.3f));
    AddOne(out, "Sounds/Enemies/Boost", 0.5f,
           Sequence().Add(0.0f, {.wave = Wave::SQUARE,
                                 .startHz = 180,
                                 .endHz = 540,
                                 .length = 0.3f,
                                 .attack = 0.02f,
                                 .decay = 0.12f,
                                 .lowpassHz = 1500,
                                 .vibrato = 0.03f,
                                 .vibratoHz = 12.0f}));
    // Both layers start together, but the noise stops at 0.8 s and leaves the low saw alone for
    // the last 0.3 s.
    AddOne(out, "Sounds/Bosses/ChangeState", 0.85f,
           Sequence()
               .Add(0.0f, {.wave = Wave::SAW,
                           .startHz = 95,
                           .endHz = 50,
                           .length = 1.1f,
                           .attack = 0.05f,
                           .decay = 0.4f,
                           .gain = 0.7f,
                           .noise = 0.15f,
                           .lowpassHz = 700,
                           .vibrato = 0.04f,
                           .vibratoHz = 9.0f})
               .Add(0.0f, {.wave = Wave::NOISE,
                           .startHz = 1200,
                           .endHz = 200,
                           .length = 0.8f,
                           .attack = 0.02f,
                           .decay = 0.25f,
                           .gain = 0.5f}));
}

// Weapon sounds come in variants, while the two structure sounds at the end are single clips.
void AddWeapons(std::vector<SoundEntry>& out) {
    AddVariants(out, "Sounds/Weapons/Shoot", 3, 0.5f, [](float s) {
        return Sequence()
            .Add(0.0f, {.wave = Wave::SQUARE,
                        .startHz = 900 * s,
                        .endHz = 250 * s,
                        .length = 0.09f,
                        .decay = 0.03f,
                        .gain = 0.5f,
                        .lowpassHz = 4000})
            .Add(0.0f,
                 {.wave = Wave::NOISE, .startHz = 5000, .endHz = 1500, .length = 0.05f, .decay = 0.012f, .gain = 0.4f});
    });
    // Both ends of the sweep scale, so the second variant keeps the same rise of five times, only
    // shifted up by 6 percent.
    AddVariants(out, "Sounds/Weapons/Swing", 2, 0.5f, [](float s) {
        return Sequence().Add(0.0f, {.wave = Wave::NOISE,
                                     .startHz = 700 * s,
                                     .endHz = 3500 * s,
                                     .length = 0.15f,
                                     .attack = 0.05f,
                                     .decay = 0.04f,
                                     .gain = 0.9f,
                                     .highpassHz = 400});
    });
    // The low tone carries the boom and the noise the blast. The noise outlasts the tone by 0.1 s
    // and falls to 300 in both variants.
    AddVariants(out, "Sounds/Weapons/Explosion", 2, 0.85f, [](float s) {
        return Sequence()
            .Add(0.0f, {.startHz = 120 * s, .endHz = 35 * s, .length = 0.5f, .decay = 0.15f, .gain = 0.9f})
            .Add(0.0f, {.wave = Wave::NOISE,
                        .startHz = 4000 * s,
                        .endHz = 300,
                        .length = 0.6f,
                        .attack = 0.002f,
                        .decay = 0.18f,
                        .gain = 0.8f});
    });
    AddOne(out, "Sounds/Structures/Slow", 0.4f,
           Sequence().Add(0.0f, {.wave = Wave::TRIANGLE,
                                 .startHz = 900,
                                 .endHz = 300,
                                 .length = 0.2f,
                                 .decay = 0.08f,
                                 .vibrato = 0.05f,
                                 .vibratoHz = 20.0f}));
    // The first beep ends at 0.05 s and the second starts at 0.08 s; that gap of 0.03 s makes them
    // two separate beeps.
    AddOne(out, "Sounds/Structures/MinePress", 0.5f,
           Sequence()
               .Add(0.0f, {.wave = Wave::SQUARE,
                           .startHz = 1200,
                           .endHz = 1200,
                           .length = 0.05f,
                           .decay = 0.0f,
                           .gain = 0.35f,
                           .lowpassHz = 4000})
               .Add(0.08f, {.wave = Wave::SQUARE,
                            .startHz = 1600,
                            .endHz = 1600,
                            .length = 0.06f,
                            .decay = 0.0f,
                            .gain = 0.35f,
                            .lowpassHz = 4000}));
}

}  // namespace

// A new group function has to be called here, or its clips are never written. The order does not
// show in the clip lists, which main sorts by path.
std::vector<SoundEntry> EffectSounds::All() {
    std::vector<SoundEntry> out;
    AddHits(out);
    AddInterface(out);
    AddShop(out);
    AddRun(out);
    AddUnitsAndWorld(out);
    AddWeapons(out);
    return out;
}
