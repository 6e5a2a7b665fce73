#pragma once
// Content for the skeletal animation stand-in: named animations with a
// duration and a simple look, drawn by moving, turning, scaling and fading
// the pose object (and optionally swapping its sprite). Registered by name:
// registry.Add<SkeletonData>("Star", data).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

struct SkeletonLook {
    // Oscillations over the animation: `cycles` full waves per duration.
    Vector3 bob{0.0f};    // local position offset at the wave's peak
    float swing = 0.0f;   // turn about z at the wave's peak, degrees
    Vector3 pulse{0.0f};  // added to the scale factor at the wave's peak
    float cycles = 1.0f;
    // Ramps from the start to the end of the animation.
    float startScale = 1.0f;
    float endScale = 1.0f;
    float startAlpha = 1.0f;
    float endAlpha = 1.0f;
    // A sprite library name shown while the animation plays (empty: keep).
    std::string sprite;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 1.0f;
    SkeletonLook look;
};

class SkeletonData {
public:
    std::string name;
    std::vector<SkeletonAnimationData> animations;

    SkeletonData& Add(std::string animationName, float duration, SkeletonLook look = {}) {
        animations.push_back({std::move(animationName), duration, std::move(look)});
        return *this;
    }
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const {
        for (const SkeletonAnimationData& a : animations)
            if (a.name == animationName) return &a;
        return nullptr;
    }
};

}  // namespace engine
