#pragma once
// An animator's content: its clips in order (the game reads them by index,
// name and length) and the state it starts in. States are the clips, by name.
// Registered by name: registry.Add<AnimatorController>("PopUp", controller).

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    std::string name;
    std::vector<AnimationClip> animationClips;
    // Empty: the first clip.
    std::string defaultState;

    AnimatorController& Add(AnimationClip clip) {
        animationClips.push_back(std::move(clip));
        return *this;
    }
    const AnimationClip* FindClip(std::string_view clipName) const {
        for (const AnimationClip& c : animationClips)
            if (c.name == clipName) return &c;
        return nullptr;
    }
    const AnimationClip* DefaultClip() const {
        if (!defaultState.empty()) return FindClip(defaultState);
        return animationClips.empty() ? nullptr : &animationClips.front();
    }
};

}  // namespace engine
