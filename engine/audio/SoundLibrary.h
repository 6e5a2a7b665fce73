#pragma once
// Clips by name, synthesised from the SoundRecipes in the runtime's registry.
// A clip is built the first time it is asked for (or all at once by BuildAll,
// at start-up) and kept as long as the runtime lives, so an AudioClip* from
// here can be kept in any field.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Registry;

class SoundLibrary {
public:
    explicit SoundLibrary(const Registry& registry) : registry_(registry) {}

    // The clip of that name; null with one log line when there is no recipe
    // or the recipe fails.
    AudioClip* Clip(std::string_view name);
    // Keeps a clip made by code under its own name (replacing one of the same
    // name for later lookups) and returns the kept clip.
    AudioClip* Add(AudioClip clip);
    bool Has(std::string_view name) const;
    // Builds every registered recipe not built yet; returns how many it built.
    int BuildAll();

    // The clip of the current runtime's library.
    static AudioClip* Get(std::string_view name);

private:
    const Registry& registry_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    // Clips replaced by Add stay alive for pointers handed out earlier.
    std::vector<std::unique_ptr<AudioClip>> retired_;
    std::vector<std::string> reportedMissing_;
};

}  // namespace engine
