#pragma once
#include "engine/scene/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a ray cast; empty (false) when nothing was hit. The collider
// pointer is valid for the call that returned it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0.0f;
    // Of the ray's length, 0 at the origin.
    float fraction = 0.0f;

    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
