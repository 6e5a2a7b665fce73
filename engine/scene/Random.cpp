/*
 * Draws repeatable random floats, integers and 2D points from one shared 256-bit state. InitState
 * fills that state from a seed and NextBits advances it. The other methods draw through NextBits,
 * directly or by way of value and Range, so the order of calls decides what a seeded run gets.
 */
#include "engine/scene/Random.h"

namespace engine {

namespace {
// xoshiro256** with splitmix64 seeding: small, fast, and the same sequence on
// every platform and standard library, which keeps seeded runs repeatable.
std::uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    for (auto& s : g_state) s = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
    const std::uint64_t t = g_state[1] << 17;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 45);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int first, int second) {
    if (first == second) return first;
    // Both bounds become inclusive here: Range(5, 2) gives lo 3 and hi 5, so span is 3. The 64-bit
    // types keep hi - lo from overflowing at the int limits.
    const std::int64_t lo = first < second ? first : static_cast<std::int64_t>(second) + 1;
    const std::int64_t hi = first < second ? static_cast<std::int64_t>(second) - 1 : first;
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(NextBits() % span));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Corners of the square are drawn again, which keeps the disc evenly filled; a call may
        // use more than two draws.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector2 Random::onUnitCircle() {
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(a), std::sin(a)};
}

}  // namespace engine
