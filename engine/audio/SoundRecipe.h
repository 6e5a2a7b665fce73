#pragma once
// How a named clip is made. Content registers one per sound:
//
//   registry.Add<SoundRecipe>("BallLost", SoundRecipe{[](const std::string& name) {
//       Synth s(1.2f);
//       s.Add(Tone{...});
//       return s.ToClip(name);
//   }});
//
// The SoundLibrary builds each clip the first time it is asked for.

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct SoundRecipe {
    std::function<AudioClip(const std::string& name)> build;
};

}  // namespace engine
