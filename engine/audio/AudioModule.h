#pragma once
// The runtime's audio: the mixer, the device it plays on and the sound
// library. Created on first use (runtime.Module<AudioModule>()).
//
// A windowed runtime opens the SDL device; a headless one (and a windowed one
// whose machine has no sound device) plays on the null device, which the
// module advances at the start of every frame by the real time that passed
// since the last one. Voices run on real time either way: a game that wants
// its effects to stop while it is paused pauses them.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/scene/Runtime.h"

namespace engine {

class NullAudioDevice;

class AudioModule final : public RuntimeModule {
public:
    explicit AudioModule(Runtime& runtime);
    ~AudioModule() override;

    Mixer& mixer() { return mixer_; }
    SoundLibrary& sounds() { return sounds_; }
    AudioDevice& device() { return *device_; }
    // True when speakers (an SDL device) are playing.
    bool hasSpeakers() const { return device_ && device_->realTime(); }
    // The null device, when that is what plays; null otherwise.
    NullAudioDevice* nullDevice() { return null_; }

private:
    Runtime& runtime_;
    Mixer mixer_;
    SoundLibrary sounds_;
    std::unique_ptr<AudioDevice> device_;
    NullAudioDevice* null_ = nullptr;
};

}  // namespace engine
