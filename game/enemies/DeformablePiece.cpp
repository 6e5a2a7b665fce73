/*
 * Runs one piece of a chained enemy, from ball hits through damage to its death. Vulnerability
 * travels along NextPiece: a dying piece releases the joint on its successor, plays its death and
 * then makes that successor vulnerable, until the head is reached. The head dies through its own
 * routine, which also reports to the target group and destroys the enemy's root. A hit pauses the
 * piece's tweens and blocks further hits until ResumeMovement, called by name after the animation,
 * lifts both.
 */
#include "game/enemies/DeformablePiece.h"

#include <glm/geometric.hpp>

#include "engine/motion/CameraController2D.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/table/Ball2d.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;
using DeathType = GD::DeathType;

constexpr int kDeathLayer = 27;
constexpr float kFireDeathTime = 1.5f;

// From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). Coinciding points give a zero
// vector instead of a division by zero, so the impulse built on it is zero too.
engine::Vector2 UnitFrom(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = glm::length(d);
    return length > 0.0f ? d / length : engine::Vector2(0.0f);
}

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

DeformablePiece::DeformablePiece() { callbackFlags_ = 0; }

// Invoke finds its targets by these names, so each string passed to Invoke in this class must
// match an entry. The base class's table is chained in to keep its names reachable.
const engine::MethodTable* DeformablePiece::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DeformablePiece>(
        {
            {"ResumeMovement", &DeformablePiece::ResumeMovement},
            {"ActivateLastPiecePhase", &DeformablePiece::ActivateLastPiecePhase},
        },
        CoreEnemy::Methods());
    return &table;
}

void DeformablePiece::Awake() {
    CoreEnemy::Awake();
    _skeletonAnimator = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get())
        _meshRenderer = skeleton->gameObject()->GetComponent<engine::MeshRenderer>();
    if (engine::Transform* shield = transform()->Find("Shield"))
        _shieldSprite = shield->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetMass(GD::EnemyMass);
}

// Borrowed particles go back to the pool if the piece is disabled in the middle of its death. The
// death routines clear the Ref once they have returned the particles, so nothing is handed back
// twice here.
void DeformablePiece::OnDisable() {
    if (engine::GameObject* particles = _spawnedParticles.Get()) {
        VantorPoolManager::DespawnPooledObject(particles, 0.0f);
        _spawnedParticles = nullptr;
    }
}

// The hinge is looked up on the next piece, not on this one, so a piece lets go by switching off
// its successor's joint.
void DeformablePiece::DisableJointOnNext() {
    if (engine::GameObject* next = NextPiece.Get())
        if (engine::HingeJoint2D* joint = next->GetComponent<engine::HingeJoint2D>()) joint->SetEnabled(false);
}

void DeformablePiece::ManualDestroyPiece() {
    DisableJointOnNext();
    engine::GameObject* next = NextPiece.Get();
    DeformablePiece* nextPiece = next ? next->GetComponent<DeformablePiece>() : nullptr;
    // Without a following piece the object stays, since there is nothing to pass the vulnerability
    // to.
    if (!nextPiece) return;
    nextPiece->SetIsVulnerable();
    engine::Destroy(gameObject());
}

void DeformablePiece::SetIsVulnerable() {
    IsVulnerable = true;
    if (engine::SpriteRenderer* shield = _shieldSprite.Get()) {
        engine::Transform* shieldTransform = shield->transform();
        engine::Tweens::Scale(shieldTransform, shieldTransform->localScale() * 2.0f, 0.5f);
        // The fade outlives this call, so the callback holds a Ref and tests it in case the shield
        // is destroyed first.
        engine::Tweens::Fade(shield, 0.0f, 0.5f).OnComplete([object = engine::Ref<engine::GameObject>(shield->gameObject())] {
            if (engine::GameObject* o = object.Get()) engine::Destroy(o);
        });
        // Dropping the Ref now means a second call cannot start the scale and fade again on the
        // same shield.
        _shieldSprite = nullptr;
    }
    if (IsHeadPiece) {
        engine::Tweens::Rotate(transform(), engine::Vector3(0.0f), 0.5f);
        // The wait equals the length of the rotation above, so the last phase begins as the head
        // finishes turning upright.
        Invoke("ActivateLastPiecePhase", 0.5f);
    } else if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get()) {
        // A vulnerable body piece is now the end of the chain and takes the tail look; its hit and
        // explosion use tail animations as well.
        skeleton->SetAnimation(0, "idle_tail", true);
    }
}

