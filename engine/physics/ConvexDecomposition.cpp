/*
 * Turns an outline into convex, counter-clockwise pieces. The points are cleaned and put in
 * counter-clockwise order first, as the later steps read a positive turn as convex. An outline
 * that is already convex and small enough goes out whole; otherwise it is cut into triangles,
 * which are joined in pairs while the result stays convex and within the vertex limit. Until the
 * end, pieces are lists of indices into one shared point array, so shared edges are found by
 * comparing indices, not positions.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Turn(Vector2 a, Vector2 b, Vector2 c) { return Cross(b - a, c - b); }

// Shoelace sum, positive for counter-clockwise points: (0,0), (2,0), (2,1) gives (0 + 2 + 0) / 2 =
// 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
    return area * 0.5f;
}

// Drops welded neighbours and points that make no turn, until none is left.
void Clean(std::vector<Vector2>& p, float weld) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2 a = p[(i + p.size() - 1) % p.size()];
            const Vector2 b = p[i];
            const Vector2 c = p[(i + 1) % p.size()];
            const float ab = glm::length(b - a);
            const float bc = glm::length(c - b);
            const bool welded = ab < weld;
            // The turn equals ab * bc * sin(angle), so scaling the bound by both lengths makes
            // this a test of the angle, whatever the polygon's size. An exact duplicate gives 0 <=
            // 0 and is dropped even with a weld distance of 0.
            const bool straight = std::fabs(Turn(a, b, c)) <= 1e-6f * ab * bc;
            if (!welded && !straight) continue;
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            // Stay at this index, which now holds the next point; at 0 the unsigned value wraps
            // and ++i brings it back to 0.
            --i;
        }
    }
}

// Needs a, b, c in counter-clockwise order. Border points count as inside, so a vertex lying on
// the cut of a would-be ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f && Turn(c, a, p) >= 0.0f;
}

bool IsConvex(const std::vector<int>& poly, const std::vector<Vector2>& v) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Turn(v[poly[i]], v[poly[(i + 1) % n]], v[poly[(i + 2) % n]]) < -1e-7f) return false;
    return true;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& v) {
    std::vector<std::vector<int>> triangles;
    std::vector<int> ring(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()];
            const int ib = ring[i];
            const int ic = ring[(i + 1) % ring.size()];
            // Is this corner convex, with no other point inside its triangle?
            if (Turn(v[ia], v[ib], v[ic]) <= 0.0f) continue;
            bool empty = true;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (v[other] == v[ia] || v[other] == v[ib] || v[other] == v[ic]) continue;
                if (InTriangle(v[other], v[ia], v[ib], v[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No ear: the outline crosses itself. Keep what was cut so far.
        if (!clipped) return triangles;
    }
    // Reading three entries relies on the caller passing at least three points. A last triangle
    // that is flat or turned clockwise is left out.
    if (Turn(v[ring[0]], v[ring[1]], v[ring[2]]) > 0.0f) triangles.push_back(ring);
    return triangles;
}

// Joins two pieces along their shared edge when the result stays convex and
// small enough.
bool TryMerge(const std::vector<int>& a, const std::vector<int>& b, const std::vector<Vector2>& v,
              std::size_t maxVertices, std::vector<int>& merged) {
    // The two shared vertices are counted twice: two triangles give 3 + 3 - 2 = 4.
    if (a.size() + b.size() - 2 > maxVertices) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int u = a[i];
        const int w = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so an edge going u to w in one goes w to u in the
            // other.
            if (b[j] != w || b[(j + 1) % b.size()] != u) continue;
            merged.clear();
            // a from w round to u, then b's points between u and w.
            for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            return IsConvex(merged, v);
        }
    }
    return false;
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> points, int maxVertices,
                                                  float weldDistance) {
    std::vector<std::vector<Vector2>> pieces;
    std::vector<Vector2> v(points.begin(), points.end());
    Clean(v, weldDistance);
    if (v.size() < 3) return pieces;
    const float area = SignedArea(v);
    if (std::fabs(area) < 1e-6f) return pieces;
    if (area < 0.0f) std::reverse(v.begin(), v.end());

    const std::size_t limit = static_cast<std::size_t>(std::max(maxVertices, 3));
    std::vector<int> whole(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) whole[i] = static_cast<int>(i);

    std::vector<std::vector<int>> polys;
    if (whole.size() <= limit && IsConvex(whole, v)) {
        polys.push_back(std::move(whole));
    } else {
        // The L-shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) gives four triangles, which the
        // joins below turn into two four-point pieces if limit is at least 4.
        polys = Triangulate(v);
        // Greedy merging of neighbours keeps the piece count (and the inner
        // edges a ball could catch on) low.
        std::vector<int> merged;
        bool joined = true;
        while (joined) {
            joined = false;
            for (std::size_t i = 0; i < polys.size() && !joined; ++i)
                for (std::size_t j = i + 1; j < polys.size() && !joined; ++j)
                    if (TryMerge(polys[i], polys[j], v, limit, merged)) {
                        // Erasing j, which is above i, leaves polys[i] in place. Each join removes
                        // one piece, so the outer loop must end.
                        polys[i] = merged;
                        polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                    }
        }
    }

    for (const auto& poly : polys) {
        std::vector<Vector2> piece;
        piece.reserve(poly.size());
        for (int index : poly) piece.push_back(v[static_cast<std::size_t>(index)]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace engine
