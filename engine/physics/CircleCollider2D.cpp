/*
 * Clamps the radius to zero or more and marks the shape dirty only when the clamped value differs.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& out) const { out.AddCircle(offset(), radius_); }

}  // namespace engine
