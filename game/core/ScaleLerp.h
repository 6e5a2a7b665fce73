#pragma once
// Grows (or shrinks) its object from ScaleFrom to its own scale once the
// start delay is over, once or over and over (game time, default ease).

#include "engine/motion/Tween.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ScaleLerp : public VantorBehaviour2D {
public:
    ScaleLerp();

    engine::Vector3 ScaleFrom{0.0f};
    float LerpDuration = 1.0f;
    float DelayStartSeconds = 0.0f;
    bool Loop = false;

    void Start() override;

private:
    engine::Routine CR_Scale();

    engine::Tween _tween;
};

}  // namespace orvane
