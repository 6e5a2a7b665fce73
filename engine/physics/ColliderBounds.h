#pragma once
#include "engine/scene/Math.h"

namespace engine {

// The world-space box around a collider. Flat in z: a 2D collider has no depth.
struct ColliderBounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace engine
