#pragma once
// A claw sprite shown exactly while the saver barrier is shown.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SaverBallClaw : public VantorBehaviour2D {
public:
    void Update() override;
};

}  // namespace orvane
