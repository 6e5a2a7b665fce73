#pragma once
// One row of the flipper hit table: where along the flipper the ball lies
// decides the direction and strength of the strike.

#include "engine/scene/Math.h"

namespace orvane {

struct FlipperSetting {
    // Degrees. The strike direction is (Angle / 90, 1 - |Angle / 90|) before the
    // flipper's side is applied: negative angles send the ball back towards the
    // flipper's own side, positive ones across the board.
    float Angle = 0.0f;
    // The row's key: 0 at the pivot, 1 at the tip.
    float Percentage = 0.0f;
    // Per-axis factor of the strike impulse.
    engine::Vector2 Power{0.0f, 0.0f};

    bool operator==(const FlipperSetting&) const = default;
};

}  // namespace orvane
