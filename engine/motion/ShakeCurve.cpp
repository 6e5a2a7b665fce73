#include "engine/motion/ShakeCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A smooth swing from one turning point to the next.
float SmoothStep(float u) { return 0.5f - 0.5f * std::cos(u * Mathf::PI); }

// A random number in [0, 1) from a seed and an index, with no state, so any
// point of a shake can be evaluated on its own.
float Hash01(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

// Which of `segments` equal parts `t` falls in, and how far into it.
void Locate(float t, int segments, int& index, float& u) {
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    index = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    u = scaled - static_cast<float>(index);
}

Vector3 PunchPoint(const Vector3& punch, int swings, float elasticity, int k) {
    // Point 0 and point swings + 1 are the start itself.
    if (k <= 0 || k > swings) return Vector3(0.0f);
    const float amplitude = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
    const float direction = (k % 2 == 1) ? 1.0f : -elasticity;
    return punch * (amplitude * direction);
}

Vector3 ShakePoint(const Vector3& strength, int shakes, float randomness, bool fadeOut, std::uint64_t seed, int k) {
    if (k <= 0 || k > shakes) return Vector3(0.0f);
    // Each direction turns half a circle from the previous one, plus noise.
    float angle = Hash01(seed, 0) * 360.0f;
    for (int i = 2; i <= k; ++i)
        angle += 180.0f + (Hash01(seed, static_cast<std::uint64_t>(i)) * 2.0f - 1.0f) * randomness;
    const float radians = angle * Mathf::Deg2Rad;
    const float amplitude = fadeOut ? static_cast<float>(shakes - k + 1) / static_cast<float>(shakes) : 1.0f;
    const float depth = (k % 2 == 1) ? 1.0f : -1.0f;
    return Vector3(std::cos(radians) * strength.x, std::sin(radians) * strength.y, depth * strength.z) * amplitude;
}

}  // namespace

Vector3 ShakeCurve::Punch(const Vector3& punch, int vibrato, float elasticity, float t) {
    const int swings = std::max(1, vibrato);
    int k = 0;
    float u = 0.0f;
    Locate(t, swings + 1, k, u);
    const Vector3 from = PunchPoint(punch, swings, elasticity, k);
    const Vector3 to = PunchPoint(punch, swings, elasticity, k + 1);
    return from + (to - from) * SmoothStep(u);
}

Vector3 ShakeCurve::Shake(const Vector3& strength, int shakes, float randomness, bool fadeOut, std::uint64_t seed,
                          float t) {
    const int count = std::max(1, shakes);
    int k = 0;
    float u = 0.0f;
    Locate(t, count + 1, k, u);
    const Vector3 from = ShakePoint(strength, count, randomness, fadeOut, seed, k);
    const Vector3 to = ShakePoint(strength, count, randomness, fadeOut, seed, k + 1);
    return from + (to - from) * u;
}

int ShakeCurve::ShakeCount(float duration, float vibrato) {
    const double points = std::nearbyint(static_cast<double>(duration) * static_cast<double>(vibrato));
    return std::max(1, Mathf::ClampToInt(points));
}

}  // namespace engine