void DeformablePiece::ActivateLastPiecePhase() {
    engine::Tweens::PlayTarget(transform());
    // Snaps to exactly upright before rotation is frozen, whatever angle the tween left.
    transform()->SetRotation(engine::QuaternionIdentity());
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetFreezeRotation(true);
    if (engine::Transform* parent = transform()->parent())
        engine::Tweens::Scale(parent, parent->localScale() * 1.4f, 1.0f).SetEase(engine::Ease::OutBounce);
}

void DeformablePiece::ResumeMovement() {
    engine::Tweens::PlayTarget(transform());
    _isPlayingHit = false;
}

void DeformablePiece::RestoreIdleAnimation() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get())
        skeleton->SetAnimation(0, IsHeadPiece ? "idle" : "idle_body", true);
}

// Plays the head or body variant once on track 0 and returns its length in seconds, which callers
// use to time what follows. A missing skeleton or animation entry gives 0, so those steps come
// without a wait.
float DeformablePiece::PlayOnce(const char* headAnimation, const char* bodyAnimation, bool restoreIdle) {
    engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get();
    if (!skeleton) return 0.0f;
    const auto entry = skeleton->SetAnimation(0, IsHeadPiece ? headAnimation : bodyAnimation, false);
    if (!entry) return 0.0f;
    if (restoreIdle)
        entry->onComplete = [self = engine::Ref<DeformablePiece>(this)](engine::TrackEntry&) {
            if (DeformablePiece* piece = self.Get()) piece->RestoreIdleAnimation();
        };
    return entry->duration();
}

void DeformablePiece::ApplyForceToPiece(float strength, engine::Vector2 contactPoint, bool withGravity) {
    engine::Rigidbody2D* body = rigidbody2D();
    if (!body) return;
    if (withGravity) body->SetGravityScale(GD::EnemyGravity);
    body->AddForce(UnitFrom(contactPoint, Flat(transform()->position())) * strength, engine::ForceMode2D::Impulse);
}

void DeformablePiece::ApplyForceToCollisionObject(engine::Rigidbody2D* ball, engine::Vector2 contactPoint) {
    if (!ball) return;
    // The ball is pushed away from the contact with a fixed impulse, however hard it struck.
    ball->AddForce(UnitFrom(contactPoint, ball->position()) * BallPushImpulse, engine::ForceMode2D::Impulse);
}

