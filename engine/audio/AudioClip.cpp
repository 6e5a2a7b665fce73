/*
 * Packs samples into a shared block that is not changed afterwards, and answers length and copy
 * requests from it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency)
    : name_(std::move(name)) {
    auto data = std::make_shared<Data>();
    // Clamped first, because the divisions here and in length() need non-zero values; 7 samples in
    // 2 channels make 3 frames.
    data->channels = std::clamp(channels, 1, 2);
    data->frequency = std::clamp(frequency, 1000, 192000);
    data->frames = static_cast<int>(interleaved.size() / static_cast<std::size_t>(data->channels));
    interleaved.resize(static_cast<std::size_t>(data->frames) * static_cast<std::size_t>(data->channels));
    data->samples = std::move(interleaved);
    data_ = std::move(data);
}

float AudioClip::length() const {
    if (!data_) return 0.0f;
    return static_cast<float>(data_->frames) / static_cast<float>(data_->frequency);
}

bool AudioClip::GetData(std::vector<float>& out, int offsetFrames) const {
    if (!data_ || offsetFrames < 0 || offsetFrames >= data_->frames) return false;
    // Frames become samples: in a stereo clip of 100 frames, offset 90 begins at sample 180 and
    // copies at most 20; the rest of `out` is left alone.
    const std::size_t begin = static_cast<std::size_t>(offsetFrames) * static_cast<std::size_t>(data_->channels);
    const std::size_t count = std::min(out.size(), data_->samples.size() - begin);
    std::copy_n(data_->samples.begin() + static_cast<std::ptrdiff_t>(begin), count, out.begin());
    return true;
}

}  // namespace engine
