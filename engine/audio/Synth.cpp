/*
 * Renders sounds in code: tones, filtered noise and drums are added sample by sample into one
 * float buffer, which effects then rework in place and ToClip or ToLoop copies out as a clip. The
 * buffer runs two seconds past the nominal length, so releases and echoes have room to ring;
 * ToClip cuts that tail off, while ToLoop uses it to join the end to the start. Chords, arpeggios
 * and patterns are broken down into single Add calls. Order matters: an effect touches what is
 * already in the buffer, and noise depends on how many random numbers earlier calls drew.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kTailSeconds = 2.0f;
constexpr float kEndFadeSeconds = 0.004f;

// Band-limited step correction for the saw and square edges.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt, float duty, float noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Wave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // The falling edge sits at phase == duty, so the phase is shifted to make that edge
            // the wrap point PolyBlep expects. With duty 0.25, phase 0.25 gives 1.0, which wraps
            // to 0.
            float shifted = phase + 1.0f - duty;
            shifted -= std::floor(shifted);
            v -= PolyBlep(shifted, dt);
            return v;
        }
        case Wave::Noise:
            return noise;
    }
    return 0.0f;
}

// A state-variable filter (trapezoidal), stable at any cutoff.
struct Svf {
    // The two integrator states carry over from sample to sample, so one filter must be run once
    // per frame, in order, and not shared between sounds.
    float ic1 = 0.0f, ic2 = 0.0f;
    float low = 0.0f, band = 0.0f, high = 0.0f;
    void Run(float input, float cutoff, float q) {
        // The cutoff stays below half the sample rate, where the tangent would shoot to infinity.
        const float g = std::tan(3.14159265f * std::clamp(cutoff, 20.0f, 0.45f * Synth::kRate) / Synth::kRate);
        const float k = 1.0f / std::max(0.1f, q);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        // One step solves for band (v1) and low (v2) together; high is what remains of the input,
        // so low + k * band + high gives the input back.
        const float v3 = input - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        low = v2;
        band = v1;
        high = input - k * v1 - v2;
    }
};

// Moves by equal ratios in equal times, which the ear hears as an even slide: from 200 to 800, t =
// 0.5 gives 400. A zero or negative end means no glide, and past t = 1 the end value holds.
float Glide(float from, float to, float t) {
    if (to <= 0.0f || from <= 0.0f) return from;
    return from * std::pow(to / from, std::clamp(t, 0.0f, 1.0f));
}
}  // namespace

// Each size here is computed from the one before, so the members must be declared in this same
// order. A length of zero still gives one frame, which keeps the modulo in ToLoop valid. Seed 0
// becomes 1 because xorshift can't leave the zero state.
Synth::Synth(float seconds, int channels, std::uint32_t seed)
    : channels_(std::clamp(channels, 1, 2)),
      frames_(std::max(1, static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 600.0f) * kRate)))),
      totalFrames_(frames_ + static_cast<int>(kTailSeconds * kRate)),
      buffer_(static_cast<std::size_t>(totalFrames_) * channels_, 0.0f),
      rng_(seed ? seed : 1u) {}

float Synth::NextRandom() {
    // xorshift32: cheap, and the same noise on every run.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Maps the 32-bit state onto -1..1: 2147483648 comes out as 0.
    return static_cast<float>(rng_) / 2147483648.0f - 1.0f;
}

// Adds to what is there, so sounds pile up and may exceed 1 until the output is clamped. Callers
// keep `frame` inside the buffer.
void Synth::Write(int frame, float value, float pan) {
    if (channels_ == 1) {
        At(frame, 0) += value;
        return;
    }
    // The centre plays both sides at full level and panning just lowers the far side: pan 0.5
    // gives left 0.5 and right 1. Mono ignores pan.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    At(frame, 0) += value * std::min(1.0f, 1.0f - p);
    At(frame, 1) += value * std::min(1.0f, 1.0f + p);
}

float Synth::EnvelopeAt(const Envelope& env, float t, float duration) {
    // The level while the note is held: a straight rise to 1 over the attack, then an exponential
    // fall towards sustain. Without a decay it goes straight to sustain when the attack ends.
    auto held = [&](float time) {
        if (time < env.attack) return env.attack > 0.0f ? time / env.attack : 1.0f;
        if (env.decay <= 0.0f) return env.sustain;
        // Falls to within 5% of the sustain level by the decay time.
        const float k = std::exp(-3.0f * (time - env.attack) / env.decay);
        return env.sustain + (1.0f - env.sustain) * k;
    };
    // A note shorter than its attack (a drum hit: duration 0) still reaches
    // full level before it is released.
    const float holdEnd = std::max(duration, env.attack);
    if (t < 0.0f) return 0.0f;
    if (t <= holdEnd) return held(t);
    if (env.release <= 0.0f) return 0.0f;
    const float r = 1.0f - (t - holdEnd) / env.release;
    if (r <= 0.0f) return 0.0f;
    // The release starts from the level reached at holdEnd, so there is no step, and falls as a
    // square: halfway through, r = 0.5 leaves a quarter of that level.
    return held(holdEnd) * r * r;
}

void Synth::Add(const Tone& tone) {
    if (tone.frequency <= 0.0f || tone.volume <= 0.0f) return;
    const float duration = std::max(0.0f, tone.duration);
    // Matches EnvelopeAt, which holds for the longer of duration and attack and then releases; a
    // shorter length here would cut the release off.
    const float noteLength = std::max(duration, tone.env.attack) + std::max(0.0f, tone.env.release);
    // A start before zero is moved to frame 0, and the envelope still begins at its own start
    // because `t` counts from `first`.
    const int first = std::max(0, static_cast<int>(std::lround(tone.start * kRate)));
    const int last = std::min(totalFrames_, first + static_cast<int>(std::ceil(noteLength * kRate)) + 1);
    const float glideTime = tone.glideTime > 0.0f ? tone.glideTime : std::max(noteLength, 1e-4f);
    // Detune is in cents, 1200 to the octave, so 12 cents is a ratio of about 1.007.
    const float detuneRatio = std::pow(2.0f, tone.detune / 1200.0f);
    const float lowPassCoefficient =
        tone.lowPass > 0.0f ? 1.0f - std::exp(-kTwoPi * tone.lowPass / static_cast<float>(kRate)) : 1.0f;

    // The second oscillator starts a quarter cycle away from the first, so the pair doesn't begin
    // in step.
    float phase = 0.0f, phase2 = 0.25f, modPhase = 0.0f, smoothed = 0.0f;
    for (int f = first; f < last; ++f) {
        const float t = static_cast<float>(f - first) / kRate;
        const float level = EnvelopeAt(tone.env, t, duration);
        float frequency = Glide(tone.frequency, tone.endFrequency, t / glideTime);
        // Vibrato depth is in semitones, swinging evenly up and down in pitch around the glide.
        if (tone.vibratoDepth > 0.0f && tone.vibratoRate > 0.0f)
            frequency = Transpose(frequency, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t));
        // Holds dt to at most 0.45, so the two corrected zones in PolyBlep don't overlap.
        frequency = std::min(frequency, 0.45f * kRate);
        const float dt = frequency / kRate;

        float value;
        if (tone.fmRatio > 0.0f && tone.fmIndex > 0.0f) {
            // The index is the depth of phase modulation in radians; with fmDecay set it dies
            // away, to about 37% after fmDecay seconds, so the tone starts bright and grows purer.
            const float index = tone.fmDecay > 0.0f ? tone.fmIndex * std::exp(-t / tone.fmDecay) : tone.fmIndex;
            modPhase += dt * tone.fmRatio;
            modPhase -= std::floor(modPhase);
            value = std::sin(kTwoPi * phase + index * std::sin(kTwoPi * modPhase));
        } else {
            // A random number is drawn whatever the wave, so even a sine moves the sequence on.
            // Skipping the draw would change the noise in sounds added later.
            value = Oscillator(tone.wave, phase, dt, tone.duty, NextRandom());
        }
        if (tone.detune > 0.0f) {
            // Averaging rather than summing keeps the pair at the level of a single oscillator.
            value = 0.5f * (value + Oscillator(tone.wave, phase2, dt * detuneRatio, tone.duty, NextRandom()));
            phase2 += dt * detuneRatio;
            phase2 -= std::floor(phase2);
        }
        // A one-pole low-pass; with the filter off the coefficient is 1 and `smoothed` is just the
        // value.
        smoothed += (value - smoothed) * lowPassCoefficient;
        Write(f, smoothed * level * tone.volume, tone.pan);

        // The phase is accumulated rather than computed as frequency times time, so glides and
        // vibrato bend the wave without jumps.
        phase += dt;
        phase -= std::floor(phase);
    }
}

void Synth::Add(const Noise& noise) {
    if (noise.volume <= 0.0f) return;
    const float duration = std::max(0.0f, noise.duration);
    const float noteLength = std::max(duration, noise.env.attack) + std::max(0.0f, noise.env.release);
    const int first = std::max(0, static_cast<int>(std::lround(noise.start * kRate)));
    const int last = std::min(totalFrames_, first + static_cast<int>(std::ceil(noteLength * kRate)) + 1);
    Svf filter;
    // Starting at 1 makes the first frame draw a value at once instead of holding silence until
    // the first wrap.
    float held = 0.0f, holdPhase = 1.0f;
    for (int f = first; f < last; ++f) {
        const float t = static_cast<float>(f - first) / kRate;
        const float level = EnvelopeAt(noise.env, t, duration);
        // With a hold rate, one random value is repeated until the phase wraps, giving coarser
        // noise: a rate of kRate / 4 draws a new one every fourth frame or so.
        if (noise.holdRate > 0.0f) {
            holdPhase += noise.holdRate / kRate;
            if (holdPhase >= 1.0f) {
                holdPhase -= std::floor(holdPhase);
                held = NextRandom();
            }
        } else {
            held = NextRandom();
        }
        float value = held;
        if (noise.filter != NoiseFilter::None) {
            const float cutoff = Glide(noise.cutoff, noise.endCutoff, t / std::max(noteLength, 1e-4f));
            filter.Run(held, cutoff, noise.resonance);
            value = noise.filter == NoiseFilter::LowPass    ? filter.low
                    : noise.filter == NoiseFilter::HighPass ? filter.high
                                                            : filter.band;
        }
        Write(f, value * level * noise.volume, noise.pan);
    }
}

// The hits have duration 0, so attack plus release sets their length. The designated initialisers
// must follow the order in which the fields are declared.
void Synth::AddDrum(Drum drum, float start, float volume) {
    switch (drum) {
        case Drum::Kick:
            // The pitch drops from 160 to 42 Hz in the first 0.09 s and stays there while the rest
            // of the release rings out.
            Add(Tone{.start = start,
                     .duration = 0.0f,
                     .frequency = 160.0f,
                     .endFrequency = 42.0f,
                     .glideTime = 0.09f,
                     .volume = volume,
                     .env = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.32f}});
            // A 12 ms burst of noise gives the beat its click.
            Add(Noise{.start = start,
                      .duration = 0.0f,
                      .volume = volume * 0.3f,
                      .filter = NoiseFilter::LowPass,
                      .cutoff = 3000.0f,
                      .env = {.attack = 0.0005f, .release = 0.012f}});
            break;
        case Drum::Snare:
            Add(Noise{.start = start,
                      .duration = 0.0f,
                      .volume = volume * 0.8f,
                      .filter = NoiseFilter::BandPass,
                      .cutoff = 2200.0f,
                      .endCutoff = 1500.0f,
                      .resonance = 0.6f,
                      .env = {.attack = 0.001f, .release = 0.18f}});
            // The pitched body under the noise; it dies away in less than half the time.
            Add(Tone{.wave = Wave::Triangle,
                     .start = start,
                     .duration = 0.0f,
                     .frequency = 210.0f,
                     .endFrequency = 160.0f,
                     .volume = volume * 0.6f,
                     .env = {.attack = 0.001f, .release = 0.08f}});
            break;
        case Drum::HiHat:
            Add(Noise{.start = start,
                      .duration = 0.0f,
                      .volume = volume * 0.5f,
                      .filter = NoiseFilter::HighPass,
                      .cutoff = 7500.0f,
                      .env = {.attack = 0.0005f, .release = 0.045f}});
            break;
        case Drum::OpenHat:
            Add(Noise{.start = start,
                      .duration = 0.0f,
                      .volume = volume * 0.45f,
                      .filter = NoiseFilter::HighPass,
                      .cutoff = 6500.0f,
                      .env = {.attack = 0.001f, .release = 0.26f}});
            break;
        case Drum::Clap:
            // Three bursts 11 ms apart sound like several hands; the first two are cut short at 12
            // ms and the last rings for 0.15 s.
            for (int i = 0; i < 3; ++i)
                Add(Noise{.start = start + 0.011f * i,
                          .duration = 0.0f,
                          .volume = volume * 0.6f,
                          .filter = NoiseFilter::BandPass,
                          .cutoff = 1300.0f,
                          .resonance = 1.2f,
                          .env = {.attack = 0.0005f, .release = i == 2 ? 0.15f : 0.012f}});
            break;
        case Drum::Tom:
            Add(Tone{.start = start,
                     .duration = 0.0f,
                     .frequency = 180.0f,
                     .endFrequency = 95.0f,
                     .volume = volume,
                     .env = {.attack = 0.001f, .release = 0.28f}});
            break;
    }
}

// Semitones are counted from the base frequency. The end frequency moves by the same interval, so
// all notes glide in parallel; one that is not positive stays as it is and means no glide. Notes
// are added at full volume, so a three-note chord can peak at three times one note.
void Synth::Chord(const Tone& base, std::initializer_list<int> semitones) {
    for (int s : semitones) {
        Tone t = base;
        t.frequency = Transpose(base.frequency, static_cast<float>(s));
        if (base.endFrequency > 0.0f) t.endFrequency = Transpose(base.endFrequency, static_cast<float>(s));
        Add(t);
    }
}

void Synth::Arpeggio(const Tone& base, std::initializer_list<int> semitones, float stepSeconds) {
    int i = 0;
    for (int s : semitones) {
        Tone t = base;
        // Steps move the start but not the duration, so notes longer than a step overlap.
        t.start = base.start + stepSeconds * static_cast<float>(i++);
        t.frequency = Transpose(base.frequency, static_cast<float>(s));
        if (base.endFrequency > 0.0f) t.endFrequency = Transpose(base.endFrequency, static_cast<float>(s));
        Add(t);
    }
}

// Tokens are split at white space, one per step: a note or chord, "." for a rest, "-" to hold the
// note before it. At 120 bpm and 4 steps per beat a step is 0.125 s, so in "C4 - . E4+G4" the C
// lasts 0.25 s times the gate and the chord starts at 0.375 s.
void Synth::Sequence(float bpm, int stepsPerBeat, const Track& track, float startSeconds) {
    const float step = StepSeconds(bpm, stepsPerBeat);
    std::vector<std::string> steps;
    std::istringstream in(track.pattern);
    for (std::string token; in >> token;) steps.push_back(token);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& token = steps[i];
        if (token == "." || token == "-") continue;
        // How many steps the note lasts.
        std::size_t length = 1;
        while (i + length < steps.size() && steps[i + length] == "-") ++length;
        // Each note of a chord.
        std::size_t begin = 0;
        // Running while begin equals the size is harmless: the piece is empty and Note returns 0.
        // At the last piece `end` is the token size, so begin moves past it and the loop stops.
        // Names Note can't read are skipped without a message.
        while (begin <= token.size()) {
            const std::size_t end = std::min(token.find('+', begin), token.size());
            const float frequency = Note(std::string_view(token).substr(begin, end - begin));
            if (frequency > 0.0f) {
                Tone t = track.instrument;
                t.start = startSeconds + step * static_cast<float>(i);
                t.duration = step * static_cast<float>(length) * track.gate;
                t.frequency = Transpose(frequency, static_cast<float>(track.transpose));
                // Keeps the instrument's glide as a ratio: one that falls from 400 to 200 Hz falls
                // an octave from whatever note is played.
                if (track.instrument.endFrequency > 0.0f && track.instrument.frequency > 0.0f)
                    t.endFrequency = t.frequency * track.instrument.endFrequency / track.instrument.frequency;
                Add(t);
            }
            begin = end + 1;
        }
    }
}

void Synth::Drums(float bpm, int stepsPerBeat, const DrumTrack& track, float startSeconds) {
    const float step = StepSeconds(bpm, stepsPerBeat);
    int i = 0;
    for (char c : track.pattern) {
        // Spaces are for grouping and take no time, while any other character uses up a step: in
        // "x.o. x" the hits land on steps 0, 2 and 4.
        if (c == ' ') continue;
        if (c == 'x') AddDrum(track.drum, startSeconds + step * static_cast<float>(i), track.volume);
        if (c == 'o') AddDrum(track.drum, startSeconds + step * static_cast<float>(i), track.volume * 0.5f);
        ++i;
    }
}

void Synth::Mix(const Synth& other, float gain) {
    const int frames = std::min(totalFrames_, other.totalFrames_);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels_; ++c) {
            // A mono source feeds both sides of a stereo buffer; a mono buffer reads channel 0 of
            // a stereo source.
            const int from = std::min(c, other.channels_ - 1);
            At(f, c) += gain * other.buffer_[static_cast<std::size_t>(f) * other.channels_ + from];
        }
}

// ---- Effects ------------------------------------------------------------------

void Synth::Echo(float delaySeconds, float feedback) {
    const int delay = static_cast<int>(std::lround(delaySeconds * kRate));
    // A delay that rounds to no frames would feed a sample back into itself.
    if (delay <= 0) return;
    const float fb = std::clamp(feedback, 0.0f, 0.95f);
    // Going forwards in place, the read finds earlier echoes already added, which is what makes
    // them repeat: feedback 0.5 gives 0.5, then 0.25, then 0.125.
    for (int f = delay; f < totalFrames_; ++f)
        for (int c = 0; c < channels_; ++c) {
            // In stereo the echoes cross sides, for a wider room.
            const int from = channels_ == 2 ? 1 - c : c;
            At(f, c) += fb * buffer_[static_cast<std::size_t>(f - delay) * channels_ + from];
        }
}

void Synth::LowPass(float cutoffHz) {
    const float k = 1.0f - std::exp(-kTwoPi * std::max(10.0f, cutoffHz) / static_cast<float>(kRate));
    for (int c = 0; c < channels_; ++c) {
        float y = 0.0f;
        for (int f = 0; f < totalFrames_; ++f) {
            // `y` moves a fixed share of the way to the input on each frame, so quick changes are
            // smoothed out. It starts from silence for each channel.
            y += (At(f, c) - y) * k;
            At(f, c) = y;
        }
    }
}

void Synth::HighPass(float cutoffHz) {
    const float k = 1.0f - std::exp(-kTwoPi * std::max(10.0f, cutoffHz) / static_cast<float>(kRate));
    for (int c = 0; c < channels_; ++c) {
        float y = 0.0f;
        for (int f = 0; f < totalFrames_; ++f) {
            // Tracks the low part as LowPass does and subtracts it; `y` must be updated from the
            // sample before the sample is overwritten.
            y += (At(f, c) - y) * k;
            At(f, c) -= y;
        }
    }
}

void Synth::Drive(float amount) {
    if (amount <= 0.0f) return;
    // Scales the curve so that an input of 1 stays 1 while quieter parts come up: with amount 2,
    // 0.5 becomes about 0.79.
    const float norm = 1.0f / std::tanh(amount);
    for (float& s : buffer_) s = std::clamp(std::tanh(s * amount) * norm, -1.0f, 1.0f);
}

void Synth::Crush(int bits) {
    const int b = std::clamp(bits, 2, 16);
    // One bit goes to the sign: 2 bits give steps of 0.5, so 0.3 becomes 0.5.
    const float levels = static_cast<float>(1 << (b - 1));
    for (float& s : buffer_) s = std::round(s * levels) / levels;
}

float Synth::Peak() const {
    float peak = 0.0f;
    for (float s : buffer_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalize(float peak) {
    // The peak is taken over the tail as well, so a loud echo past the end also sets the scale.
    // Silence is left alone, as there is nothing to divide by.
    const float current = Peak();
    if (current <= 0.0f) return;
    const float k = std::clamp(peak, 0.0f, 1.0f) / current;
    for (float& s : buffer_) s *= k;
}

// ---- Output -------------------------------------------------------------------

AudioClip Synth::ToClip(std::string name) const {
    std::vector<float> out(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frames_) * channels_);
    const int fade = std::min(frames_, static_cast<int>(kEndFadeSeconds * kRate));
    for (int i = 0; i < fade; ++i) {
        // Counts back from the end, so the last frame is multiplied by 0 and the clip ends without
        // a click.
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        const int f = frames_ - 1 - i;
        for (int c = 0; c < channels_; ++c) out[static_cast<std::size_t>(f) * channels_ + c] *= k;
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip(std::move(name), std::move(out), channels_, kRate);
}

AudioClip Synth::ToLoop(std::string name, float crossfadeSeconds) const {
    std::vector<float> out(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frames_) * channels_);
    // The crossfade can't be longer than the loop or the tail it borrows from. If it comes to zero
    // or less, the whole tail is folded onto the start instead, wrapping round as often as needed:
    // a 0.5 s loop takes it in four passes.
    const int crossfade = std::min({frames_, totalFrames_ - frames_, static_cast<int>(crossfadeSeconds * kRate)});
    if (crossfade > 0) {
        // Equal power, as the two sides are unrelated noise.
        for (int i = 0; i < crossfade; ++i) {
            // At i = 0 the output is purely the first tail frame, the one that followed the loop's
            // last frame, so the seam is continuous; the real start then takes over. Sound must
            // ring on past the nominal end for this to work, or the start merely fades in.
            const float angle = 1.5707963f * static_cast<float>(i) / static_cast<float>(crossfade);
            for (int c = 0; c < channels_; ++c) {
                float& o = out[static_cast<std::size_t>(i) * channels_ + c];
                o = o * std::sin(angle) +
                    buffer_[static_cast<std::size_t>(frames_ + i) * channels_ + c] * std::cos(angle);
            }
        }
        for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
        return AudioClip(std::move(name), std::move(out), channels_, kRate);
    }
    // What rang past the end sounds again at the start of the next pass.
    for (int f = frames_; f < totalFrames_; ++f)
        for (int c = 0; c < channels_; ++c)
            out[static_cast<std::size_t>((f - frames_) % frames_) * channels_ + c] +=
                buffer_[static_cast<std::size_t>(f) * channels_ + c];
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip(std::move(name), std::move(out), channels_, kRate);
}

// Reads a letter in either case, an optional # or b, and a required octave from 0 to 10; anything
// else returns 0, which Sequence treats as no note.
float Synth::Note(std::string_view name) {
    if (name.size() < 2) return 0.0f;
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = static_cast<char>(name[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semitone = kOffsets[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return 0.0f;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0.0f;
        octave = octave * 10 + (name[i] - '0');
    }
    if (octave > 10) return 0.0f;
    // C4 is 60 and A4 is 12 * 5 + 9 = 69, giving 440 Hz. An accidental may cross the octave: Cb4
    // is 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

float Synth::Transpose(float frequency, float semitones) { return frequency * std::pow(2.0f, semitones / 12.0f); }

float Synth::StepSeconds(float bpm, int stepsPerBeat) {
    // The lower limits of 1 keep a zero or negative tempo or step count from dividing by zero or
    // running time backwards.
    return 60.0f / std::max(1.0f, bpm) / static_cast<float>(std::max(1, stepsPerBeat));
}

}  // namespace engine
