#pragma once
// A post beside a flipper that sends a ball just struck by that flipper on a
// set course, as long as it arrives fast enough.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class Flipper2d;

class PostPass : public VantorBehaviour2D {
public:
    // The impulse a redirected ball receives, from rest.
    engine::Vector2 ForceVector{0.0f, 0.0f};
    engine::Ref<Flipper2d> AssignedToFlipper;

    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace orvane
