/*
 * Hands the box to the shape builder as four corners, counter-clockwise from the lower left.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size = glm::max(size, Vector2(0, 0));
    if (size == size_) return;
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& out) const {
    const Vector2 h = size_ * 0.5f;
    const Vector2 c = offset();
    // Size (2, 1) at offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
    const std::array<Vector2, 4> corners{c + Vector2(-h.x, -h.y), c + Vector2(h.x, -h.y), c + Vector2(h.x, h.y),
                                         c + Vector2(-h.x, h.y)};
    out.AddPolygon(corners);
}

}  // namespace engine
