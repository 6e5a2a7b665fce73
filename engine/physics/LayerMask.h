#pragma once
#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of the 32 physics layers, one bit per layer (bit n = layer n), kept
// in an int as game code passes masks around as plain integers.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // The mask of the given layer numbers; numbers outside 0..31 are skipped
    // with a log line.
    static int GetMask(std::initializer_list<int> layers);
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace engine
