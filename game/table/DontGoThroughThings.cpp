#include "game/table/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace orvane {

DontGoThroughThings::RayQuery DontGoThroughThings::Raycast3D;

void DontGoThroughThings::ResetStatics() { Raycast3D = nullptr; }

void DontGoThroughThings::Start() {
    myRigidbody = rigidbody2D();
    myCollider = collider2D();
    engine::Rigidbody2D* body = myRigidbody.Get();
    if (body) previousPosition = body->position();
    if (const engine::Collider2D* collider = myCollider.Get()) {
        const engine::Vector3 extents = collider->bounds().extents;
        minimumExtent = std::min({extents.x, extents.y, extents.z});
    }
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
    engine::Rigidbody2D* body = myRigidbody.Get();
    if (!body) return;

    const engine::Vector2 movement = body->position() - previousPosition;
    const float sqrMovement = glm::dot(movement, movement);
    if (sqrMovement > sqrMinimumExtent && Raycast3D) {
        const float length = std::sqrt(sqrMovement);
        const engine::Vector3 origin(previousPosition, 0.0f);
        const engine::Vector3 direction(movement, 0.0f);
        if (const std::optional<RaycastHit3D> hit = Raycast3D(origin, direction, length, layerMask)) {
            // A hit without a collider leaves the step unfinished.
            if (!hit->hasCollider) return;
            // A trigger would only be told of the entry, and no behaviour here
            // listens for 3D trigger entries; a solid stops the body in front.
            if (!hit->isTrigger) {
                const engine::Vector2 stop = engine::Vector2(hit->point) - (movement / length) * partialExtent;
                body->SetPosition(stop);
            }
        }
    }
    previousPosition = body->position();
}

}  // namespace orvane
