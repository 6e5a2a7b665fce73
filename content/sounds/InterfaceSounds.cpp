// Sounds of the menus and the game's moments: buttons and swooshes, jingles
// for levels and objectives, the robot's chatter, doors and lift-off.

#include <string>

#include "content/sounds/SoundRecipes.h"

namespace content::sounds {

using engine::Noise;
using engine::NoiseFilter;
using engine::Synth;
using engine::Tone;
using engine::Wave;

namespace {

// The short square-wave note the jingles are made of.
Tone Chip(float start, float duration, const char* note, float volume = 0.3f) {
    // Fields left out keep Tone's own defaults, and designated initializers have to follow the
    // order in which Tone declares its members, so a new one goes in its declared place, not at
    // the end. With no decay and a sustain of 1 the level stays flat until the 0.04 s release, and
    // the jingles lower only the volume.
    return Tone{.wave = Wave::Square,
                .start = start,
                .duration = duration,
                .frequency = Synth::Note(note),
                .volume = volume,
                .duty = 0.25f,
                .env = {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f, .release = 0.04f}};
}

// Each name here is the string that SetInterfaceClips in GameSounds.cpp passes to the sound
// library, so renaming a sound means changing both places. The recipes capture nothing and share
// no state, so one can be retuned without touching the others.
void Buttons(engine::Registry& r) {
    Effect(r, "ButtonPressedSound", 0.12f, [](Synth& s) {
        s.Add(Tone{
            .duration = 0.06f, .frequency = 880.0f, .endFrequency = 1400.0f, .volume = 0.5f, .env = Strike(0.06f)});
        // A tick of bright noise a tenth as long as the tone; it sharpens the onset without adding
        // a pitch.
        s.Add(Noise{.duration = 0.006f,
                    .volume = 0.2f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 5000.0f,
                    .env = Strike(0.006f)});
    });
    Effect(r, "BigButtonPressedSound", 0.4f, [](Synth& s) {
        // 523.25 Hz is C5. The offsets give root, fifth and octave with no third, so the chord is
        // neither major nor minor.
        s.Chord(Tone{.wave = Wave::Square,
                     .duration = 0.12f,
                     .frequency = 523.25f,
                     .volume = 0.2f,
                     .duty = 0.3f,
                     .lowPass = 4000.0f,
                     .env = Strike(0.2f)},
                {0, 7, 12});
        // The glide covers two octaves, 300 to 1200 Hz, while the thump below falls by one.
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 0.2f,
                   .frequency = 300.0f,
                   .endFrequency = 1200.0f,
                   .volume = 0.2f,
                   .lowPass = 3000.0f,
                   .env = Strike(0.2f)});
        s.Add(
            Tone{.duration = 0.08f, .frequency = 120.0f, .endFrequency = 60.0f, .volume = 0.5f, .env = Strike(0.08f)});
        // The layers end at 0.2 s, so half of the 0.4 s given for this effect is left for the echo
        // to ring out.
        s.Echo(0.08f, 0.25f);
    });
    Effect(r, "MenuSwooshSound", 0.45f, [](Synth& s) {
        // The moving cutoff makes the swoosh: the band climbs from 350 to 4500 Hz during the 0.3
        // s. With a fixed cutoff this would be a plain hiss.
        s.Add(Noise{.duration = 0.3f,
                    .volume = 0.8f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 350.0f,
                    .endCutoff = 4500.0f,
                    .resonance = 1.8f,
                    .env = Swell(0.12f, 0.12f)});
    });
    Effect(r, "ActionNotAllowedSound", 0.38f, [](Synth& s) {
        // The two buzzes start at 0 and 0.15 s and last 0.1 s each, which leaves a 0.05 s gap that
        // keeps them apart.
        for (int i = 0; i < 2; ++i)
            s.Add(Tone{.wave = Wave::Square,
                       .start = 0.15f * i,
                       .duration = 0.1f,
                       .frequency = 155.0f,
                       .volume = 0.4f,
                       .lowPass = 1800.0f,
                       .env = {.attack = 0.002f, .release = 0.02f}});
    });
    Effect(r, "EquipItem", 0.35f, [](Synth& s) {
        s.Add(Chip(0.0f, 0.05f, "E5"));
        s.Add(Chip(0.07f, 0.12f, "B5"));
        s.Add(Noise{.duration = 0.01f,
                    .volume = 0.3f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 3000.0f,
                    .env = Strike(0.01f)});
    });
    Effect(r, "UnEquipItem", 0.35f, [](Synth& s) {
        // The two notes of EquipItem in reverse order with the same timing, so the pair is heard
        // as on and off; a change to one belongs in the other too.
        s.Add(Chip(0.0f, 0.05f, "B5"));
        s.Add(Chip(0.07f, 0.12f, "E5"));
    });
    Effect(r, "PathProgressSound", 0.3f, [](Synth& s) {
        // 660 to 990 Hz is a ratio of 1.5, a rise of a fifth.
        s.Add(Tone{.wave = Wave::Triangle,
                   .duration = 0.2f,
                   .frequency = 660.0f,
                   .endFrequency = 990.0f,
                   .volume = 0.5f,
                   .env = Strike(0.2f)});
        s.Echo(0.07f, 0.25f);
    });
}

