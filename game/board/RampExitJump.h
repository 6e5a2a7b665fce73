#pragma once
// The lip at a ramp's end: a ball passing it swells as if it jumped off.
// Nothing but the ball's scale changes.

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace orvane {

class RampExitJump : public VantorBehaviour2D {
public:
    RampExitJump();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace orvane
