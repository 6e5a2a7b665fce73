#pragma once
// A guard against a fast body passing through thin colliders: when the body
// moved further than its smallest extent in one physics step, a ray along the
// step finds what it went through and puts the body back in front of it.
//
// The ray query is a 3D one, which does not see the board's 2D colliders;
// only objects that carry a 3D collider stop the body. This engine has no 3D
// colliders of its own, so the query comes through Raycast3D, which meets
// nothing while it is empty.

#include <functional>
#include <optional>

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace orvane {

class DontGoThroughThings : public VantorBehaviour2D {
public:
    // What a 3D ray met.
    struct RaycastHit3D {
        bool hasCollider = false;
        bool isTrigger = false;
        engine::Vector3 point{0.0f};
    };
    using RayQuery = std::function<std::optional<RaycastHit3D>(engine::Vector3 origin, engine::Vector3 direction,
                                                               float distance, int layerMask)>;
    static RayQuery Raycast3D;
    static void ResetStatics();

    // Nothing reads it.
    bool sendTriggerMessage = false;
    int layerMask = -1;
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    engine::Vector2 previousPosition{0.0f};

    void Start() override;
    void FixedUpdate() override;

protected:
    engine::Ref<engine::Rigidbody2D> myRigidbody;
    engine::Ref<engine::Collider2D> myCollider;
};

}  // namespace orvane
