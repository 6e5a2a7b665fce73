#pragma once
// A guardian's glove. A ball it strikes is slowed, shown the punch and flung
// through the air to one of the landing points, where it is pushed on away
// from the glove. A glove may also drive the worm boss off the board.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class CameraController2D;
class Collider2D;
class Collision2D;
class Transform;
}  // namespace engine

namespace orvane {

class GuardianPunch : public VantorBehaviour2D {
public:
    // Where a punched ball may land.
    std::vector<engine::Ref<engine::Transform>> LandingDestinations;
    // A punch also drives the worm boss away.
    bool DespawnBoss = false;

    GuardianPunch();

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // The punch effect, the shake and the sound at a point.
    void DoEffects(engine::Vector3 position);
    // Sends the ball flying to a random landing point.
    void FlyAway(engine::Collider2D& ballCollider, engine::Vector3 contactPosition);
    // The landing: the ball is solid again, back to size and pushed away from
    // where the glove struck it. It needs nothing of the glove, so a ball still
    // lands when its glove is gone.
    static void RestoreCollider(const engine::Ref<engine::Collider2D>& ballCollider, engine::Vector3 contactPosition);

    static constexpr float FlightDuration = 1.0f;
    static constexpr float GrowDuration = 0.3f;
    static constexpr float ShrinkDuration = 0.2f;
    static constexpr float FlightScale = 1.4f;
    static constexpr float PunchMagnitude = 40.0f;

private:
    engine::Ref<engine::CameraController2D> _mainCamera;
};

}  // namespace orvane
