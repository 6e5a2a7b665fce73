#pragma once
#include <string_view>
#include <vector>

namespace engine {

// Two physics layers that pass through each other.
struct IgnoredLayerPair {
    int a = 0;
    int b = 0;
};

// The 32 x 32 layer collision matrix, written as content: every pair of
// layers collides unless it is listed here.
struct CollisionMatrix {
    // The registry name content registers the table under.
    static constexpr std::string_view kAssetName = "CollisionMatrix";
    std::vector<IgnoredLayerPair> ignoredPairs;
};

}  // namespace engine