void Jingles(engine::Registry& r) {
    Effect(r, "LevelUp", 1.3f, [](Synth& s) {
        const char* notes[] = {"C5", "E5", "G5", "C6"};
        // The notes start at 0, 0.09, 0.18 and 0.27 s, and the last ends at 0.34 s, just before
        // the chord at 0.38 s. An added note needs a higher loop bound and a later chord.
        for (int i = 0; i < 4; ++i) s.Add(Chip(0.09f * i, 0.07f, notes[i]));
        // Offsets 0, 4, 7 and 12 over C5 are the same four notes the run has just played, now held
        // together.
        s.Chord(Tone{.wave = Wave::Square,
                     .start = 0.38f,
                     .duration = 0.5f,
                     .frequency = Synth::Note("C5"),
                     .volume = 0.18f,
                     .duty = 0.25f,
                     .vibratoRate = 6.0f,
                     .vibratoDepth = 0.15f,
                     .env = Swell(0.005f, 0.3f)},
                {0, 4, 7, 12});
        s.Echo(0.12f, 0.3f);
    });
    Effect(r, "PressStartSound", 1.1f, [](Synth& s) {
        // Seven notes 0.035 s apart: the last starts at 0.21 s and ends at 0.25 s, exactly where
        // the chord comes in. Changing the step or the number of notes moves that join.
        s.Arpeggio(Chip(0.0f, 0.04f, "G4", 0.25f), {0, 5, 9, 12, 17, 21, 24}, 0.035f);
        s.Chord(Tone{.wave = Wave::Saw,
                     .start = 0.25f,
                     .duration = 0.45f,
                     .frequency = Synth::Note("G4"),
                     .volume = 0.15f,
                     .detune = 12.0f,
                     .lowPass = 5000.0f,
                     .env = Swell(0.01f, 0.3f)},
                {0, 4, 7, 12});
        s.Echo(0.1f, 0.3f);
    });
    Effect(r, "LevelReachedSound", 1.3f, [](Synth& s) {
        s.Chord(Tone{.wave = Wave::Saw,
                     .duration = 0.15f,
                     .frequency = Synth::Note("D5"),
                     .volume = 0.18f,
                     .detune = 10.0f,
                     .lowPass = 5000.0f,
                     .env = Strike(0.3f)},
                {0, 4, 7});
        // The run fills the space between the two chords: it starts at 0.2 s, after the first has
        // ended at 0.15 s, and its last note ends at 0.56 s, before the second at 0.6 s.
        s.Arpeggio(Chip(0.2f, 0.06f, "D5", 0.22f), {0, 4, 7, 12, 16, 19, 24}, 0.05f);
        s.Chord(Tone{.wave = Wave::Saw,
                     .start = 0.6f,
                     .duration = 0.4f,
                     .frequency = Synth::Note("D5"),
                     .volume = 0.18f,
                     .detune = 10.0f,
                     .lowPass = 5000.0f,
                     .env = Swell(0.005f, 0.25f)},
                {0, 4, 7, 12});
        s.Echo(0.12f, 0.3f);
    });
    Effect(r, "TutorialActionComplete", 0.6f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Triangle,
                   .duration = 0.12f,
                   .frequency = Synth::Note("E6"),
                   .volume = 0.4f,
                   .env = Strike(0.2f)});
        // Starts 0.02 s before the first note ends, so the step from E6 up to A6 is joined.
        s.Add(Tone{.wave = Wave::Triangle,
                   .start = 0.1f,
                   .duration = 0.3f,
                   .frequency = Synth::Note("A6"),
                   .volume = 0.4f,
                   .env = Strike(0.3f)});
        s.Echo(0.09f, 0.3f);
    });
    Effect(r, "ObjectiveComplete", 1.1f, [](Synth& s) {
        const char* notes[] = {"G5", "C6", "E6", "G6"};
        // The fourth note is held for 0.4 s and the others for 0.06 s. The test for 3 means the
        // last entry of the array, so it has to move if notes are added.
        for (int i = 0; i < 4; ++i) s.Add(Chip(0.08f * i, i == 3 ? 0.4f : 0.06f, notes[i], 0.25f));
        // Starts at 0.24 s, which is 3 times the 0.08 s step, to double the held G6 with a
        // bell-like tone. A new step needs a new start here.
        s.Add(Tone{.start = 0.24f,
                   .duration = 0.5f,
                   .frequency = Synth::Note("G6"),
                   .volume = 0.2f,
                   .fmRatio = 2.0f,
                   .fmIndex = 1.0f,
                   .fmDecay = 0.2f,
                   .env = Strike(0.5f)});
        s.Echo(0.11f, 0.3f);
    });
    Effect(r, "ScoreLimitSound", 0.9f, [](Synth& s) {
        // The line falls back from 12 to 7 halfway before climbing on to 19, so it sounds like two
        // short climbs.
        s.Arpeggio(Chip(0.0f, 0.05f, "A5", 0.25f), {0, 4, 7, 12, 7, 12, 16, 19}, 0.06f);
        s.Echo(0.09f, 0.25f);
    });
    // The 36 ticks are 0.045 s apart; the last starts at 1.575 s and ends at 1.59 s, inside the
    // 1.7 s given. Pitch climbs from 1200 to 1620 Hz.
    Effect(r, "ScoreTallySound", 1.7f, [](Synth& s) {
        // Counter ticks, climbing a little as the score runs up.
        for (int i = 0; i < 36; ++i)
            s.Add(Tone{.wave = Wave::Square,
                       .start = 0.045f * i,
                       .duration = 0.015f,
                       .frequency = 1200.0f + 12.0f * i,
                       .volume = 0.25f,
                       .duty = 0.25f,
                       .env = Strike(0.02f)});
    });
    Effect(r, "RainbowRoadActivationSound", 1.6f, [](Synth& s) {
        // The offsets repeat the major pentatonic steps 0, 2, 4, 7, 9 an octave higher each time.
        // Notes last 0.25 s but start 0.05 s apart, so about five sound at once and blur into a
        // shimmer; this scale has no semitones to clash.
        s.Arpeggio(Tone{.duration = 0.25f,
                        .frequency = Synth::Note("C5"),
                        .volume = 0.25f,
                        .fmRatio = 3.0f,
                        .fmIndex = 1.2f,
                        .fmDecay = 0.15f,
                        .env = Strike(0.25f)},
                   {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31}, 0.05f);
        // A quiet bed an octave below the run. It outlasts the run, ending at 1.1 s against 0.9 s.
        s.Chord(Tone{.wave = Wave::Saw,
                     .start = 0.2f,
                     .duration = 0.9f,
                     .frequency = Synth::Note("C4"),
                     .volume = 0.1f,
                     .vibratoRate = 5.0f,
                     .vibratoDepth = 0.1f,
                     .detune = 15.0f,
                     .lowPass = 3000.0f,
                     .env = Swell(0.3f, 0.3f)},
                {0, 7, 12, 16});
        s.Echo(0.13f, 0.35f);
    });
}

