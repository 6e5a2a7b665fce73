/*
 * Opens a sound device through SDL and lets SDL's own thread pull audio from the mixer block by
 * block. Open starts the audio subsystem, then the device, and the destructor undoes in reverse
 * whichever of the two succeeded. Fill has nothing but the Mixer pointer passed as userdata, so
 * the mixer must outlive the open device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/scene/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing the device first ends the callbacks before the subsystem goes.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no SDL audio (") + SDL_GetError() + "); playing silently");
        return false;
    }
    subsystemStarted_ = true;

    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBlockFrames;
    want.callback = &SdlAudioDevice::Fill;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("Audio: could not open a sound device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    if (const char* driver = SDL_GetCurrentAudioDriver()) driver_ = driver;
    // SDL opens devices paused; this call sets the callback running.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Fill(void* userdata, std::uint8_t* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