void DeformablePiece::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (Life <= 0) return;
    // This happens for any collider that touches a living piece, before the test for the ball.
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetVelocity({0.0f, 0.0f});
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball) || _isPlayingHit) return;
    if (collision.contactCount() == 0) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    // Raised only after the last early return, because ResumeMovement is what clears it; returning
    // later without that Invoke would leave the piece deaf to hits.
    _isPlayingHit = true;

    Ball2d* ball = other->GetComponent<Ball2d>();
    const DeathType deathType = ball ? ball->GetDeathCausedType() : DeathType::NormalDeath;
    const bool hurt = IsVulnerable;
    const float speed = glm::length(collision.relativeVelocity());
    MusicManager* music = MusicManager::Instance.Get();

    float t = 0.0f;
    if (hurt) {
        if (engine::GameObject* effect = VantorPoolManager::GetBalVsEnemyEffect())
            effect->transform()->SetPosition({contact.point.x, contact.point.y, transform()->position().z});
        --Life;
        t = PlayOnce("hit", "hit_tail", false);
        if (music) music->PlayWormHit();
    } else {
        // Volume grows with impact speed: 20 gives 20 / 40 * 0.6 + 0.2 = 0.5.
        if (music) music->PlayBorderLaserHit(speed / 40.0f * 0.6f + 0.2f);
        if (engine::GameObject* sparkles = VantorPoolManager::GetGreenLaserImpactSparkles()) {
            sparkles->transform()->SetPosition({contact.point.x, contact.point.y, transform()->position().z});
            sparkles->transform()->SetRotation(
                HelperMethods::ZRotationFromTo({GD::VECTOR_LEFT.x, GD::VECTOR_LEFT.y}, contact.normal));
        }
        t = PlayOnce("invulnerable", "invulnerable_body", true);
    }

    engine::Tweens::PauseTarget(transform());
    // Scheduled before Die is called, so that the head's CancelInvoke there also drops this
    // resume.
    Invoke("ResumeMovement", t);
    ApplyForceToCollisionObject(collision.rigidbody(), contact.point);

    if (Life <= 0) Die(deathType, t, HelperMethods::ConvertForceMagnitudeToScale(speed), contact.point);

    // Each damaging hit pays, not just the last one; a hit on an invulnerable piece pays nothing.
    if (hurt) {
        const int points = ScoreManager::ApplyMultipliers(GD::BaseEnemyScore, GD::BadgeType::DefeatWorm);
        if (ScoreManager* score = ScoreManager::Instance.Get()) {
            score->AddScore(points);
            score->ShowScore(points, transform()->position(), t * 0.7f, transform());
        }
    }
}

void DeformablePiece::Die(DeathType deathType, float t, float pushStrength, engine::Vector2 contactPoint) {
    // The collider goes first, so a dying piece can't be struck again while its animation plays.
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(false);
    gameObject()->SetLayer(kDeathLayer);
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) {
        renderer->SetSortingLayerName(GD::SortingLayers::BoardElements);
        renderer->SetSortingOrder(GD::EnemyEntranceSortOrder);
    }
    MusicManager* music = MusicManager::Instance.Get();

    if (IsHeadPiece) {
        // Old coroutines must stop before DestroyLastPiece is started below, or the new one would
        // be stopped with them.
        StopAllCoroutines();
        if (engine::Rigidbody2D* body = rigidbody2D()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
        // A pending ActivateLastPiecePhase would freeze rotation again and a pending
        // ResumeMovement would restart the tweens, so both are cancelled.
        CancelInvoke();
        engine::Tweens::KillTarget(transform());
        PiecedEnemyController::IsDying = true;
        StartCoroutine(DestroyLastPiece(t));
        ApplyForceToPiece(pushStrength, contactPoint, false);
        return;
    }

    // Moves up one level while keeping its place in the world, so later changes to the old parent
    // no longer carry it along.
    if (engine::Transform* parent = transform()->parent()) transform()->SetParent(parent->parent(), true);
    if (deathType == DeathType::DeathByFire) {
        if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(false);
        if (music) music->PlayBurnSound();
        if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(false);
        if (engine::Rigidbody2D* body = rigidbody2D()) {
            body->SetIsKinematic(true);
            body->SetVelocity({0.0f, 0.0f});
        }
        // Burning hides the mesh and plays no explosion, so a fixed time replaces the animation
        // length that the other branch uses.
        t = kFireDeathTime;
    } else {
        if (music) {
            music->PlaySound(PieceDeathSound, 0.25f, 1.0f, 1.0f);
            music->PlaySquishingSound(0.5f);
        }
        t = PlayOnce("explosion", "explosion_tail", false);
    }
    StartCoroutine(DieIn(t));
    ApplyForceToPiece(pushStrength, contactPoint, true);
}

