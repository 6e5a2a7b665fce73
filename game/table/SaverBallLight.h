#pragma once
// A light lit while the player holds its side of the screen.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SaverBallLight : public VantorBehaviour2D {
public:
    bool IsRightFlipper = false;

    void Update() override;
};

}  // namespace orvane
