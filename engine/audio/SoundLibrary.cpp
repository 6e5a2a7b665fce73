/*
 * Finds clips by name, building a missing one from its registered recipe and keeping it for later
 * calls. Clip does the building; BuildAll calls it for recipes not yet kept, and Get reaches it
 * through the current runtime's audio module. Clips sit behind unique_ptr, so their addresses hold
 * when the map rehashes.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"

namespace engine {

AudioClip* SoundLibrary::Clip(std::string_view name) {
    const std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();

    // Keyed by name, not by message, so a sound that later fails for another reason stays quiet.
    auto reportOnce = [&](const std::string& line) {
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), key) != reportedMissing_.end()) return;
        reportedMissing_.push_back(key);
        Log::Error(line);
    };

    const SoundRecipe* recipe = registry_.Find<SoundRecipe>(key);
    if (!recipe || !recipe->build) {
        reportOnce("No sound named '" + key + "'");
        return nullptr;
    }
    AudioClip clip;
    try {
        clip = recipe->build(key);
    } catch (const std::exception& e) {
        reportOnce("Sound '" + key + "' could not be made: " + e.what());
        return nullptr;
    }
    if (clip.empty()) {
        reportOnce("Sound '" + key + "' came out empty");
        return nullptr;
    }
    // The slot is made after the build has succeeded, so a failure leaves no null entry and the
    // next call runs the recipe again.
    auto& slot = clips_[key];
    slot = std::make_unique<AudioClip>(std::move(clip));
    return slot.get();
}

AudioClip* SoundLibrary::Add(AudioClip clip) {
    const std::string key = clip.name();
    auto& slot = clips_[key];
    if (slot) retired_.push_back(std::move(slot));
    slot = std::make_unique<AudioClip>(std::move(clip));
    return slot.get();
}

bool SoundLibrary::Has(std::string_view name) const {
    return clips_.count(std::string(name)) > 0 || registry_.Find<SoundRecipe>(name) != nullptr;
}

int SoundLibrary::BuildAll() {
    int built = 0;
    for (const std::string& name : registry_.Names<SoundRecipe>()) {
        if (clips_.count(name)) continue;
        if (Clip(name)) ++built;
    }
    return built;
}

AudioClip* SoundLibrary::Get(std::string_view name) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    return rt->Module<AudioModule>().sounds().Clip(name);
}

}  // namespace engine
