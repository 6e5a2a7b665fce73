#pragma once
// Swings its object back and forth between two offsets from where it stands
// once the start delay is over: it jumps to the start offset, holds there for
// half a swing, then glides to the end offset and back, one full swing per
// LerpDuration, for as long as the object lives (game time).

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PositionLerp : public VantorBehaviour2D {
public:
    PositionLerp();

    engine::Vector3 StartVariation{0.0f};
    engine::Vector3 EndVariation{0.0f};
    float LerpDuration = 1.0f;
    float DelayStartSeconds = 0.0f;

    void Start() override;

private:
    engine::Routine CR_Lerp();

    engine::Vector3 _initialPosition{0.0f};
};

}  // namespace orvane
