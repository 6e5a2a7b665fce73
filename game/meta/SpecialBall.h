#pragma once
// Marks a Ridarud entry as one of the special balls.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SpecialBall : public VantorBehaviour2D {
public:
    SpecialBall() { callbackFlags_ = 0; }
};

}  // namespace orvane
