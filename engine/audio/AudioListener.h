#pragma once
// The ears of the scene. In a flat 2D mix its place does not matter; what the
// game uses is the listener's volume over every sound of the runtime.

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() { callbackFlags_ = 0; }

    // 0..1, over everything the current runtime plays.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
