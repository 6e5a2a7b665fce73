#include "engine/physics/CollisionMatrix.h"

#include <initializer_list>
#include <string>

#include "content/Content.h"
#include "game/core/GlobalDeclarations.h"

// The board's floors, as the physics layers see them. The ball's floor is its
// layer; the parts of a floor meet only the balls on that floor:
//
//   lower floor   balls   Ball 12, BallHit 30 (just struck by a flipper)
//                 parts   every layer but the raised floors' own: default 0,
//                         Flipper 13, Terrain 14, ExtraFlipper 17, Bumper 23...
//   ramps         balls   HigherFloor 24
//                 parts   Ramp 25 (walls, and triggers only ramp balls touch)
//   second floor  balls   SecondFloorBall 21
//                 parts   SecondFloor 18 (walls, holes, and triggers only
//                         balls up there touch)
//   every floor   SceneObjects 9: triggers any ball may touch
//
// Balls on different floors pass through each other; balls on one floor
// collide. Every pair not listed below collides, so the engine's layers 0..7
// meet each other (and the lower floor) as they always did.

namespace content {

namespace {

using Layers = orvane::GlobalDeclarations::Layers;

constexpr int kLayerCount = 32;

void IgnoreAllBut(engine::CollisionMatrix& matrix, int layer, std::initializer_list<int> meets) {
    for (int other = 0; other < kLayerCount; ++other) {
        bool keep = false;
        for (int m : meets) keep = keep || m == other;
        if (!keep) matrix.ignoredPairs.push_back({layer, other});
    }
}

engine::CollisionMatrix BuildMatrix() {
    engine::CollisionMatrix matrix;
    // The lower floor's balls pass under the raised floors and their balls.
    for (int ball : {Layers::Ball, Layers::BallHit}) {
        for (int raised : {Layers::SecondFloor, Layers::Ramp, Layers::SecondFloorBall, Layers::HigherFloor})
            matrix.ignoredPairs.push_back({ball, raised});
    }
    // A ramp ball meets its ramp, the shared triggers and other ramp balls.
    IgnoreAllBut(matrix, Layers::HigherFloor, {Layers::Ramp, Layers::SceneObjects, Layers::HigherFloor});
    // A ball on the second floor meets the floor, the shared triggers and
    // the other balls up there.
    IgnoreAllBut(matrix, Layers::SecondFloorBall,
                 {Layers::SecondFloor, Layers::SceneObjects, Layers::SecondFloorBall});
    // The worm crawls over the lower floor: only its balls touch it, and a
    // dying segment falls through everything.
    IgnoreAllBut(matrix, Layers::Invader, {Layers::Ball, Layers::BallHit});
    IgnoreAllBut(matrix, Layers::Death, {});
    return matrix;
}

const engine::CollisionMatrix& Matrix() {
    static const engine::CollisionMatrix matrix = BuildMatrix();
    return matrix;
}

}  // namespace

void RegisterCollisionMatrix(engine::Registry& registry) {
    registry.Add<engine::CollisionMatrix>(std::string(engine::CollisionMatrix::kAssetName), Matrix());
}

}  // namespace content
