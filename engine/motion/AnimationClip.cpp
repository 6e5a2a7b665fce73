/*
 * Builder methods that append curves, sprite swaps and events to a clip and return the clip, so
 * calls can be chained. Sprite keys and events are put in time order as they are added.
 */
#include "engine/motion/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip& AnimationClip::Curve(std::string path, std::string property, AnimationCurve curve) {
    curves.push_back({std::move(path), std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<Keyframe> keys) {
    return Curve(std::move(path), "active", AnimationCurve::Steps(keys));
}

AnimationClip& AnimationClip::Sprites(std::string path, std::vector<ReferenceKeyframe> keys, std::string property) {
    // The stable sort keeps keys with equal times in the order the caller gave them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ReferenceKeyframe& a, const ReferenceKeyframe& b) { return a.time < b.time; });
    references.push_back({std::move(path), std::move(property), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    // Inserting after events of equal time keeps their order of addition; the search relies on
    // events being sorted already.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(functionName)});
    return *this;
}

}  // namespace engine
