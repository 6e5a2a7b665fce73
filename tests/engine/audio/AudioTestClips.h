#pragma once
// Small clips for the audio tests.

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// A constant level: any jump in the output is the mixer's doing.
inline engine::AudioClip Level(float seconds, float level = 0.8f, int frequency = 48000) {
    const auto frames = static_cast<std::size_t>(seconds * frequency);
    return engine::AudioClip("level", std::vector<float>(frames, level), 1, frequency);
}

inline engine::AudioClip Sine(float seconds, float hz = 440.0f, float level = 0.5f) {
    const auto frames = static_cast<std::size_t>(seconds * 48000);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = level * std::sin(6.2831853f * hz * i / 48000.0f);
    return engine::AudioClip("sine", std::move(samples), 1, 48000);
}

}  // namespace audio_test
