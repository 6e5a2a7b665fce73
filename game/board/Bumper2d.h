#pragma once
// A bumper or a slingshot: whatever the ball hits it with, it kicks the ball
// back away from its own centre, plays its hit animation and sound, sparks at
// the contact, scores and shakes the camera. Enemy shots get a soft nudge
// instead; a shooting target bounces off only while it is falling dead.
//
// The kick is positional: it grows with how far the ball is from the centre
// along each axis, so content places the object at the middle of the part
// that kicks (for a slingshot, the middle of its triangle).

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class Collider2D;
class Collision2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
struct ContactPoint2D;
}  // namespace engine

namespace orvane {

class Bumper2d : public VantorBehaviour2D {
public:
    Bumper2d();

    // The child with the bumper's picture and its animation: an animator whose
    // first clip is the hit and second the soft hit, or a skeletal animation
    // with a "hit" animation below it.
    engine::Ref<engine::GameObject> bumperSprite;
    bool IsSlingshot = false;
    bool OverrideBumperForce = false;
    engine::Vector3 CustomBumperForceVector{0.0f, 0.0f, 0.0f};

    // The kick on the hitting object (its velocity is halved first, and a
    // slingshot stops it dead before that).
    void ApplyForceToCollisionObject(const engine::ContactPoint2D& contact, engine::GameObject* hittingObject,
                                     float forceFactor);
    void DoBumperCollision(engine::Collision2D& collision);
    void DoSoftBumperCollision(engine::Collision2D& collision);
    void DoEffects(const engine::ContactPoint2D& contact, float relativeSpeed);

    const std::string& HitClipName() const { return _animationClipName; }
    const std::string& SoftClipName() const { return _softAnimationClipName; }

    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void PlayHitAnimation();

    std::string _animationClipName;
    std::string _softAnimationClipName;
    engine::Ref<engine::Animator> _bumperAnimator;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace orvane