void Robot(engine::Registry& r) {
    Effect(r, "RobotTalkSound", 0.9f, [](Synth& s) {
        // Chatter: square syllables at random pitches with a metallic ring.
        Dice dice(21);
        float t = 0.0f;
        for (int i = 0; i < 9; ++i) {
            // All values come from one dice in a fixed order: length, pitch, end pitch, gap. An
            // extra draw anywhere in the loop shifts every later syllable.
            const float length = dice.Range(0.04f, 0.08f);
            const float pitch = dice.Range(280.0f, 900.0f);
            s.Add(Tone{.wave = Wave::Square,
                       .start = t,
                       .duration = length,
                       .frequency = pitch,
                       .endFrequency = pitch * dice.Range(0.8f, 1.25f),
                       .volume = 0.3f,
                       .duty = 0.35f,
                       .fmRatio = 0.0f,
                       .lowPass = 3500.0f,
                       .env = {.attack = 0.003f, .release = 0.015f}});
            // The next syllable starts after this one and a random gap: a length of 0.06 s and a
            // gap of 0.02 s move t on by 0.08 s, so syllables never start on top of each other.
            t += length + dice.Range(0.01f, 0.04f);
        }
        s.Crush(6);
    });
    Effect(r, "RobotAdvanceText", 0.15f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.03f,
                   .frequency = 700.0f,
                   .volume = 0.3f,
                   .duty = 0.35f,
                   .env = {.attack = 0.002f, .release = 0.01f}});
        // Half as high again as the first blip, and 0.02 s after it ends.
        s.Add(Tone{.wave = Wave::Square,
                   .start = 0.05f,
                   .duration = 0.03f,
                   .frequency = 1050.0f,
                   .volume = 0.3f,
                   .duty = 0.35f,
                   .env = {.attack = 0.002f, .release = 0.01f}});
    });
}

