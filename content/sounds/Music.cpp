// The music: short stereo loops of four bars, synthwave for space pinball.
// Each loop is written as its chords, a bass line, an arpeggio, a lead and
// drums on a sixteenth-note grid; the loop's length is exactly its bars, so
// the clip repeats without a seam.

#include <string>
#include <vector>

#include "content/sounds/SoundRecipes.h"

namespace content::sounds {

using engine::Drum;
using engine::DrumTrack;
using engine::Envelope;
using engine::Synth;
using engine::Tone;
using engine::Track;
using engine::Wave;

namespace {

// The same constant goes to Sequence, Drums and StepSeconds, so the pattern strings and the loop
// length share one grid: 4 steps by 4 beats gives the 16 steps that every bar string below is
// written in.
constexpr int kSteps = 4;  // steps to a beat: sixteenth notes
constexpr int kBars = 4;

// The literal 4 is the beats in a bar, so a loop is 4 * 4 * 4 = 64 steps. At 96 bpm a sixteenth
// lasts 0.15625 s and the loop comes to 10 s; at 150 bpm it lasts 0.1 s and the loop 6.4 s.
// Patterns must fill exactly these 64 steps or the repeat falls off the beat.
float LoopSeconds(float bpm) { return Synth::StepSeconds(bpm, kSteps) * kSteps * 4 * kBars; }

// ---- Instruments ------------------------------------------------------------

Tone Bass(float volume = 0.34f, float cutoff = 900.0f) {
    // None of the instruments sets a frequency, because the pitches come from the note names in
    // the pattern. Fields left out keep Tone's defaults, and designated initialisers have to stay
    // in the order Tone declares them.
    return Tone{.wave = Wave::Saw,
                .volume = volume,
                .detune = 8.0f,
                .lowPass = cutoff,
                .env = {.attack = 0.003f, .decay = 0.18f, .sustain = 0.55f, .release = 0.04f}};
}
Tone ArpSquare(float pan) {
    // The 0.09 s decay is shorter than a sixteenth at the tempos that use it, about 0.114 s at 132
    // bpm and 0.107 s at 140, so notes stay short and separate while EchoedPart repeats them.
    return Tone{.wave = Wave::Square,
                .volume = 0.1f,
                .duty = 0.25f,
                .pan = pan,
                .lowPass = 4500.0f,
                .env = {.attack = 0.002f, .decay = 0.09f, .sustain = 0.25f, .release = 0.03f}};
}
Tone BellPluck(float pan) {
    // Sustain is zero, so a note rings out within about 0.4 s however long its pattern holds it.
    // The modulation decays faster than the note, so the bright attack mellows before the tone is
    // gone.
    return Tone{.volume = 0.14f,
                .fmRatio = 3.0f,
                .fmIndex = 1.8f,
                .fmDecay = 0.12f,
                .pan = pan,
                .env = {.attack = 0.002f, .decay = 0.4f, .sustain = 0.0f, .release = 0.1f}};
}
Tone Pad(float pan, float volume = 0.05f) {
    // The long attack and release make chords swell and blur into each other instead of striking.
    // At 150 bpm a bar lasts 1.6 s, which leaves over a second at full level; chords of a step or
    // two would never get there.
    return Tone{.wave = Wave::Saw,
                .volume = volume,
                .vibratoRate = 0.3f,
                .vibratoDepth = 0.05f,
                .detune = 14.0f,
                .pan = pan,
                .lowPass = 1600.0f,
                .env = {.attack = 0.35f, .decay = 0.0f, .sustain = 1.0f, .release = 0.5f}};
}
Tone Lead(Wave wave = Wave::Square, float volume = 0.13f) {
    // Volume has to follow the waveform: callers give the triangle 0.2 or 0.22 and the saw 0.1 or
    // 0.11, because a triangle has much weaker harmonics at the same amplitude.
    return Tone{.wave = wave,
                .volume = volume,
                .duty = 0.5f,
                .vibratoRate = 5.5f,
                .vibratoDepth = 0.12f,
                .detune = 6.0f,
                .lowPass = 3800.0f,
                .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f}};
}

// ---- Patterns ---------------------------------------------------------------

// A chord held for a whole bar.
std::string Held(const std::string& chord) {
    // The chord takes the first step and fifteen dashes extend it, which makes the 16 steps of a
    // bar.
    std::string bar = chord;
    for (int i = 1; i < 16; ++i) bar += " -";
    return bar;
}
// Eighth notes jumping between a root and its octave.
std::string Octaves(const std::string& low, const std::string& high) {
    std::string bar;
    // Each pass writes two steps, a note and a dot, so eight passes fill the bar: A1 . A2 . A1 .
    // A2 . and so on. The first pass adds no separator, which keeps the bar from starting with a
    // space.
    for (int i = 0; i < 8; ++i) bar += (i ? " " : "") + (i % 2 ? high : low) + " .";
    return bar;
}
// Driving sixteenths on one note with an octave lift on the offbeats.
std::string Drive(const std::string& low, const std::string& high) {
    std::string bar;
    // The test picks steps 2, 6, 10 and 14, halfway through each beat. The second note need not be
    // an octave up: BossBattleMusic pairs C2 with Eb2 in its second bar.
    for (int i = 0; i < 16; ++i) bar += (i ? " " : "") + (i % 4 == 2 ? high : low);
    return bar;
}
// Drum bars have no spaces between steps, but Bars still puts one between bars, so four copies of
// a 16-step bar make 67 characters. The count is cast to an unsigned size and must not be
// negative; zero gives an empty line.
std::string Times(const std::string& bar, int n = kBars) {
    std::vector<std::string> bars(static_cast<std::size_t>(n), bar);
    return Bars(bars);
}

// The arpeggio part with a ping-pong echo of a dotted eighth.
void EchoedPart(Synth& mix, float bpm, const Track& track, float gain = 1.0f) {
    // The part gets its own stereo Synth of the same length because Echo works on a whole buffer:
    // run on the mix itself, it would also repeat whatever was drawn there before.
    Synth part(mix.length(), 2);
    part.Sequence(bpm, kSteps, track);
    // Three sixteenths make the dotted eighth, about 0.34 s at 132 bpm. The echo must come before
    // the mix, or the part would arrive dry.
    part.Echo(Synth::StepSeconds(bpm, kSteps) * 3.0f, 0.35f);
    mix.Mix(part, gain);
}

// Kicks land on steps 0, 4, 8 and 12 and the snare answers on 4 and 12. Only the snare's fourth
// bar varies: it is the fill that leads back to the start, and it needs 16 characters to keep the
// line at 64 steps.
void FourOnTheFloor(Synth& s, float bpm, const std::string& lastSnareBar) {
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::Kick, .pattern = Times("x...x...x...x..."), .volume = 0.6f});
    s.Drums(bpm, kSteps,
            DrumTrack{.drum = Drum::Snare,
                      .pattern = Bars({"....x.......x...", "....x.......x...", "....x.......x...", lastSnareBar}),
                      .volume = 0.32f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::HiHat, .pattern = Times("o.x.o.x.o.x.o.x."), .volume = 0.22f});
}

