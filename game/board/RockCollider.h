#pragma once
// A rock on the board: the ball chips it. Every ball contact throws rock
// pieces and leaves a puff of dust at the contact, both turned away from the
// rock, with the rock's sound. No push and no points: the rock's own collider
// does the bouncing.

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
}  // namespace engine

namespace orvane {

class RockCollider : public VantorBehaviour2D {
public:
    // The dust mark goes back to the pool after this long (the pool hands it
    // out with no lifetime of its own).
    static constexpr float SplatterLifetime = 2.0f;

    RockCollider();

    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace orvane
