/*
 * Turns a contact into an impulse against its normal, then applies it to a ball brought to rest.
 */
#include "game/board/BlockPush.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

engine::Vector2 BlockPush::Impulse(engine::Vector2 point, engine::Vector2 normal, engine::Vector2 blockPosition) {
    using GD = GlobalDeclarations;
    // A hit exactly at the middle leans right.
    const float lean = point.x >= blockPosition.x ? 0.2f : -0.2f;
    const engine::Vector3 scale = GD::InteractiveBlockForceDirectionVector;
    const float fx = (-normal.x + lean) * scale.x;
    float fy = -normal.y * scale.y;
    if (fy > GD::InteractiveBlockMaxUpwardsForce) {
        fy = GD::InteractiveBlockMaxUpwardsForce;
    } else if (fy < 0.5f * GD::InteractiveBlockMaxDownwardsForce) {
        // Only half the downward limit is allowed: a limit of -10 would stop `fy` at -5.
        fy = 0.5f * GD::InteractiveBlockMaxDownwardsForce;
    }
    return {fx, fy};
}

void BlockPush::Apply(engine::Rigidbody2D& ball, engine::Vector2 point, engine::Vector2 normal,
                      engine::Vector2 blockPosition) {
    // Clearing the velocity first keeps the incoming speed out of the result.
    ball.SetVelocity({0.0f, 0.0f});
    ball.AddForce(Impulse(point, normal, blockPosition), engine::ForceMode2D::Impulse);
}

}  // namespace orvane
