/*
 * Limits the speed of a ball that hits this object by capping its velocity once, as the contact
 * begins. When a flipper is assigned, this happens only while that flipper is up.
 */
#include "game/table/AbsorbImpact.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Flipper2d.h"

namespace orvane {

namespace {
// The value with its sign kept and its size at most `cap`.
float Capped(float value, float cap) { return std::fabs(value) > cap ? std::copysign(cap, value) : value; }
}  // namespace

void AbsorbImpact::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (Disable) return;
    if (collision.contactCount() == 0) return;
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    if (const Flipper2d* flipper = AssignedToFlipper.Get(); flipper && !flipper->IsUp()) return;

    engine::Rigidbody2D* body = collision.rigidbody();
    if (!body) return;
    const engine::Vector2 velocity = body->velocity();
    // The axes are capped separately, so the direction can change: with both caps at 10, a
    // velocity of (-30, 5) becomes (-10, 5).
    const float capX = GlobalDeclarations::MaxAllowedBounceVelocityX * MaxAllowedVelocityFactor.x;
    const float capY = GlobalDeclarations::MaxAllowedBounceVelocityY * MaxAllowedVelocityFactor.y;
    body->SetVelocity({Capped(velocity.x, capX), Capped(velocity.y, capY)});
}

}  // namespace orvane