// ---- The loops --------------------------------------------------------------

void GameplayTheme1(Synth& s) {
    // A minor, 132 bpm: Am F C G.
    const float bpm = 132.0f;
    // The bass plays the root of each chord. Only the position in the Bars list ties the parts
    // together, so a changed chord has to be changed at the same place in every part.
    s.Sequence(
        bpm, kSteps,
        Track{.instrument = Bass(),
              .pattern = Bars({Octaves("A1", "A2"), Octaves("F1", "F2"), Octaves("C2", "C3"), Octaves("G1", "G2")}),
              .gate = 0.9f});
    // Four notes give Arp a six-step cycle, which does not divide 16. A bar holds two cycles and
    // four more steps, so it ends on its top note, A5 in the first bar, and the next bar starts
    // again from its own lowest note.
    EchoedPart(s, bpm,
               Track{.instrument = ArpSquare(0.35f),
                     .pattern = Bars({Arp({"A4", "C5", "E5", "A5"}), Arp({"F4", "A4", "C5", "F5"}),
                                      Arp({"C5", "E5", "G5", "C6"}), Arp({"G4", "B4", "D5", "G5"})}),
                     .gate = 0.6f});
    // The C chord has G at the bottom, so the pad voices move little from bar to bar while the
    // bass supplies the C.
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(-0.3f),
                     .pattern = Bars({Held("A3+C4+E4"), Held("F3+A3+C4"), Held("G3+C4+E4"), Held("G3+B3+D4")}),
                     .gate = 1.0f});
    // The last beat is four dots, so the melody leaves a gap just where the snare fill plays.
    s.Sequence(bpm, kSteps,
               Track{.instrument = Lead(),
                     .pattern = Bars({"E5 - - . A5 - - . G5 - E5 - D5 - C5 -", "C5 - - . F5 - - . E5 - C5 - A4 - - -",
                                      "G4 - - . C5 - - . D5 - E5 - G5 - - -", "D5 - - . B4 - - . G4 - - - . . . ."})});
    FourOnTheFloor(s, bpm, "....x.......x.xx");
}

