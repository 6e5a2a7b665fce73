#pragma once
// The device of headless runs and tests. It mixes, into a scratch buffer, as
// many frames as real time has passed, in the same blocks an SDL device would
// ask for, so voices start, end, loop and pause on the same timeline as with
// real speakers. It also keeps the loudest sample of the last frame, which
// lets tests hear whether anything sounded. A run that never listens (the
// play simulator) can switch the samples off: the voices then keep the same
// timeline without any sample being computed.

#include <array>
#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    static constexpr int kBlockFrames = 512;

    explicit NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    bool realTime() const override { return false; }
    void Advance(double realSeconds) override;
    const char* name() const override { return "null"; }

    // Largest absolute sample mixed during the last Advance.
    float lastPeak() const { return lastPeak_; }
    // Every frame mixed so far.
    std::int64_t framesMixed() const { return framesMixed_; }
    // False: advance the voices only (lastPeak stays 0).
    void SetMixSamples(bool mix) { mixSamples_ = mix; }
    bool mixSamples() const { return mixSamples_; }

private:
    Mixer& mixer_;
    double pendingFrames_ = 0.0;
    std::int64_t framesMixed_ = 0;
    float lastPeak_ = 0.0f;
    bool mixSamples_ = true;
    std::array<float, kBlockFrames * Mixer::kChannels> block_{};
};

}  // namespace engine
