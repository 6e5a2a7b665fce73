#pragma once
// Caps the rebound of a ball off a raised flipper, so that a ball dropping on
// it can be caught instead of bouncing away.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class Flipper2d;

class AbsorbImpact : public VantorBehaviour2D {
public:
    // When set, only while that flipper is up; may be empty (always).
    engine::Ref<Flipper2d> AssignedToFlipper;
    bool Disable = false;
    // Per-axis factors of the bounce caps MaxAllowedBounceVelocityX and Y.
    engine::Vector3 MaxAllowedVelocityFactor{1.0f, 1.0f, 1.0f};

    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace orvane
