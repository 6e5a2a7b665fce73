#pragma once
// What the simulator reads of one ball in play, and the table it must stay on.

#include <cmath>
#include <cstdint>

#include "engine/scene/Math.h"

namespace sim {

struct BallSample {
    std::uint64_t id = 0;  // the ball object's instance id
    engine::Vector2 position{0.0f};
    engine::Vector2 velocity{0.0f};
    // The game holds the ball (kinematic: paused, parked in a hole or the
    // launcher) or has it switched off; such a ball may sit anywhere.
    bool held = false;
    // Its physics layer, which is its floor (lower floor, ramp, second floor).
    int layer = 12;
    // Its size against the ball's normal size (BallScale): ramps and jumps change it.
    float scale = 1.0f;
};

// The table's playfield, ±7.8 × ±13.7 units about the origin, and how far
// beyond it a free ball may stray (its radius and a bounce off the rim)
// before it counts as escaped.
struct TableBounds {
    float halfWidth = 7.8f;
    float halfHeight = 13.7f;
    float margin = 1.0f;

    bool Contains(engine::Vector2 p) const {
        return std::fabs(p.x) <= halfWidth + margin && std::fabs(p.y) <= halfHeight + margin;
    }
};

}  // namespace sim
