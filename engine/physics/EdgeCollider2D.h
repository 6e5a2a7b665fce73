#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through its points, solid from both sides. The points may be
// replaced at run time; the line is rebuilt before the next step.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

    // Thickness added on each side of the line.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& out) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
