#include "game/table/PostPass.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/Flipper2d.h"

namespace orvane {

namespace {
// Squared speed below which a ball passes the post on its own course.
constexpr float kMinimumSqrSpeed = 90.0f;
}  // namespace

void PostPass::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    if (collision.contactCount() == 0) return;
    const Flipper2d* flipper = AssignedToFlipper.Get();
    if (!flipper) return;
    bool struck = false;
    for (const engine::Ref<engine::GameObject>& entry : flipper->HitDuringUp) struck = struck || entry.Get() == other;
    if (!struck) return;

    // The ball's body, through the ball behaviour of the collider it hit with.
    const engine::Collider2D* ballCollider = collision.GetContact(0).collider;
    const Ball2d* ball = ballCollider ? ballCollider->gameObject()->GetComponent<Ball2d>() : nullptr;
    engine::Rigidbody2D* body = ball ? ball->rigidbody2D() : nullptr;
    if (!body) return;
    const engine::Vector2 velocity = body->velocity();
    if (glm::dot(velocity, velocity) < kMinimumSqrSpeed) return;
    body->SetVelocity({0.0f, 0.0f});
    body->AddForce(ForceVector, engine::ForceMode2D::Impulse);
}

}  // namespace orvane
