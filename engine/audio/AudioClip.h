#pragma once
// A sound as float PCM: interleaved frames of one or two channels at some
// sample rate. The samples are immutable and shared, so the mixer can keep
// playing a clip's data however the clip object itself is passed around.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The samples the mixer reads; never changed once a clip exists.
    struct Data {
        std::vector<float> samples;  // interleaved
        int channels = 1;
        int frequency = 48000;
        int frames = 0;
    };

    AudioClip() = default;
    // `interleaved` holds frames × channels samples. Channels are clamped to
    // 1..2 and the frequency to 1000..192000 Hz; a ragged last frame is dropped.
    AudioClip(std::string name, std::vector<float> interleaved, int channels = 1, int frequency = 48000);

    const std::string& name() const { return name_; }
    int channels() const { return data_ ? data_->channels : 1; }
    int frequency() const { return data_ ? data_->frequency : 48000; }
    // Length in frames (samples per channel).
    int samples() const { return data_ ? data_->frames : 0; }
    // Length in seconds.
    float length() const;
    bool empty() const { return samples() == 0; }

    // Copies samples out, starting at frame `offsetFrames`, as many as fit.
    // False when the offset lies outside the clip.
    bool GetData(std::vector<float>& out, int offsetFrames) const;

    const std::shared_ptr<const Data>& data() const { return data_; }

private:
    std::string name_;
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
