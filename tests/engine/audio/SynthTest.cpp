/*
 * Renders short tones, sequences and drum patterns with the synth and measures the resulting clips
 * instead of comparing them with stored samples. Pitch is read by counting zero crossings and
 * loudness by the root mean square, both over a chosen stretch of time. Silence is compared with
 * exactly zero, so a stray sample outside a note makes a test fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace {

using engine::Synth;
using engine::Tone;
using engine::Wave;

// Upward zero crossings per second over [from, to) seconds: the pitch of a
// plain tone.
double CrossingsPerSecond(const engine::AudioClip& clip, double from, double to) {
    // The buffer has room for one channel, so both helpers are for mono clips.
    std::vector<float> s(static_cast<std::size_t>(clip.samples()));
    clip.GetData(s, 0);
    const auto a = static_cast<std::size_t>(from * clip.frequency());
    const auto b = static_cast<std::size_t>(to * clip.frequency());
    int crossings = 0;
    // Starts at a + 1 because each step looks at the sample before it. A plain tone rises through
    // zero once per period, so 500 Hz between 0.1 and 0.9 s gives about 400 crossings, and 400 /
    // 0.8 is 500.
    for (std::size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings / (to - from);
}

float Rms(const engine::AudioClip& clip, double from, double to) {
    std::vector<float> s(static_cast<std::size_t>(clip.samples()));
    clip.GetData(s, 0);
    const auto a = static_cast<std::size_t>(from * clip.frequency());
    // The end is held to the clip's length, so a range may reach past it. An empty range gives 0
    // below instead of a division by zero.
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * clip.frequency()));
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
    return b > a ? static_cast<float>(std::sqrt(sum / double(b - a))) : 0.0f;
}

TEST(SynthNotes, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // A4 is the reference at 440 Hz and each semitone is a factor of 2^(1/12), so C4, nine
    // semitones lower, is 261.626. Lower-case letters, sharps and flats are accepted; an unknown
    // letter, a missing or absurd octave, or an empty name gives 0.
    const Case cases[] = {{"A4", 440.0f},    {"A3", 220.0f}, {"C4", 261.626f}, {"C#4", 277.183f},
                          {"Bb2", 116.541f}, {"a5", 880.0f}, {"H4", 0.0f},     {"C", 0.0f},
                          {"C#", 0.0f},      {"Cx4", 0.0f},  {"", 0.0f},       {"C99", 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Synth::Note(c.name), c.hz, 0.01f) << c.name;
}

TEST(SynthTones, TonesSoundAtTheirPitchAndGlideToTheEndFrequency) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        SCOPED_TRACE(static_cast<int>(wave));
        Synth s(1.0f);
        s.Add(Tone{.wave = wave, .duration = 1.0f, .frequency = 500.0f});
        // The window leaves out the first and last tenth of a second, away from the note's edges.
        // One crossing more or less over 0.8 s shifts the result by 1.25 Hz, which the tolerance
        // of 3 allows for.
        EXPECT_NEAR(CrossingsPerSecond(s.ToClip("t"), 0.1, 0.9), 500.0, 3.0);
    }
    Synth glide(1.0f);
    glide.Add(Tone{
        .duration = 1.0f, .frequency = 200.0f, .endFrequency = 800.0f, .glideTime = 0.5f, .env = {.release = 0.0f}});
    const engine::AudioClip clip = glide.ToClip("glide");
    // The glide takes 0.5 s, so from 0.6 s on the pitch must rest at its end value.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.6, 0.95), 800.0, 4.0);
    // Means fewer than 26 crossings in the first tenth of a second; a steady 200 Hz would give
    // about 20.
    EXPECT_LT(CrossingsPerSecond(clip, 0.0, 0.1), 260.0);
}

TEST(SynthTones, EnvelopeEndsTheNoteAndTheClipEndsAtSilence) {
    Synth s(1.0f);
    // Starts at 0.1 s, lasts 0.2 s and releases for 0.1 s, so it is over by 0.4 s; the silence
    // check begins just after, at 0.41 s.
    s.Add(Tone{.wave = Wave::Square,
               .start = 0.1f,
               .duration = 0.2f,
               .frequency = 300.0f,
               .volume = 0.5f,
               .env = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f}});
    const engine::AudioClip clip = s.ToClip("note");
    EXPECT_EQ(Rms(clip, 0.0, 0.1), 0.0f);
    EXPECT_GT(Rms(clip, 0.15, 0.3), 0.3f);
    EXPECT_EQ(Rms(clip, 0.41, 1.0), 0.0f);

    // A note still sounding at the end is faded, not cut.
    Synth cut(0.2f);
    // A one-second note in a clip of 0.2 s is sure to be still sounding at the end.
    cut.Add(Tone{.wave = Wave::Square, .duration = 1.0f, .frequency = 300.0f, .volume = 0.5f});
    std::vector<float> samples(static_cast<std::size_t>(cut.ToClip("cut").samples()));
    cut.ToClip("cut").GetData(samples, 0);
    EXPECT_EQ(samples.back(), 0.0f);
}

TEST(SynthSequences, StepsHoldsAndDrumsLandOnTheGrid) {
    // 120 bpm in quarter-beat steps: 0.125 s a step.
    Synth s(1.0f);
    // The eight steps fill the second exactly: A4 takes steps 0 and 1, up to 0.25 s, and A5 takes
    // step 4, from 0.5 to 0.625 s. The instrument's frequency of 1 leaves the pitch to the note
    // names, and a gate of 1 with no release lets notes fill their steps without spilling into the
    // rests.
    s.Sequence(120.0f, 4,
               engine::Track{.instrument = Tone{.frequency = 1.0f, .env = {.release = 0.0f}},
                             .pattern = "A4 - . . A5 . . .",
                             .gate = 1.0f});
    const engine::AudioClip clip = s.ToClip("seq");
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.0, 0.25), 440.0, 8.0);  // held over two steps
    EXPECT_EQ(Rms(clip, 0.26, 0.5), 0.0f);
    // Over 0.125 s a single crossing is worth 8 Hz, so the tolerance is two crossings, as it is
    // for the longer note above.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.5, 0.625), 880.0, 16.0);

    Synth drums(1.0f);
    // The space only groups the steps. The hit is step 4, at 0.5 s; if the space counted as a
    // step, the hit would come at 0.625 s and miss the window below.
    drums.Drums(120.0f, 4, engine::DrumTrack{.drum = engine::Drum::HiHat, .pattern = ".... x..."});
    const engine::AudioClip hats = drums.ToClip("hats");
    EXPECT_EQ(Rms(hats, 0.0, 0.5), 0.0f);
    EXPECT_GT(Rms(hats, 0.5, 0.55), 0.01f);
}

TEST(SynthSequences, LoopFoldsWhatRingsPastTheEndOntoTheStart) {
    Synth s(0.5f);
    // Sounds from 0.45 to 0.65 s in a loop of 0.5 s, so 0.15 s hang over and must reappear between
    // 0 and 0.15 s.
    s.Add(Tone{.start = 0.45f, .duration = 0.2f, .frequency = 400.0f, .env = {.release = 0.0f}});
    const engine::AudioClip loop = s.ToLoop("loop");
    EXPECT_EQ(loop.samples(), 24000);
    EXPECT_GT(Rms(loop, 0.0, 0.14), 0.15f);
    EXPECT_EQ(Rms(loop, 0.16, 0.44), 0.0f);
    // The same synth rendered as a plain clip keeps its start silent: the overhang is folded in by
    // ToLoop alone.
    EXPECT_EQ(Rms(s.ToClip("clip"), 0.0, 0.14), 0.0f);
}

TEST(SynthEffects, NormalizeSetsThePeakAndDriveNeverExceedsFullScale) {
    Synth s(0.5f, 2);
    // Four voices at volume 0.6 could add up to 2.4, well past full scale, which gives Drive
    // something to hold down.
    s.Chord(Tone{.wave = Wave::Saw, .duration = 0.4f, .frequency = 220.0f, .volume = 0.6f}, {0, 4, 7, 12});
    s.Drive(4.0f);
    EXPECT_LE(s.Peak(), 1.0f);
    s.Normalize(0.7f);
    EXPECT_NEAR(s.Peak(), 0.7f, 1e-5f);
    const engine::AudioClip clip = s.ToClip("chord");
    EXPECT_EQ(clip.channels(), 2);
    // samples() counts per channel: half a second is 24000 in stereo as in mono.
    EXPECT_EQ(clip.samples(), 24000);
}

}  // namespace
