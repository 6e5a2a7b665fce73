#pragma once
// Data on a surface that splatter may land on: how decals on it are drawn.
// The effect pool reads all three fields and writes none.

#include <cstdint>

#include "game/core/VantorBehaviour2D.h"

namespace engine {
struct Template;
}

namespace orvane {

class SplatSurfaceSortingOrder : public VantorBehaviour2D {
public:
    // Base sort order of decals on this surface.
    std::int32_t SortingLayerOrder = 0;
    // Sorting-layer id for decals on this surface.
    std::int32_t SortingLayer = 0;
    // When set, a fresh copy of it replaces the pooled decal.
    const engine::Template* ReplaceWithThisPrefab = nullptr;
};

}  // namespace orvane