void GameplayTheme2(Synth& s) {
    // E minor, 140 bpm: Em C G D, the bass driving in sixteenths.
    const float bpm = 140.0f;
    // Sixteen notes a bar, twice as many as the octaves of the first theme. The higher cutoff lets
    // more of each attack through.
    s.Sequence(bpm, kSteps,
               Track{.instrument = Bass(0.3f, 1100.0f),
                     .pattern = Bars({Drive("E2", "E3"), Drive("C2", "C3"), Drive("G1", "G2"), Drive("D2", "D3")}),
                     .gate = 0.7f});
    // Three notes give a four-step cycle, low, middle, high, middle, so this arpeggio restarts on
    // every beat instead of shifting across the beats.
    EchoedPart(s, bpm,
               Track{.instrument = ArpSquare(-0.35f),
                     .pattern = Bars({Arp({"E5", "G5", "B5"}), Arp({"C5", "E5", "G5"}), Arp({"B4", "D5", "G5"}),
                                      Arp({"A4", "D5", "F#5"})}),
                     .gate = 0.5f});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(0.3f),
                     .pattern = Bars({Held("E3+G3+B3"), Held("E3+G3+C4"), Held("D3+G3+B3"), Held("D3+F#3+A3")}),
                     .gate = 1.0f});
    s.Sequence(
        bpm, kSteps,
        Track{.instrument = Lead(Wave::Saw, 0.1f),
              .pattern = Bars({"B4 - . B4 E5 - G5 - F#5 - E5 - D5 - B4 -", "C5 - - - G4 - - - E5 - - - D5 - C5 -",
                               "B4 - . B4 D5 - G5 - A5 - G5 - F#5 - D5 -", "F#5 - - - - - - - A5 - - - F#5 - - -"})});
    FourOnTheFloor(s, bpm, "....x.......xxxx");
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::OpenHat, .pattern = Times("..............x."), .volume = 0.15f});
}

void GameplayTheme3(Synth& s) {
    // D minor, 124 bpm: Dm Bb C Am, bell plucks instead of squares.
    const float bpm = 124.0f;
    s.Sequence(
        bpm, kSteps,
        Track{.instrument = Bass(),
              .pattern = Bars({Octaves("D2", "D3"), Octaves("Bb1", "Bb2"), Octaves("C2", "C3"), Octaves("A1", "A2")}),
              .gate = 0.85f});
    // The second chord has D5 at the bottom instead of its root, so the first two bars differ in a
    // single note, A5 against Bb5.
    EchoedPart(s, bpm,
               Track{.instrument = BellPluck(0.3f),
                     .pattern = Bars({Arp({"D5", "F5", "A5", "D6"}), Arp({"D5", "F5", "Bb5", "D6"}),
                                      Arp({"E5", "G5", "C6", "E6"}), Arp({"C5", "E5", "A5", "C6"})}),
                     .gate = 0.5f});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(-0.3f),
                     .pattern = Bars({Held("D3+F3+A3"), Held("D3+F3+Bb3"), Held("E3+G3+C4"), Held("C3+E3+A3")}),
                     .gate = 1.0f});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Lead(Wave::Triangle, 0.2f),
                     .pattern = Bars({"A4 - - - D5 - - - F5 - E5 - D5 - - -", "F5 - - - D5 - - - Bb4 - - - . . . .",
                                      "G4 - - - C5 - - - E5 - G5 - E5 - C5 -", "E5 - - - - - - - C5 - - - A4 - - -"})});
    // The kicks on 0, 6 and 10 syncopate around the claps on 4 and 12, which is why this theme
    // writes its own drums and does not call FourOnTheFloor.
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::Kick, .pattern = Times("x.....x...x....."), .volume = 0.6f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::Clap, .pattern = Times("....x.......x..."), .volume = 0.3f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::HiHat, .pattern = Times("xoxoxoxoxoxoxoxo"), .volume = 0.15f});
}

void BossBattleMusic(Synth& s) {
    // C minor, 150 bpm: Cm Cm Ab Bb, distorted bass and toms.
    const float bpm = 150.0f;
    // The bass is drawn into a buffer of its own so that the distortion below leaves the lead, pad
    // and drums alone.
    Synth bass(s.length(), 2);
    bass.Sequence(
        bpm, kSteps,
        Track{.instrument = Bass(0.35f, 1400.0f),
              .pattern = Bars({Drive("C2", "C3"), Drive("C2", "Eb2"), Drive("Ab1", "Ab2"), Drive("Bb1", "Bb2")}),
              .gate = 0.6f});
    // This is the Synth's own Drive, not the pattern helper of the same name used just above. It
    // has to run once the notes are in the buffer and before the mix.
    bass.Drive(2.5f);
    s.Mix(bass, 0.5f);
    s.Sequence(bpm, kSteps,
               Track{.instrument = Lead(Wave::Saw, 0.11f),
                     .pattern = Bars(
                         {"C5 - Eb5 - G5 - Eb5 - C6 - - - Bb5 - G5 -", "Ab5 - G5 - Eb5 - C5 - D5 - Eb5 - D5 - B4 -",
                          "C5 - - - Ab4 - - - Eb5 - - - C5 - - -", "D5 - - - Bb4 - - - F5 - - - D5 - F5 -"})});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(0.25f, 0.045f),
                     .pattern = Bars({Held("C3+Eb3+G3"), Held("C3+Eb3+G3"), Held("C3+Eb3+Ab3"), Held("D3+F3+Bb3")}),
                     .gate = 1.0f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::Kick, .pattern = Times("x..xx...x..xx..."), .volume = 0.6f});
    s.Drums(bpm, kSteps,
            DrumTrack{.drum = Drum::Snare,
                      .pattern = Bars({"....x.......x...", "....x.......x...", "....x.......x...", "....x...x.x.xxxx"}),
                      .volume = 0.34f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::HiHat, .pattern = Times("xxxxxxxxxxxxxxxx"), .volume = 0.12f});
    // Times already returns three silent bars as one line, and Bars joins it to the last bar to
    // make four. Without the silence the toms would play in the first bar.
    s.Drums(
        bpm, kSteps,
        DrumTrack{
            .drum = Drum::Tom, .pattern = Bars({Times("................", 3), "........x.x.x..."}), .volume = 0.4f});
}

void MenuMusic(Synth& s) {
    // C major, 96 bpm: Cmaj7 Am7 Fmaj7 G, dreamy and wide.
    const float bpm = 96.0f;
    s.Sequence(
        bpm, kSteps,
        Track{.instrument = Pad(-0.4f, 0.045f),
              .pattern = Bars({Held("C3+E3+G3+B3"), Held("A2+C3+E3+G3"), Held("F2+A2+C3+E3"), Held("G2+B2+D3+G3")}),
              .gate = 1.0f});
    // Two notes of each chord above, set higher and panned to the other side, so the two pads
    // spread across the stereo field.
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(0.4f, 0.03f),
                     .pattern = Bars({Held("E4+B4"), Held("E4+A4"), Held("C4+A4"), Held("D4+B4")}),
                     .gate = 1.0f});
    EchoedPart(
        s, bpm,
        Track{.instrument = BellPluck(0.2f),
              .pattern = Bars({"C5 . G5 . B5 . E5 . C5 . G5 . B5 . E6 .", "A4 . E5 . G5 . C5 . A4 . E5 . G5 . C6 .",
                               "F4 . C5 . E5 . A4 . F4 . C5 . E5 . A5 .", "G4 . D5 . G5 . B4 . G4 . D5 . G5 . D6 ."}),
              .gate = 0.5f});
    // On the last beat the bass moves to the fifth of the chord, from C2 to G1 in the first bar.
    s.Sequence(bpm, kSteps,
               Track{.instrument = Bass(0.3f, 600.0f),
                     .pattern = Bars({"C2 - - - - - - - C2 - - - G1 - - -", "A1 - - - - - - - A1 - - - E2 - - -",
                                      "F1 - - - - - - - F1 - - - C2 - - -", "G1 - - - - - - - G1 - - - D2 - - -"})});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::Kick, .pattern = Times("x.......x......."), .volume = 0.4f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::HiHat, .pattern = Times("..o...o...o...o."), .volume = 0.15f});
}

