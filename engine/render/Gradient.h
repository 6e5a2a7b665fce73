#pragma once
// A colour gradient over 0..1 (colour keys and alpha keys, blended linearly),
// and a piecewise-linear curve of one value, as lines, trails and particles
// use them over their length or lifetime.

#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Gradient {
public:
    struct ColorKey {
        Color color;  // alpha ignored
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    Gradient() = default;  // white, opaque
    Gradient(const Color& start, const Color& end);  // colour and alpha from both ends

    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
    Color Evaluate(float t) const;

private:
    std::vector<ColorKey> colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    std::vector<AlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

class LinearCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 1.0f;
    };
    LinearCurve() = default;  // constant 1
    LinearCurve(float start, float end) : keys_{{0.0f, start}, {1.0f, end}} {}
    explicit LinearCurve(std::vector<Key> keys);

    const std::vector<Key>& keys() const { return keys_; }
    float Evaluate(float t) const;

private:
    std::vector<Key> keys_{{0.0f, 1.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
