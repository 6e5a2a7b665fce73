#pragma once
// Punches its object's scale once, after the start delay (game time).

#include "engine/routine/Routine.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class AppearWithPunch : public VantorBehaviour2D {
public:
    AppearWithPunch();

    float PunchAmount = 0.0f;
    float LerpDuration = 1.0f;
    float DelayStartSeconds = 0.0f;

    void Start() override;

private:
    engine::Routine CR_Punch();
};

}  // namespace orvane
