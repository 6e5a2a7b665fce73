#pragma once
// What a graphic draws: triangles in its own space with texture coordinates
// (v = 0 at the top of the sprite, as SDL reads textures) and colours, from
// one sprite (or none, for flat colour), and on top of them a few flat
// triangles (an input field's caret). Kept by the UI module and refilled
// for every graphic, so drawing allocates nothing once warm.

#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Sprite;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiMesh {
    Sprite* sprite = nullptr;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    std::vector<UiVertex> flatVertices;
    std::vector<int> flatIndices;

    void Clear() {
        sprite = nullptr;
        vertices.clear();
        indices.clear();
        flatVertices.clear();
        flatIndices.clear();
    }
    void AddFlatQuad(const Vector2 corners[4], const Color& color) {
        const int base = static_cast<int>(flatVertices.size());
        for (int i = 0; i < 4; ++i) flatVertices.push_back({corners[i], Vector2(0.0f), color});
        for (int i : {0, 1, 2, 0, 2, 3}) flatIndices.push_back(base + i);
    }
    // Corners lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const Vector2 corners[4], const Vector2 uv[4], const Color& color) {
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uv[i], color});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    // Triangles from the first point to each pair of the following ones.
    void AddFan(const std::vector<Vector2>& points, const std::vector<Vector2>& uv, const Color& color) {
        if (points.size() < 3) return;
        const int base = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], uv[i], color});
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
    }
    // The area the triangles cover (overlaps counted twice).
    float Area() const {
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector2 a = vertices[static_cast<std::size_t>(indices[i])].position;
            const Vector2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
            const Vector2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

}  // namespace engine
