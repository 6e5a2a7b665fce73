#pragma once
// A ring rope: an elastic band the ball bounces off. Every ball contact twangs
// the rope, throws the ball back along the contact normal and scores a moment
// later where the rope then stands.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class SkeletonAnimation;
}  // namespace engine

namespace orvane {

class RingRope : public VantorBehaviour2D {
public:
    RingRope();

    // The push back along the contact normal, with its sound; nothing when
    // the collision has no contact point.
    void PushBall(engine::Collision2D& collision);

    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // The push of ring ropes and balloons: the contact normal (from the ball
    // into the part) scaled by the bumper vector plus a random lean away from
    // the part's side, negated. The ball's velocity is cut to `keep` first.
    // Answers whether a push was given.
    static bool NormalPush(engine::Collision2D& collision, engine::Transform* part, float keep);

private:
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimator;
};

}  // namespace orvane
