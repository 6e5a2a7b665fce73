#pragma once
// A value over time from keyframes: linear between keys, held until the next
// key (constant), or eased in and out between keys (smooth). Before the first
// key and after the last the end values hold.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

enum class CurveInterpolation : std::uint8_t { Linear, Constant, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float value);
    // Steps: each key's value holds until the next key.
    static AnimationCurve Steps(std::initializer_list<Keyframe> keys);

    // Keeps the keys in time order.
    void AddKey(float time, float value);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    CurveInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(CurveInterpolation interpolation) { interpolation_ = interpolation; }

private:
    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine
