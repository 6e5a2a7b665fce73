#pragma once
// A flipper's impact zone: reports the balls touching it to its flipper.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class Flipper2d;

class ImpactTrigger : public VantorBehaviour2D {
public:
    engine::Ref<Flipper2d> AssignedToFlipper;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
