/*
 * Turns the markers into a smoothed line. DrawLine reads the marker positions, rebuilds the
 * samples and collider points only if something changed, and returns a reference to the member
 * vector, which the next rebuild overwrites. The drawn line gets the curve samples, while the
 * collider gets the bare markers.
 */
#include "game/table/CurvedLineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/table/Point.h"

namespace orvane {

namespace {

// Uniform Catmull-Rom through the points at parameters 0 … n-1, ends clamped.
engine::Vector3 CurveAt(const std::vector<engine::Vector3>& p, int segment, float t) {
    const int last = static_cast<int>(p.size()) - 1;
    auto at = [&](int i) { return p[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    // Clamping repeats an end point as its own missing neighbour, so the outer segments need no
    // special case. The formula gives b at t 0 and c at t 1, so the curve meets every marker.
    const engine::Vector3 a = at(segment - 1), b = at(segment), c = at(segment + 1), d = at(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

CurvedLineRenderer::CurvedLineRenderer() { callbackFlags_ = 0; }

void CurvedLineRenderer::Awake() {
    VantorBehaviour2D::Awake();
    if (!LinePathRenderer) LinePathRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

const std::vector<engine::Vector2>& CurvedLineRenderer::DrawLine() {
    GetPoints();
    SetPointsToLine();
    return colliderPoints;
}

void CurvedLineRenderer::GetPoints() {
    const std::vector<Point*> found = gameObject()->GetComponentsInChildren<Point>();
    linePoints.assign(found.begin(), found.end());
    linePositions.clear();
    for (const Point* point : found) linePositions.push_back(point->transform()->position());
}

void CurvedLineRenderer::SetPointsToLine() {
    // Equal lengths keep the indexed comparison below in range.
    if (linePositionsOld.size() != linePositions.size())
        linePositionsOld.assign(linePositions.size(), engine::Vector3(0.0f));
    bool moved = false;
    for (std::size_t i = 0; i < linePositions.size() && !moved; ++i) {
        const engine::Vector3 d = linePositions[i] - linePositionsOld[i];
        // Compares squared length: a marker counts as moved from 0.00001 units on.
        moved = glm::dot(d, d) >= 1e-10f;
    }
    if (!moved && lineWidth == widthOld) return;

    _drawn.clear();
    colliderPoints.clear();
    const float step = std::max(lineSegmentSize, 1e-4f);
    for (std::size_t i = 0; i < linePositions.size(); ++i) {
        _drawn.push_back(linePositions[i]);
        colliderPoints.emplace_back(linePositions[i].x, linePositions[i].y);
        if (i + 1 >= linePositions.size()) continue;
        const float ratio = glm::distance(linePositions[i], linePositions[i + 1]) / step;
        // Markers 1 apart with a step of 0.25 give m = 4, hence samples at t 0.25, 0.5 and 0.75.
        // The cap bounds the samples per segment; below m = 2 the segment stays straight.
        const int m = static_cast<int>(std::min(ratio, 10000.0f));
        for (int k = 1; m >= 2 && k < m; ++k)
            _drawn.push_back(CurveAt(linePositions, static_cast<int>(i), static_cast<float>(k) / static_cast<float>(m)));
    }
    if (engine::LineRenderer* line = LinePathRenderer.Get()) {
        line->SetPositionCount(static_cast<int>(_drawn.size()));
        line->SetPositions(_drawn);
        line->SetWidth(lineWidth, lineWidth);
    }
    widthOld = lineWidth;
    // The change check compares marker with marker: keeping the smoothed
    // samples here would never match in length and redraw every time.
    linePositionsOld = linePositions;
}

}  // namespace orvane
