#pragma once
// Fades its sprite back and forth between MinColor and MaxColor, one
// LerpDuration per fade, first towards MinColor (game time, default ease).

#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class AlphaLerp : public VantorBehaviour2D {
public:
    AlphaLerp();

    // Seconds per fade; above 0.
    float LerpDuration = 1.0f;
    engine::Color MinColor = engine::Color::Clear();
    engine::Color MaxColor = engine::Color::White();

    // Called by name ("DoLerp"), repeating.
    void DoLerp();

    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    bool _toMin = true;
};

}  // namespace orvane
