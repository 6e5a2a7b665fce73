#pragma once
// Draws a smooth line through the point markers (Point) on its object and
// children, and hands back those points for an edge collider. The line is
// only rebuilt when a point or the width has changed.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class LineRenderer;
}

namespace orvane {

class Point;

class CurvedLineRenderer : public VantorBehaviour2D {
public:
    float lineSegmentSize = 0.15f;
    float lineWidth = 0.1f;
    bool showGizmos = true;
    float gizmoSize = 0.1f;
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
    engine::Ref<engine::LineRenderer> LinePathRenderer;

    std::vector<engine::Ref<Point>> linePoints;
    std::vector<engine::Vector3> linePositions;
    std::vector<engine::Vector3> linePositionsOld;
    std::vector<engine::Vector2> colliderPoints;
    float widthOld = 0.0f;

    // GetPoints, SetPointsToLine, then the collider points.
    const std::vector<engine::Vector2>& DrawLine();
    void GetPoints();
    void SetPointsToLine();

    CurvedLineRenderer();
    void Awake() override;

private:
    std::vector<engine::Vector3> _drawn;
};

}  // namespace orvane
