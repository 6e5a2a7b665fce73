#pragma once
// A line laid once, on its first frame, as a smooth curve through its
// waypoints: the object itself, then its active descendants depth first.
// Each waypoint starts a curve piece of eleven points; a circular path
// begins at its last waypoint instead of at the object.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class PathLineRenderer : public VantorBehaviour2D {
public:
    PathLineRenderer();

    bool IsCircular = false;

    // The point at t on the uniform Catmull-Rom piece from b to c, in x and
    // y, each rounded to two decimals (halves to even), z 0.
    static engine::Vector3 CurvePoint(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                      const engine::Vector3& d, float t);

    void Start() override;

private:
    std::vector<engine::Ref<engine::Transform>> _allChildren;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace orvane
