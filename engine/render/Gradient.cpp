/*
 * Evaluates keyed ramps over 0..1 by blending linearly between neighbouring keys. Both classes
 * share the Sample template, which expects keys sorted by time, so SetKeys and the key-list
 * constructor sort before storing. They also swap an empty list for a single key, and each
 * Evaluate clamps its argument before sampling.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, Get get) -> decltype(get(keys.front())) {
    using Value = decltype(get(keys.front()));
    if (keys.empty()) return Value{};
    if (t <= keys.front().time) return get(keys.front());
    // Stops at the first key at or after t: with keys 0 -> 2 and 1 -> 6, t = 0.25 gives 2 + 4 *
    // 0.25 = 3. Two keys at the same time make a hard step, the earlier one holding up to that
    // time and the later one taking over just past it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
    }
    return get(keys.back());
}
}  // namespace

Gradient::Gradient(const Color& start, const Color& end)
    : colorKeys_{{start, 0.0f}, {end, 1.0f}}, alphaKeys_{{start.a, 0.0f}, {end.a, 1.0f}} {}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys with equal times keep the caller's order, which decides the two sides of a
    // step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = colorKeys.empty() ? std::vector<ColorKey>{{Color::White(), 0.0f}} : std::move(colorKeys);
    alphaKeys_ = alphaKeys.empty() ? std::vector<AlphaKey>{{1.0f, 0.0f}} : std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = Sample(colorKeys_, t, [](const ColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys, so transparency comes from the alpha keys
    // alone.
    c.a = Sample(alphaKeys_, t, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

LinearCurve::LinearCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (keys_.empty()) keys_ = {{0.0f, 1.0f}};
}

float LinearCurve::Evaluate(float t) const {
    return Sample(keys_, Mathf::Clamp01(t), [](const Key& k) { return k.value; });
}

}  // namespace engine
