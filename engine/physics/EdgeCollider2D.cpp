/*
 * Holds an open line of points and hands it to the shape builder, marking the shape dirty after a
 * change of points or radius.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilder.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& out) const {
    if (points_.size() < 2) return;
    // Moves a copy, so the stored points stay free of the offset and a rebuild does not add it
    // twice.
    std::vector<Vector2> moved(points_);
    for (Vector2& p : moved) p += offset();
    out.AddEdges(moved, edgeRadius_);
}

}  // namespace engine