engine::Routine DeformablePiece::DieIn(float delay) {
    DisableJointOnNext();
    engine::GameObject* next = NextPiece.Get();
    // Held as a Ref because the waits below give the next piece time to be destroyed.
    engine::Ref<DeformablePiece> nextPiece(next ? next->GetComponent<DeformablePiece>() : nullptr);
    // If the head is next, its movement is paused and it starts turning upright now, before it
    // becomes vulnerable.
    if (DeformablePiece* head = nextPiece.Get(); head && head->IsHeadPiece) {
        engine::Tweens::PauseId(head->gameObject()->InstanceIdText() + "move");
        engine::Tweens::Rotate(head->transform(), engine::Vector3(0.0f), 0.5f);
    }
    // The delay is split 60 to 40 around the particles: a burning death of 1.5 seconds shows them
    // at 0.9 and makes the next piece vulnerable at 1.5.
    co_await engine::WaitForSeconds(0.6 * delay);

    if (engine::GameObject* particles = VantorPoolManager::GetBossOrangeParticles()) {
        particles->transform()->SetParent(transform(), false);
        particles->transform()->SetLocalPosition(engine::Vector3(0.0f));
        particles->SetActive(true);
        _spawnedParticles = particles;
    }
    co_await engine::WaitForSeconds(0.4 * delay);

    DeformablePiece* following = nextPiece.Get();
    if (!following) co_return;
    following->SetIsVulnerable();
    co_await engine::WaitForSeconds(0.5);

    if (engine::GameObject* particles = _spawnedParticles.Get()) {
        // Detached before the piece is destroyed, since a child would be destroyed along with it.
        particles->transform()->SetParent(nullptr, true);
        VantorPoolManager::DespawnPooledObject(particles, 0.0f);
        _spawnedParticles = nullptr;
    }
    engine::Destroy(gameObject());
}

// The head's death in order: wait out the hit animation, explode, report, show particles, clean
// up. An explosion of 1 second reports after 0.7 and cleans up 0.5 later.
engine::Routine DeformablePiece::DestroyLastPiece(float delay) {
    _dying = true;
    // Lifts the rotation freeze set by ActivateLastPiecePhase, so the dying head can spin.
    if (engine::Rigidbody2D* body = rigidbody2D()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
    if (engine::CameraController2D* camera = engine::CameraController2D::OfMainCamera())
        camera->AddCameraTarget(transform(), 0.5f, 0.5f, 0.0f);
    co_await engine::WaitForSeconds(delay);

    const float explosion = PlayOnce("explosion", "explosion_tail", false);
    if (MusicManager* music = MusicManager::Instance.Get()) {
        if (PieceDeathSound) music->PlaySound(PieceDeathSound, 0.0f, 1.0f, 1.0f);
        music->PlaySquishingSound(0.5f);
    }
    co_await engine::WaitForSeconds(0.7 * explosion);

    // The group hears of the kill while the head still exists, before the last particles and the
    // destruction.
    if (ShootingTargetGroup* manager = Manager.Get()) manager->NotifyTargetDown();
    if (engine::GameObject* particles = VantorPoolManager::GetBossBlueParticles()) {
        particles->transform()->SetParent(transform(), false);
        particles->transform()->SetLocalPosition(engine::Vector3(0.0f));
        particles->SetActive(true);
        _spawnedParticles = particles;
    }
    co_await engine::WaitForSeconds(0.5);

    if (engine::GameObject* particles = _spawnedParticles.Get()) {
        VantorPoolManager::DespawnPooledObject(particles, 0.0f);
        particles->transform()->SetParent(nullptr, true);
        _spawnedParticles = nullptr;
    }
    // The camera must let go of this transform before the object that owns it is destroyed.
    if (engine::CameraController2D* camera = engine::CameraController2D::OfMainCamera())
        camera->RemoveCameraTarget(transform(), 0.0f);
    if (engine::GameObject* root = EnemyRoot.Get()) engine::Destroy(root);
    engine::Destroy(gameObject());
}

}  // namespace orvane
