#pragma once
// A claw's root: registers with the board and rides on its flipper.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class SaverBallClawRoot : public VantorBehaviour2D {
public:
    bool IsRightClaw = false;

    SaverBallClawRoot();
    void Start() override;
};

}  // namespace orvane