void LevelMusic(Synth& s) {
    // D minor, 84 bpm: slow pads drifting in space, a few bell notes.
    const float bpm = 84.0f;
    s.Sequence(
        bpm, kSteps,
        Track{.instrument = Pad(-0.35f, 0.05f),
              .pattern = Bars({Held("D3+F3+A3+E4"), Held("Bb2+D3+F3+A3"), Held("G2+Bb2+D3+A3"), Held("A2+D3+E3+G3")}),
              .gate = 1.0f});
    // Entries are spaced unevenly, 6, 6 and 4 steps in the first bar, which leaves room for the
    // echoes to be heard.
    EchoedPart(s, bpm,
               Track{.instrument = BellPluck(0.35f),
                     .pattern = Bars({"A5 . . . . . F5 . . . . . E5 . . .", "D5 . . . . . . . F5 . . . A5 . . .",
                                      "G5 . . . . . D5 . . . Bb5 . . . . .", "A5 . . . E5 . . . . . . . . . . ."}),
                     .gate = 0.5f},
               0.8f);
    s.Sequence(bpm, kSteps,
               Track{.instrument = Bass(0.22f, 400.0f),
                     .pattern = Bars({Held("D2"), Held("Bb1"), Held("G1"), Held("A1")}),
                     .gate = 0.95f});
    s.Drums(bpm, kSteps, DrumTrack{.drum = Drum::HiHat, .pattern = Times("..o...o...o...o."), .volume = 0.08f});
}

void MissionFailedMusic(Synth& s) {
    // A minor, 70 bpm: Am Em F E, a lonely lead over low pads.
    const float bpm = 70.0f;
    s.Sequence(bpm, kSteps,
               Track{.instrument = Pad(-0.3f, 0.05f),
                     .pattern = Bars({Held("A2+C3+E3"), Held("G2+B2+E3"), Held("F2+A2+C3"), Held("E2+G#2+B2")}),
                     .gate = 1.0f});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Lead(Wave::Triangle, 0.22f),
                     .pattern = Bars({"E5 - - - - - - - C5 - - - B4 - - -", "B4 - - - - - - - G4 - - - E4 - - -",
                                      "A4 - - - - - - - C5 - - - A4 - - -", "G#4 - - - - - - - - - - - . . . ."})});
    s.Sequence(bpm, kSteps,
               Track{.instrument = Bass(0.25f, 450.0f),
                     .pattern = Bars({Held("A1"), Held("E1"), Held("F1"), Held("E1")}),
                     .gate = 0.95f});
    // The echo runs on the whole mix after all three parts, so pad, lead and bass repeat together;
    // a part added below this line would stay dry. Three steps at 70 bpm are about 0.64 s.
    s.Echo(Synth::StepSeconds(bpm, kSteps) * 3.0f, 0.25f);
}

}  // namespace

// Each tempo is written twice, here and as bpm in the theme's function, and the two must agree.
// With a theme moved to 120 bpm and its LoopSeconds argument left alone, the clip would no longer
// end with the fourth bar. The functions are passed as pointers and draw only when the recipe is
// run.
void RegisterMusic(engine::Registry& registry) {
    Loop(registry, "GameplayTheme1", LoopSeconds(132.0f), &GameplayTheme1);
    Loop(registry, "GameplayTheme2", LoopSeconds(140.0f), &GameplayTheme2);
    Loop(registry, "GameplayTheme3", LoopSeconds(124.0f), &GameplayTheme3);
    Loop(registry, "BossBattleMusic", LoopSeconds(150.0f), &BossBattleMusic);
    Loop(registry, "MenuMusic", LoopSeconds(96.0f), &MenuMusic);
    Loop(registry, "LevelMusic", LoopSeconds(84.0f), &LevelMusic);
    Loop(registry, "MissionFailedMusic", LoopSeconds(70.0f), &MissionFailedMusic);
}

}  // namespace content::sounds
