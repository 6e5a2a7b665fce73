#pragma once
// An animation clip as content: a length, a loop flag, curves on the animated
// object and its children, sprite swaps and events. Curves name their object
// by a path below the animator's object ("" for the object itself, "A/B" for
// a grandchild) and their property by name (see AnimatedProperties), e.g.
// "localPosition.y", "localScale.x", "localEulerAngles.z", "active",
// "SpriteRenderer.color.a".

#include <string>
#include <utility>
#include <vector>

#include "engine/motion/AnimationCurve.h"

namespace engine {

struct PropertyCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

struct ReferenceKeyframe {
    float time = 0.0f;
    std::string value;  // a sprite library name for sprite swaps
};

struct ReferenceCurve {
    std::string path;
    std::string property;  // e.g. "SpriteRenderer.sprite"
    std::vector<ReferenceKeyframe> keys;
};

// Calls the named method (see MethodTable) on every behaviour of the
// animator's object that declares it.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool clipLoops = false)
        : name(std::move(clipName)), length(clipLength), loop(clipLoops) {}

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<PropertyCurve> curves;
    std::vector<ReferenceCurve> references;
    std::vector<AnimationEvent> events;  // in time order

    // Builders for content.
    AnimationClip& Curve(std::string path, std::string property, AnimationCurve curve);
    // The object at `path` switched on and off at the given times.
    AnimationClip& Active(std::string path, std::initializer_list<Keyframe> keys);
    AnimationClip& Sprites(std::string path, std::vector<ReferenceKeyframe> keys,
                           std::string property = "SpriteRenderer.sprite");
    AnimationClip& Event(float time, std::string functionName);
};

}  // namespace engine
