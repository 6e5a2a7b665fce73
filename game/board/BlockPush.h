#pragma once
// The push a ball gets from the blocks it breaks or presses (switches and
// theater seats): back along the contact normal, leaning a little away from
// the block's middle, its upward part capped so a block never fires the ball
// up the table and its downward part capped harder still.

#include "engine/scene/Math.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace orvane {

struct BlockPush {
    // The impulse for a contact at `point` with `normal` (pointing into the
    // block, as reported to the block) on a block standing at `blockPosition`.
    static engine::Vector2 Impulse(engine::Vector2 point, engine::Vector2 normal, engine::Vector2 blockPosition);
    // Stops the ball and gives it that impulse.
    static void Apply(engine::Rigidbody2D& ball, engine::Vector2 point, engine::Vector2 normal,
                      engine::Vector2 blockPosition);
};

}  // namespace orvane
