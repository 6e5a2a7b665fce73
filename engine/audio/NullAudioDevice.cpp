#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioDevice::Advance(double realSeconds) {
    lastPeak_ = 0.0f;
    if (!(realSeconds > 0.0)) return;
    // Keep the fraction of a frame for next time, so no time is lost.
    pendingFrames_ += std::min(realSeconds, 10.0) * Mixer::kSampleRate;
    auto frames = static_cast<std::int64_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    // Without samples the blocks make no difference to the timeline: one call.
    if (!mixSamples_) {
        mixer_.Advance(static_cast<int>(frames));
        framesMixed_ += frames;
        return;
    }
    while (frames > 0) {
        const int count = static_cast<int>(std::min<std::int64_t>(frames, kBlockFrames));
        mixer_.Mix(block_.data(), count);
        for (int i = 0; i < count * Mixer::kChannels; ++i) lastPeak_ = std::max(lastPeak_, std::fabs(block_[i]));
        frames -= count;
        framesMixed_ += count;
    }
}

}  // namespace engine
