#pragma once
// Where a ball lands from a ramp jump: it settles to a slightly raised size.
// Nothing but the ball's scale changes.

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace orvane {

class RampLanding : public VantorBehaviour2D {
public:
    RampLanding();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace orvane
