#pragma once
// A ramp's inside: a ball in it is on the SecondFloor collision layer and
// returns to the layer it came from when it leaves.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class InsideRamp : public VantorBehaviour2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
