#pragma once
// The sound synthesiser: every clip of the game is drawn here from a recipe,
// the way sprites are drawn on the CPU. A Synth is a float buffer at 48 kHz
// onto which tones, noise bursts, drums and sequenced lines are added, then
// shaped by whole-buffer effects and turned into an AudioClip.
//
//   Synth s(0.25f);
//   s.Add(Tone{.wave = Wave::Square, .duration = 0.05f, .frequency = 880, .endFrequency = 1760});
//   s.Add(Noise{.duration = 0.02f, .filter = NoiseFilter::HighPass, .cutoff = 6000});
//   return s.ToClip(name);
//
// Times are seconds from the clip's start; what rings on past the clip's
// length is cut with a short fade (ToClip) or folded back onto the start so
// that a music loop joins up seamlessly (ToLoop).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave : std::uint8_t { Sine, Triangle, Saw, Square, Noise };
enum class NoiseFilter : std::uint8_t { None, LowPass, HighPass, BandPass };
enum class Drum : std::uint8_t { Kick, Snare, HiHat, OpenHat, Clap, Tom };

// Loudness over a note: up in `attack`, down to `sustain` over about `decay`
// (exponentially, so a sustain of 0 rings out like a struck thing), held to
// the note's duration, then gone over `release`.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.03f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.0f;
    float duration = 0.1f;  // before the release
    float frequency = 440.0f;
    float endFrequency = 0.0f;  // glide target; 0 holds the frequency
    float glideTime = 0.0f;     // 0 glides over the whole note
    float volume = 0.3f;
    float duty = 0.5f;          // of the square wave
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float fmRatio = 0.0f;       // a sine modulator at frequency × ratio (0: none)
    float fmIndex = 0.0f;       // its depth at the note's start
    float fmDecay = 0.0f;       // seconds for the depth to fall to a third (0: steady)
    float detune = 0.0f;        // cents; above 0 adds a second, detuned oscillator
    float pan = 0.0f;           // -1 left .. 1 right, in stereo clips
    float lowPass = 0.0f;       // Hz (0: none)
    Envelope env{};
};

struct Noise {
    float start = 0.0f;
    float duration = 0.1f;
    float volume = 0.3f;
    NoiseFilter filter = NoiseFilter::None;
    float cutoff = 2000.0f;
    float endCutoff = 0.0f;  // sweep target; 0 holds the cutoff
    float resonance = 0.7f;  // the filter's Q
    float holdRate = 0.0f;   // above 0: a new random value only this often (Hz), for crunch
    float pan = 0.0f;
    Envelope env{};
};

// A melodic line on a step grid. Steps are separated by spaces: a note
// ("C4", "F#3", "Bb2", or several joined by '+' for a chord), "." for a rest
// and "-" to hold the note before it one more step.
struct Track {
    Tone instrument{};  // its start, duration and frequency come from the steps
    std::string pattern;
    float gate = 0.85f;  // part of its steps a note sounds before its release
    int transpose = 0;   // semitones
};

// A drum line: 'x' a hit, 'o' a soft hit, '.' a rest; spaces are ignored.
struct DrumTrack {
    Drum drum = Drum::Kick;
    std::string pattern;
    float volume = 0.5f;
};

class Synth {
public:
    static constexpr int kRate = 48000;

    explicit Synth(float seconds, int channels = 1, std::uint32_t seed = 1);

    float length() const { return static_cast<float>(frames_) / kRate; }
    int channels() const { return channels_; }

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    void AddDrum(Drum drum, float start, float volume = 0.5f);
    // The tone on each interval above it, at once.
    void Chord(const Tone& base, std::initializer_list<int> semitones);
    // The same one after another, `stepSeconds` apart.
    void Arpeggio(const Tone& base, std::initializer_list<int> semitones, float stepSeconds);
    // Lines at `bpm` with `stepsPerBeat` steps to a beat, from `startSeconds`.
    void Sequence(float bpm, int stepsPerBeat, const Track& track, float startSeconds = 0.0f);
    void Drums(float bpm, int stepsPerBeat, const DrumTrack& track, float startSeconds = 0.0f);

    // Adds another synth's sound (its channels and length permitting), so a
    // part can take effects of its own before it joins the mix.
    void Mix(const Synth& other, float gain = 1.0f);

    // Whole-buffer effects, applied in the order called.
    void Echo(float delaySeconds, float feedback);
    void LowPass(float cutoffHz);
    void HighPass(float cutoffHz);
    void Drive(float amount);  // soft saturation; 1 is gentle, 5 is fuzz
    void Crush(int bits);      // fewer levels, for an 8-bit grit
    void Normalize(float peak);
    float Peak() const;

    // The clip, cut at the length with a short fade.
    AudioClip ToClip(std::string name) const;
    // The clip with what rang past the end folded onto the start: loops
    // cleanly. For a steady texture (noise that runs past the end) give a
    // crossfade instead: the start fades in under the overrun fading out.
    AudioClip ToLoop(std::string name, float crossfadeSeconds = 0.0f) const;

    // Frequency of a note name ("A4" is 440 Hz); 0 when it is not one.
    static float Note(std::string_view name);
    static float Transpose(float frequency, float semitones);
    static float StepSeconds(float bpm, int stepsPerBeat);

private:
    float& At(int frame, int channel) { return buffer_[static_cast<std::size_t>(frame) * channels_ + channel]; }
    void Write(int frame, float value, float pan);
    float NextRandom();  // -1..1
    static float EnvelopeAt(const Envelope& env, float t, float duration);

    int channels_;
    int frames_;       // the clip's length
    int totalFrames_;  // with room for what rings on
    std::vector<float> buffer_;
    std::uint32_t rng_;
};

}  // namespace engine
