/*
 * Turns a contact into a kick, an animation, a sound and a score. OnCollisionEnter2D sorts hits by
 * the other object's tag: enemy projectiles take the soft path, which neither scores nor shakes
 * the camera, and the rest take the full path, which drops what is neither a ball nor a dying
 * target. Both paths kick through ApplyForceToCollisionObject, with different factors. Awake must
 * run first, since it looks up the animation and clip names that both paths play.
 */
#include "game/board/Bumper2d.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Share of the full kick that an enemy projectile gets: a push of 10 becomes 0.5 here and 3 with
// the slingshot factor.
constexpr float kSoftBumperFactor = 0.05f;
constexpr float kSoftSlingshotFactor = 0.3f;
constexpr int kEffectOrderOffset = 2;
}  // namespace

Bumper2d::Bumper2d() {
    // Driven by contacts only.
    callbackFlags_ = 0;
}


void Bumper2d::Awake() {
    VantorBehaviour2D::Awake();
    _animationClipName.clear();
    _softAnimationClipName.clear();
    engine::GameObject* picture = bumperSprite.Get();
    // Without a picture the bumper still kicks and scores; only its animation is missing.
    if (!picture) return;
    engine::Animator* clips = picture->GetComponent<engine::Animator>();
    _bumperAnimator = clips;
    const engine::AnimatorController* controller = clips ? clips->runtimeAnimatorController() : nullptr;
    if (controller) {
        const auto& all = controller->animationClips;
        // The clips are told apart by position alone, so reordering them in the controller would
        // swap the hit and the soft hit.
        if (!all.empty()) _animationClipName = all[0].name;
        if (all.size() > 1) _softAnimationClipName = all[1].name;
        return;
    }
    // Reached only when there is no animator controller, so a controller takes precedence over a
    // skeleton.
    _skeletonAnimation = picture->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Bumper2d::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(GD::Tags::EnemyProjectile))
        DoSoftBumperCollision(collision);
    else
        DoBumperCollision(collision);
}

void Bumper2d::DoSoftBumperCollision(engine::Collision2D& collision) {
    // A skeleton-animated bumper has no soft clip: the shot gets the nudge alone.
    engine::Animator* clips = _bumperAnimator.Get();
    if (clips && !_softAnimationClipName.empty()) clips->Play(_softAnimationClipName, 0, 0.0f);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlaySoftBumper();
    if (collision.contactCount() == 0) return;
    ApplyForceToCollisionObject(collision.GetContact(0), collision.gameObject(),
                                IsSlingshot ? kSoftSlingshotFactor : kSoftBumperFactor);
}

// Expects a collision whose gameObject is not null; OnCollisionEnter2D has checked that.
void Bumper2d::DoBumperCollision(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other->CompareTag(GD::Tags::Target)) {
        // Only a target that is already falling dead bounces off.
        if (other->layer() != GD::Layers::Death) return;
    } else if (!other->CompareTag(GD::Tags::Ball)) {
        return;
    }
    PlayHitAnimation();
    // A hit without contact points gets its animation but no kick, sound or score, since the
    // contact supplies both the body and the position.
    if (collision.contactCount() == 0) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    ApplyForceToCollisionObject(contact, other, 1.0f);
    DoEffects(contact, glm::length(collision.relativeVelocity()));
}

void Bumper2d::PlayHitAnimation() {
    if (engine::Animator* clips = _bumperAnimator.Get()) {
        if (!_animationClipName.empty()) clips->Play(_animationClipName, 0, 0.0f);
        return;
    }
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) skeleton->SetAnimation(0, "hit", false);
}

void Bumper2d::ApplyForceToCollisionObject(const engine::ContactPoint2D& contact, engine::GameObject* hittingObject,
                                           float forceFactor) {
    engine::Rigidbody2D* body = contact.rigidbody;
    if (!body || !hittingObject) return;

    // The custom vector wins over both defaults, even on a slingshot, which still has its velocity
    // cleared below.
    const engine::Vector3 vector = OverrideBumperForce ? CustomBumperForceVector
                                   : IsSlingshot      ? GD::SlingshotForceVector
                                                      : GD::BumperForceVector;
    // A slingshot's kick does not depend on how the ball came in.
    if (IsSlingshot) body->SetVelocity({0.0f, 0.0f});

    const engine::Vector3 towardsCentre = transform()->position() - hittingObject->transform()->position();
    // The product is taken per axis and, for positive forces, points towards the centre; the minus
    // at the impulse turns it round. With a force of 4 on x, the bumper at 2 and the ball at 3,
    // push.x is -4 and the impulse +4, leaving out the random share, mass and factor, so the ball
    // is sent away.
    engine::Vector3 push = vector * towardsCentre;
    // Both addends lean the same way: never negative.
    push += engine::Vector3(engine::Random::Range(0.0f, GD::BumperForceRandomRange),
                            engine::Random::Range(0.0f, GD::BumperForceRandomRange), 0.0f);
    // A heavier object gets a bigger kick, so every object changes speed alike.
    push *= body->mass() / GD::BallMass;

    // The old velocity is halved before the impulse is added, so the kick itself keeps its full
    // size. A slingshot is at zero already and sends the ball off with the kick alone.
    body->SetVelocity(body->velocity() * 0.5f);
    const engine::Vector3 impulse = -push * forceFactor;
    body->AddForce({impulse.x, impulse.y}, engine::ForceMode2D::Impulse);
}

void Bumper2d::DoEffects(const engine::ContactPoint2D& contact, float relativeSpeed) {
    int basePoints = GD::BumperScore;
    if (MusicManager* music = MusicManager::Instance.Get()) {
        if (IsSlingshot)
            music->PlaySlingshot();
        else
            music->PlayBumper();
    }
    if (IsSlingshot) basePoints = GD::SlingshotScore;

    if (engine::GameObject* effect = VantorPoolManager::GetImpactParticleByMagnitude(relativeSpeed)) {
        engine::Transform* placed = effect->transform();
        // The angle is measured from left to the contact normal, so a normal pointing left leaves
        // the effect unturned.
        placed->SetRotation(HelperMethods::ZRotationFromTo({GD::VECTOR_LEFT.x, GD::VECTOR_LEFT.y}, contact.normal));
        placed->SetPosition({contact.point.x, contact.point.y, 0.0f});
        if (const engine::SpriteRenderer* own = spriteRenderer())
            HelperMethods::ChangeParticleRendererSortingLayerAndOrder(effect, own->sortingLayerID(),
                                                                      own->sortingOrder() + kEffectOrderOffset);
    }

    const int points = ScoreManager::ApplyMultipliers(basePoints, GD::BadgeType::ActivateLetters);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(points);
        // A slingshot's number rises clear of its taller body.
        const float rise = IsSlingshot ? 1.5f : 0.5f;
        score->ShowScore(points, transform()->position() + GD::VECTOR_UP * rise);
    }
    AnimationsManager::CameraShake(GD::BumperHitShake);
}

}  // namespace orvane
