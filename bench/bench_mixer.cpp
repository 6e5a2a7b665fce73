// How much of a core the mixer takes: 32 looping voices, each at its own
// pitch, mixed in the blocks an SDL device asks for. Items are output frames,
// so items/s over 48000 is how many times faster than real time it mixes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

engine::AudioClip NoiseClip(float seconds, int channels) {
    const auto count = static_cast<std::size_t>(seconds * engine::Mixer::kSampleRate) * channels;
    std::vector<float> samples(count);
    unsigned state = 12345u;
    for (float& s : samples) {
        state = state * 1664525u + 1013904223u;
        s = 0.2f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return engine::AudioClip("noise", std::move(samples), channels, engine::Mixer::kSampleRate);
}

void BM_Mixer(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const engine::AudioClip clip = NoiseClip(1.0f, channels);
    engine::Mixer mixer;
    for (int i = 0; i < voices; ++i) {
        const engine::Mixer::VoiceId v = mixer.AcquireVoice();
        mixer.SetClip(v, &clip);
        mixer.SetLoop(v, true);
        mixer.SetVolume(v, 0.5f);
        mixer.SetPitch(v, 0.75f + 0.05f * static_cast<float>(i % 16));
        mixer.Play(v);
    }
    constexpr int kBlock = 512;
    std::vector<float> out(kBlock * engine::Mixer::kChannels);
    for (auto _ : state) {
        mixer.Mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_Mixer)->Args({32, 1})->Args({32, 2})->Args({4, 1});

}  // namespace
