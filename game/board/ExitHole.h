#pragma once
// A hole in a raised floor: a ball that falls in is held still for a moment,
// dropped to the lower floor at its normal size and paid the ramp score.
// A ball already on the lower floor rolls over it.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
}  // namespace engine

namespace orvane {

class Ball2d;

class ExitHole : public VantorBehaviour2D {
public:
    ExitHole();

    std::string SortOrderLayerAfterRamp = "Default";

    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // The hold: the ball is let go after 0.1 s of game time. Runs on the
    // scheduler, so a floor hidden meanwhile cannot leave the ball frozen.
    engine::Routine DisableKinematic(engine::Ref<Ball2d> ball);
};

}  // namespace orvane
