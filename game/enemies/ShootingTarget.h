#pragma once
// One drop target of the board. It rises in the board's colour when its
// group raises a set, falls to the first ball that hits it (sparkles, a
// laser hit, points, a kick that throws the ball back) and reports the fall
// to its group. The colour state of all targets is shared; the board state
// manager writes it with the board's colour level, and each target shows the
// new colour at its next raise or fall.

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class SkeletonAnimation;
}  // namespace engine

namespace orvane {

class ShootingTargetGroup;

class ShootingTarget : public VantorBehaviour2D {
public:
    ShootingTarget();

    // The shared colour state. Setting it also sets the shared colour name:
    // 0 "green", 1 "yellow", 2 "pink", 3 "blue", any other value "blue".
    static int GetAnimationState() { return _animationState; }
    static void SetAnimationState(int value);
    // Empty until the state is first set.
    static const std::string& AnimationColorName() { return _animationColorName; }

    // 2 above 30, 1 above 15, else 0.
    static int GetIndexByMagnitude(float magnitude);

    // The kick a hit gives the ball: the reversed contact normal, pushed
    // 0.2 sideways away from the target's centre, scaled by (15, 30) with
    // the vertical part held to [-20, 15].
    static engine::Vector2 KickImpulse(engine::Vector2 normal, float contactX, float targetX);

    // The colour name + "_up" once, collider on.
    void PlayAnimationUp();
    // The colour name once, collider off.
    void PlayAnimationDown();
    void ResetTarget();

    bool IsHit() const { return _isHit; }
    void SetIsHit(bool hit) { _isHit = hit; }
    ShootingTargetGroup* Group() const;

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    static void ResetStatics();

private:
    void Hit(engine::Collision2D& collision);

    static int _animationState;
    static std::string _animationColorName;

    engine::Ref<ShootingTargetGroup> _groupController;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimator;
    bool _isHit = false;
};

}  // namespace orvane
