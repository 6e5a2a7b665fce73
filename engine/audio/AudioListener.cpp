/*
 * Forwards the listener's volume to the current runtime's mixer; with no runtime, reads give 1 and
 * writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/scene/Runtime.h"

namespace engine {

float AudioListener::volume() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->Module<AudioModule>().mixer().masterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (Runtime* rt = Runtime::Current()) rt->Module<AudioModule>().mixer().SetMasterVolume(volume);
}

}  // namespace engine
