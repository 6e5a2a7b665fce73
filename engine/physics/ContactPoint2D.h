#pragma once
#include "engine/scene/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point of a contact, as seen by the object the contact is reported to.
// The pointers are valid for the callback that hands the point out.
struct ContactPoint2D {
    Vector2 point{0, 0};
    // Points from the other object towards the receiver.
    Vector2 normal{0, 0};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    // The other body's velocity minus the receiver's, before the solver ran.
    Vector2 relativeVelocity{0, 0};
    Collider2D* collider = nullptr;       // the other (incoming) collider
    Collider2D* otherCollider = nullptr;  // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
};

}  // namespace engine
