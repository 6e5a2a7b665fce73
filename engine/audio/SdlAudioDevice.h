#pragma once
// Speakers through SDL: one device, 48 kHz float stereo, whose thread calls
// the mixer for every block. SDL converts if the hardware wants otherwise.

#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kBlockFrames = 512;

    explicit SdlAudioDevice(Mixer& mixer);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False (with one log line) when SDL had no device to give.
    bool Open();
    bool isOpen() const { return device_ != 0; }
    bool realTime() const override { return true; }
    void Advance(double) override {}
    const char* name() const override { return driver_; }

    // SDL's callback: `userdata` is the Mixer, `stream` holds `bytes` bytes
    // of interleaved float stereo.
    static void Fill(void* userdata, std::uint8_t* stream, int bytes);

private:
    Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    const char* driver_ = "sdl";
};

}  // namespace engine
