/*
 * Raises a ball's gravity scale step by step while it moves against DampenDirection. Entering
 * records a position, each stay step compares the new position with it and sets the gravity, and
 * leaving restores BallGravity.
 */
#include "game/table/SpeedDampen.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// Speed above which a ball at normal gravity counts as fast.
constexpr float kFastSpeed = 8.0f;
constexpr float kGravityStep = 0.01f;

engine::Rigidbody2D* BallBody(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GD::Tags::Ball)) return nullptr;
    return other.attachedRigidbody();
}

}  // namespace

void SpeedDampen::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GD::Tags::Ball)) return;
    _previousPosition = other.gameObject()->transform()->position();
}

void SpeedDampen::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = BallBody(other);
    if (!body) return;
    const engine::Vector3 position = other.gameObject()->transform()->position();
    const float direction = static_cast<float>(DampenDirection);

    float gravity = GD::BallGravity;
    // Speed starts the effect, but raised gravity keeps it going after the ball has dropped below
    // kFastSpeed.
    const bool slowing = std::fabs(body->velocity().x) > kFastSpeed || body->gravityScale() != GD::BallGravity;
    // The factor flips the comparison: with direction 1, moving from x 2.0 to 1.9 is against; with
    // -1 it is not.
    const bool against = _previousPosition.x * direction > position.x * direction;
    if (slowing && against) gravity = body->gravityScale() + kGravityStep;
    body->SetGravityScale(gravity);
    _previousPosition = position;
}

void SpeedDampen::OnTriggerExit2D(engine::Collider2D& other) {
    if (engine::Rigidbody2D* body = BallBody(other)) body->SetGravityScale(GD::BallGravity);
}

}  // namespace orvane
