/*
 * Keeps the outlines of a polygon collider and turns them into shapes on request. Edits change the
 * stored paths and mark the shape dirty; BuildShapes later hands each usable path, shifted by the
 * offset, to the builder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/physics/ShapeBuilder.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
// Shared by the getters, so that they can return a reference even when there is no path to refer
// to.
const std::vector<Vector2> kNoPath;
}

PolygonCollider2D::PolygonCollider2D() {
    // A unit square until content gives the real outline.
    paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

const std::vector<Vector2>& PolygonCollider2D::points() const { return paths_.empty() ? kNoPath : paths_.front(); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) count = 0;
    paths_.resize(static_cast<std::size_t>(count));
    MarkShapeDirty();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return kNoPath;
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D::SetPath: negative path index " + std::to_string(index));
        return;
    }
    // Setting index 3 while one path exists grows the list to 4 and leaves paths 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& out) const {
    std::vector<Vector2> moved;
    for (const auto& path : paths_) {
        // Empty fillers and paths of one or two points enclose no area.
        if (path.size() < 3) continue;
        moved.assign(path.begin(), path.end());
        for (Vector2& p : moved) p += offset();
        out.AddPolygon(moved);
    }
}

}  // namespace engine
