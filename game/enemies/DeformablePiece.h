#pragma once
// One segment of the worm boss. A shielded segment shrugs hits off; once its
// shield is gone each ball hit costs it one life and pays. When a body
// segment dies the next one toward the head loses its shield; when the head
// is the last, it grows and becomes the target, and its death tells the
// targets group that the worm is beaten.

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/CoreEnemy.h"

namespace engine {
class AudioClip;
class Collision2D;
class MeshRenderer;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class ShootingTargetGroup;

class DeformablePiece : public CoreEnemy {
public:
    DeformablePiece();

    bool IsVulnerable = false;
    bool IsHeadPiece = false;
    int Life = 1;
    // The neighbour toward the head; the hinge joint on it holds this segment.
    engine::Ref<engine::GameObject> NextPiece;
    engine::Ref<engine::GameObject> EnemyRoot;
    engine::AudioClip* PieceDeathSound = nullptr;
    engine::Ref<ShootingTargetGroup> Manager;

    static constexpr float BallPushImpulse = 40.0f;

    void SetIsVulnerable();
    // Removal at start: the joint on the next segment goes, that segment
    // loses its shield and this one is destroyed.
    void ManualDestroyPiece();
    // By name.
    void ActivateLastPiecePhase();
    void ResumeMovement();
    void RestoreIdleAnimation();

    void ApplyForceToPiece(float strength, engine::Vector2 contactPoint, bool withGravity);
    void ApplyForceToCollisionObject(engine::Rigidbody2D* ball, engine::Vector2 contactPoint);

    bool IsPlayingHit() const { return _isPlayingHit; }
    engine::SkeletonAnimation* Skeleton() const { return _skeletonAnimator.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    const engine::MethodTable* Methods() const override;

private:
    void Die(GlobalDeclarations::DeathType deathType, float t, float pushStrength, engine::Vector2 contactPoint);
    float PlayOnce(const char* headAnimation, const char* bodyAnimation, bool restoreIdle);
    void DisableJointOnNext();
    engine::Routine DieIn(float delay);
    engine::Routine DestroyLastPiece(float delay);

    engine::Ref<engine::SpriteRenderer> _shieldSprite;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimator;
    engine::Ref<engine::GameObject> _spawnedParticles;
    bool _isPlayingHit = false;
};

}  // namespace orvane
