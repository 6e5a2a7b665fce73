/*
 * Stores a box as centre and half size, and goes through its min and max corners to grow it or
 * test a point. Both tests count touching edges as inside.
 */
#pragma once
// An axis-aligned box in world units (renderer bounds, culling).

#include <algorithm>

#include "engine/scene/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // A default box is the point at the origin, not an empty box, so start from a point that
    // belongs to the result. Growing a point box at 0 to reach 4 gives centre 2 and extents 2.
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    // `amount` is added to the full size: 2 moves each side out by 1.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // In x and y only (what a 2D view needs).
    bool Intersects2D(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

}  // namespace engine
