#pragma once
// The simulator's own random numbers (splitmix64): the same sequence for the
// same seed on every machine, and never drawn from the game's generator, so
// the player's choices do not shift the game's own random events.

#include <cstdint>

namespace sim {

class SimRandom {
public:
    explicit SimRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double Uniform(double lo, double hi) {
        const double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
        return lo + (hi - lo) * unit;
    }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }

private:
    std::uint64_t state_;
};

}  // namespace sim
