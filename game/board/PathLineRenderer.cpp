/*
 * Samples a smooth curve through a hierarchy of transforms and hands the points to the line
 * renderer on the same object. Start gathers the waypoints, copies their positions and evaluates
 * CurvePoint for each piece. Nothing is recomputed afterwards, so waypoints that move later leave
 * the line as it was.
 */
#include "game/board/PathLineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

constexpr int kPointsPerPiece = 11;

// Nearest hundredth, halves to even (the default rounding mode).
float RoundToHundredths(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }

// Gives b at t = 0 and c at t = 1; a and d only shape the bend. With 0, 0, 10, 10 and t = 0.5 the
// result is 5.
float Blend(float a, float b, float c, float d, float t) {
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
                   (3.0f * b - a - 3.0f * c + d) * t * t * t);
}

void CollectActive(engine::Transform* node, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : node->children()) {
        // Skipping an inactive child also skips everything below it.
        if (!child->gameObject()->activeInHierarchy()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}

}  // namespace

PathLineRenderer::PathLineRenderer() { callbackFlags_ = 0; }

engine::Vector3 PathLineRenderer::CurvePoint(const engine::Vector3& a, const engine::Vector3& b,
                                             const engine::Vector3& c, const engine::Vector3& d, float t) {
    return {RoundToHundredths(Blend(a.x, b.x, c.x, d.x, t)), RoundToHundredths(Blend(a.y, b.y, c.y, d.y, t)), 0.0f};
}

void PathLineRenderer::Start() {
    _allChildren.clear();
    _allChildren.emplace_back(transform());
    CollectActive(transform(), _allChildren);
    _lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;

    const int n = static_cast<int>(_allChildren.size());
    // Replaces the first entry rather than adding one, so the count stays the same: object, B, C
    // becomes C, B, C.
    if (IsCircular) _allChildren.front() = _allChildren.back();
    std::vector<engine::Vector3> waypoints;
    waypoints.reserve(static_cast<std::size_t>(n));
    for (const engine::Ref<engine::Transform>& entry : _allChildren) waypoints.push_back(entry->position());
    // Clamping repeats the end waypoints as missing neighbours. The last piece thus has b, c and d
    // equal: coming from 0 to 10, it runs out to about 10.7 and returns to 10.
    const auto at = [&](int i) { return waypoints[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };

    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(n * kPointsPerPiece));
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        float t = 0.0f;
        // Both ends of a piece are sampled, so neighbouring pieces share a repeated point; three
        // waypoints give 33 points.
        for (int k = 0; k < kPointsPerPiece; ++k) {
            points.push_back(CurvePoint(a, b, c, d, t));
            t += 0.1f;
        }
    }
    line->SetPositions(points);
}

}  // namespace orvane
