/*
 * Stores keyframes sorted by time and evaluates them by clamping outside the key range and
 * interpolating inside it. Every construction path adds its keys through AddKey, which keeps the
 * order that the binary search in Evaluate needs.
 */
#include "engine/motion/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation_(interpolation) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

// With a single key, the two end checks in Evaluate return this value for every time.
AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0.0f, value}}); }

AnimationCurve AnimationCurve::Steps(std::initializer_list<Keyframe> keys) {
    return AnimationCurve(keys, CurveInterpolation::Constant);
}

void AnimationCurve::AddKey(float time, float value) {
    // A key goes in after existing keys of the same time.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The first key after `time`, and the one before it.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above leave time strictly inside the range, so next is neither the first key
    // nor end().
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation_ == CurveInterpolation::Constant) return a.value;
    const float span = b.time - a.time;
    float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Smoothstep easing: a quarter of the way, u = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    if (interpolation_ == CurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace engine
