#pragma once
#include <span>

#include "engine/scene/Math.h"

namespace engine {

// Where a collider describes its shapes, in the collider object's local space
// (offset included). The physics world maps them into its body and makes the
// fixtures, so collider classes never see the physics library.
class ShapeBuilder {
public:
    virtual ~ShapeBuilder() = default;
    virtual void AddCircle(Vector2 center, float radius) = 0;
    // Any simple polygon, convex or not, in either winding.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
    // An open line through the points, solid from both sides, `radius` thick
    // on each side (0 for a thin line).
    virtual void AddEdges(std::span<const Vector2> points, float radius) = 0;
};

}  // namespace engine
