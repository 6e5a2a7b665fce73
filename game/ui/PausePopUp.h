#pragma once
// Marks the board's pause pop-up; it has no steps of its own.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PausePopUp : public VantorBehaviour2D {
public:
    PausePopUp() { callbackFlags_ = 0; }
};

}  // namespace orvane
