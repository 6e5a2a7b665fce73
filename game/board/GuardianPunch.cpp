/*
 * Handles a glove striking a ball, from the hit to the landing. The collision handler halves the
 * ball's speed, plays the effects and calls FlyAway, which switches the collider off and tweens
 * the ball to a random landing point. RestoreCollider runs when that tween completes and returns
 * the ball to normal play. The disabled collider marks a ball in flight, so it must go off before
 * the flight and on again at its end.
 */
#include "game/board/GuardianPunch.h"

#include <cmath>

#include "engine/motion/CameraController2D.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/Ramp.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Ball renderers from this order up are the ones that change layer in flight.
constexpr int kFlightRendererOrder = 150;
// Added to the glove's own sorting order, so the effect is drawn over the glove.
constexpr int kEffectOrderAboveGlove = 5;
}  // namespace

GuardianPunch::GuardianPunch() { callbackFlags_ = 0; }

void GuardianPunch::Start() { _mainCamera = engine::CameraController2D::OfMainCamera(); }

void GuardianPunch::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    // The contact count is checked because the first contact is read right below.
    if (!other || !other->CompareTag(GD::Tags::Ball) || collision.contactCount() < 1) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    // The contact's own collider is preferred; the collision's collider stands in when the contact
    // has none.
    engine::Collider2D* ballCollider = contact.collider ? contact.collider : collision.collider();
    // A ball already in flight has its collider off; a second glove touching it
    // in the same step must not start another flight.
    if (!ballCollider || !ballCollider->enabled()) return;
    // Halves the speed and keeps the direction: (4, -10) becomes (2, -5). This holds even when no
    // landing point is found afterwards.
    if (engine::Rigidbody2D* body = ballCollider->attachedRigidbody()) body->SetVelocity(body->velocity() * 0.5f);
    const engine::Vector3 point{contact.point.x, contact.point.y, 0.0f};
    DoEffects(point);
    FlyAway(*ballCollider, point);
}

void GuardianPunch::DoEffects(engine::Vector3 position) {
    if (engine::GameObject* effect = VantorPoolManager::GetImpactParticleByMagnitude(PunchMagnitude)) {
        // The effect's left (-x) points along the hit's direction from the origin.
        if (std::hypot(position.x, position.y) > 0.0f) {
            // Both signs are flipped to turn the effect's +x away from the hit. For a hit at (0,
            // 5) the angle is -90 degrees, so +x points down and -x points up, towards the hit. At
            // the origin there is no direction, and the effect keeps the rotation it has.
            const float degrees = std::atan2(-position.y, -position.x) * engine::Mathf::Rad2Deg;
            effect->transform()->SetRotation(engine::QuaternionZ(degrees));
        }
        effect->transform()->SetPosition(position);
        if (engine::SpriteRenderer* glove = spriteRenderer())
            HelperMethods::ChangeParticleRendererSortingLayerAndOrder(effect, glove->sortingLayerID(),
                                                                      glove->sortingOrder() + kEffectOrderAboveGlove);
    }
    AnimationsManager::CameraShake(GD::BumperHitShake);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayMiniPlungerHitsBall();
}

void GuardianPunch::FlyAway(engine::Collider2D& ballCollider, engine::Vector3 contactPosition) {
    // Without landing points the glove only slows the ball and shows the punch; the collider stays
    // on.
    if (LandingDestinations.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(LandingDestinations.size()));
    engine::Transform* landing = LandingDestinations[static_cast<std::size_t>(pick)].Get();
    // A landing point that is gone leaves the ball where the glove slowed it.
    if (!landing) return;

    engine::GameObject* ball = ballCollider.gameObject();
    engine::Transform* ballTransform = ball->transform();
    ballCollider.SetEnabled(false);

    // The callback holds the collider weakly and the contact point by value. It captures nothing
    // of the glove, and a ball destroyed in flight reads as null on landing.
    const engine::Ref<engine::Collider2D> flying(&ballCollider);
    engine::Tweens::Move(ballTransform, landing->position(), FlightDuration).OnComplete([flying, contactPosition] {
        RestoreCollider(flying, contactPosition);
    });
    if (Ball2d* looks = ball->GetComponent<Ball2d>()) {
        Ramp::ScaleBall(*looks, FlightScale, GrowDuration);
        looks->AdjustSpriteRenderersSortOrder(0, GD::SortingLayers::BoardElements, kFlightRendererOrder);
    }

    // With several balls in play the camera keeps its targets instead of following the punched
    // one. No generator counts as a single ball.
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    const bool multiBall = generator && generator->IsMultiBall;
    if (engine::CameraController2D* camera = _mainCamera.Get(); camera && !multiBall) {
        // The old targets go first, so the flying ball is the only one the camera follows.
        camera->RemoveAllCameraTargets(0.0f);
        camera->AddCameraTarget(ballTransform, 1.0f, 1.0f, 0.0f, engine::Vector2(0.0f));
    }

    if (DespawnBoss)
        if (ShootingTargetGroup* targets = ShootingTargetGroup::Instance.Get()) targets->DespawnWorm();
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBallFly();
}

void GuardianPunch::RestoreCollider(const engine::Ref<engine::Collider2D>& ballCollider,
                                    engine::Vector3 contactPosition) {
    engine::Collider2D* collider = ballCollider.Get();
    if (!collider) return;
    // Comes before the early returns below, so a ball that gets no push is solid again all the
    // same.
    collider->SetEnabled(true);
    engine::GameObject* ball = collider->gameObject();
    // Down on the lower floor the way the floor exits bring a ball down.
    if (Ball2d* looks = ball->GetComponent<Ball2d>()) {
        Ramp::PutOnLayer(*looks, GD::Layers::Ball);
        looks->SetTrailRenderersEnabled(true);
        // Back on the layer the ball template draws it on.
        Ramp::UndoSortOrder(*looks, GD::SortingLayers::Ball);
        Ramp::ScaleBall(*looks, 1.0f, ShrinkDuration);
    }
    engine::Transform* ballTransform = ball->transform();

    const engine::Vector3 position = ballTransform->position();
    // The push depends on direction alone, not on the distance flown. Struck at (0, 0) and landed
    // at (3, 4), the ball has length 5 and is pushed along (0.6, 0.8) with the full
    // MiniPlungerForce.
    engine::Vector2 away{position.x - contactPosition.x, position.y - contactPosition.y};
    const float length = std::hypot(away.x, away.y);
    // Landing exactly where it was struck gives no direction to push in.
    if (!(length > 0.0f)) return;
    if (engine::Rigidbody2D* body = collider->attachedRigidbody())
        body->AddForce(away / length * GD::MiniPlungerForce, engine::ForceMode2D::Impulse);
}

}  // namespace orvane
