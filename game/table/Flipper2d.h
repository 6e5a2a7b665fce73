#pragma once
// A flipper, moved by the flipper drive: FlipUp on every physics step while
// its screen half is held, FlipDown on every step while it is not. The picture
// snaps up at once and the collider follows; a ball in the impact zone during
// the swing is not left to the collider but struck: its horizontal speed is
// halved, it spends 0.05 s on the BallHit layer, and it receives an impulse
// whose direction and strength come from the hit table at the point along the
// flipper where it lies. Each ball is struck at most once per press.
//
// Every press and release is numbered. A routine that belongs to a press or
// release that has since been superseded does nothing when it wakes: a release
// within the strike delay therefore never has its collider put back up by the
// late step of the swing, and a quick second press never has its list of
// struck balls emptied by the previous release.

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/FlipperSetting.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class Flipper2d : public VantorBehaviour2D {
public:
    // True while the flipper is down and ready to swing; false when created,
    // so the flipper counts as up until its first FlipDown.
    bool canPlaySound = false;
    float FlipImpulse = 0.0f;
    // Nothing reads it.
    float ExtraForce = 0.0f;

    // ---- Scene values ------------------------------------------------------
    // The picture; may be empty.
    engine::Ref<engine::SpriteRenderer> FlipperSprite;
    // The visible flipper, snapped to the up pose and tweened back.
    engine::Ref<engine::Transform> FlipperTransformRoot;
    // A raised picture shown by the demonstration flip.
    engine::Ref<engine::SpriteRenderer> PlaceholderActiveSprite;
    // Pictures of the up and down poses, replaced per board colour level.
    engine::Sprite* ActiveSprite = nullptr;
    engine::Sprite* InactiveSprite = nullptr;
    bool RightFlipper = false;
    // Mirrors the strike's horizontal direction.
    bool ReverseDirection = false;
    // Set by a vicinity device: the flipper then moves only while a ball is near.
    bool IsVicinityEnabled = false;
    bool _ballsInVicinity = false;
    // Markers at the pivot end and at the tip.
    engine::Ref<engine::GameObject> TopPoint;
    engine::Ref<engine::GameObject> TipPoint;
    // The moving collider (on a kinematic body), tweened between the rest pose
    // and the up pose.
    engine::Ref<engine::Collider2D> Collider;
    // A collider placed at the up pose; its local pose is the target of the up
    // tween, and it is active while the flipper is up after a swing that
    // touched no ball.
    engine::Ref<engine::GameObject> ActiveCollider;

    // Balls struck during the current press; read by PostPass.
    std::vector<engine::Ref<engine::GameObject>> HitDuringUp;
    // Rest pose of FlipperTransformRoot, taken at wake.
    engine::Vector3 InitPosition{0.0f};
    engine::Quaternion InitRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // ---- Operations ----------------------------------------------------------
    void FlipUp();
    void FlipDown();
    // Strikes the balls in the impact zone not yet struck in this press;
    // returns the collider delay (FlipUpActivationDelay when one was struck).
    float ImpactBall();
    // The impact zone reports a ball; during a swing it is struck at once.
    void SetCollision(bool state, engine::GameObject* collisionObject);
    // Any ball leaving the zone clears them all; those still inside are
    // reported again on the next physics step.
    void ExitCollision();
    void SwapSprites(engine::Sprite* active, engine::Sprite* inactive);
    bool IsUp() const { return !canPlaySound; }
    void SetBallsInVicinity(bool state) { _ballsInVicinity = state; }
    // The demonstration flip of the tutorials: a raised picture for 0.3 s.
    void FlipUpAnimation();
    void FlipDownAnimation();
    // Straight back to the rest pose, with the down sound.
    void AnimateFlipDown();
    // The side's camera shake; the argument is not used.
    void CalculateCameraShake(engine::Vector3 position);

    void Awake() override;

protected:
    bool _collision = false;
    int _angleSign = 1;
    std::vector<engine::Ref<engine::GameObject>> _collidingObjects;
    bool _hasPlayedDown = false;
    bool _goingUp = false;

private:
    engine::Routine ColliderRoutine(float delay, std::uint64_t press);
    engine::Routine ReleaseRoutine(std::uint64_t press);
    engine::Routine DemonstrationRoutine();
    engine::Transform* ColliderTransform() const;
    static bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object);

    // Numbers every press and release; routines of an older one stand down.
    std::uint64_t _pressSerial = 0;
};

}  // namespace orvane
