#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed paths; each may be concave (it is split into convex
// pieces). Paths must not cross themselves.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // Empty for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