void Machines(engine::Registry& r) {
    Effect(r, "CabinDoorSound", 0.9f, [](Synth& s) {
        s.Add(Noise{.duration = 0.35f,
                    .volume = 0.6f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 1500.0f,
                    .endCutoff = 5000.0f,
                    .env = Swell(0.02f, 0.2f)});
        // The motor under the hiss: it starts at 0.1 s, sinks in pitch and stops at 0.6 s.
        s.Add(Tone{.wave = Wave::Saw,
                   .start = 0.1f,
                   .duration = 0.5f,
                   .frequency = 130.0f,
                   .endFrequency = 85.0f,
                   .volume = 0.3f,
                   .lowPass = 700.0f,
                   .env = Swell(0.05f, 0.1f)});
        // The thud of the door closing, set 0.1 s after the motor stops so that it stands alone.
        s.Add(Tone{.start = 0.7f,
                   .duration = 0.08f,
                   .frequency = 110.0f,
                   .endFrequency = 50.0f,
                   .volume = 0.6f,
                   .env = Strike(0.08f)});
    });
    Effect(r, "LiftOffSound", 1.8f, [](Synth& s) {
        s.Add(Noise{.duration = 1.5f,
                    .volume = 0.7f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 200.0f,
                    .endCutoff = 3500.0f,
                    .env = Swell(0.4f, 0.25f)});
        // Shares the noise's duration and envelope, so both layers swell and fade as one while the
        // pitch rises sixfold.
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 1.5f,
                   .frequency = 55.0f,
                   .endFrequency = 330.0f,
                   .volume = 0.25f,
                   .detune = 20.0f,
                   .lowPass = 1500.0f,
                   .env = Swell(0.4f, 0.25f)});
        s.Drive(1.5f);
    });
}

}  // namespace

// A recipe is registered only through one of these four groups. Their order carries no meaning,
// since no recipe uses another's result.
void RegisterInterfaceSounds(engine::Registry& registry) {
    Buttons(registry);
    Jingles(registry);
    Robot(registry);
    Machines(registry);
}

}  // namespace content::sounds
