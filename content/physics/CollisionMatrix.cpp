#include "engine/physics/CollisionMatrix.h"

#include <string>

#include "content/Content.h"

namespace content {

namespace {

// Layer pairs that pass through each other, by layer number. Every pair not
// listed collides; the board's own pairs join this table as its layers are
// laid out.
const engine::CollisionMatrix& Matrix() {
    static const engine::CollisionMatrix matrix{{
        // {a, b},
    }};
    return matrix;
}

}  // namespace

void RegisterCollisionMatrix(engine::Registry& registry) {
    registry.Add<engine::CollisionMatrix>(std::string(engine::CollisionMatrix::kAssetName), Matrix());
}

}  // namespace content
