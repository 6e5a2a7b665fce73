/*
 * Turns lists of 2D points into board pieces whose colliders and neon lines come from the same
 * coordinates, so what the ball hits matches what is drawn. The small makers for objects, lines,
 * sprites and glows sit underneath, and the wall, post and slingshot builders combine them with a
 * layer and a surface material. Point lists are local to the piece, which for walls and slingshots
 * sits at its parent's origin. Styles are plain values passed down, and the file keeps no changing
 * state between calls.
 */
#include "content/boards/NeonPieces.h"

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// Surfaces by the names the ball's effects tell apart.
const engine::PhysicsMaterial2D kWallMaterial{"Wall", 0.15f, 0.3f};
const engine::PhysicsMaterial2D kPostMaterial{"Metal", 0.1f, 0.45f};
const engine::PhysicsMaterial2D kSlingshotMaterial{"Rubber", 0.1f, 0.75f};

// Keeps the order and count of the points, so a drawn line follows its collider point for point; z
// is 0, in the owner's plane.
std::vector<Vector3> ToLinePoints(const std::vector<Vector2>& points) {
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (const Vector2& p : points) out.emplace_back(p.x, p.y, 0.0f);
    return out;
}

// The points moved `inset` towards their centre.
std::vector<Vector2> Inset(const std::vector<Vector2>& points, float inset) {
    // The centre is the plain average of the corners, not the centre of area. An empty list comes
    // back empty, because the loop below never runs.
    Vector2 centre(0.0f);
    for (const Vector2& p : points) centre += p;
    centre /= static_cast<float>(points.size());
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector2& p : points) {
        const Vector2 towards = centre - p;
        const float length = glm::length(towards);
        // Each corner moves by a distance, not by a proportion: with an inset of 0.32, a corner
        // 2.0 from the centre ends 1.68 from it. A corner no further away than the inset lands on
        // the centre, which prevents overshooting and a division by a zero length.
        out.push_back(length > inset ? p + towards / length * inset : centre);
    }
    return out;
}

}  // namespace

// The two numbers are the core width, then the glow width. Each call returns a fresh value, so a
// caller can adjust its copy without affecting other pieces.
NeonStyle WallNeon() { return {Color::FromHex(0x35e8ff), Color::FromHex(0x1f7dff).WithAlpha(0.45f), 0.15f, 0.7f}; }
NeonStyle LaneNeon() { return {Color::FromHex(0xffb62e), Color::FromHex(0xff7a1f).WithAlpha(0.4f), 0.12f, 0.5f}; }
NeonStyle OrbitNeon() { return {Color::FromHex(0xb58cff), Color::FromHex(0x8a5cff).WithAlpha(0.45f), 0.13f, 0.6f}; }
NeonStyle SlingshotNeon() { return {Color::FromHex(0xff3fd2), Color::FromHex(0xff3f9a).WithAlpha(0.45f), 0.14f, 0.6f}; }

GameObject* MakeObject(const std::string& name, engine::Transform* parent, Vector3 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object;
}

// Both lines are children of the owner, and only the core's renderer is returned; a caller that
// recolours it leaves the glow as it was.
engine::LineRenderer* AddNeonLine(GameObject* owner, const std::vector<Vector2>& points, const NeonStyle& style,
                                  bool loop, std::string_view sortingLayer, int order) {
    // The glow first, so the core is drawn over it.
    auto* glow = MakeObject("Glow", owner->transform())->AddComponent<engine::LineRenderer>();
    // Local space makes the line follow the owner when it is moved or scaled.
    glow->useWorldSpace = false;
    glow->loop = loop;
    glow->SetPositions(ToLinePoints(points));
    glow->SetWidth(style.glowWidth, style.glowWidth);
    glow->SetColors(style.glow, style.glow);
    glow->SetSharedMaterial(engine::Material::DefaultAdditive());
    glow->SetSortingLayerName(sortingLayer);
    glow->SetSortingOrder(order);

    auto* core = MakeObject("Core", owner->transform())->AddComponent<engine::LineRenderer>();
    core->useWorldSpace = false;
    core->loop = loop;
    core->SetPositions(ToLinePoints(points));
    core->SetWidth(style.width, style.width);
    // The line starts 35% of the way from white to the core colour and reaches the full colour at
    // its last point.
    core->SetColors(Color::Lerp(Color::White(), style.core, 0.35f), style.core);
    core->SetSortingLayerName(sortingLayer);
    core->SetSortingOrder(order + 1);
    return core;
}

engine::SpriteRenderer* AddSprite(GameObject* owner, std::string_view sprite, const Color& color,
                                  std::string_view sortingLayer, int order, float scale) {
    auto* renderer = owner->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(order);
    // The scale lands on the owner itself, so it also affects the owner's children and colliders.
    // A scale of 1 leaves an earlier scale untouched.
    if (scale != 1.0f) owner->transform()->SetLocalScale({scale, scale, 1.0f});
    return renderer;
}

engine::SpriteRenderer* AddGlow(GameObject* owner, const Color& color, float size, std::string_view sortingLayer,
                                int order, std::string_view sprite, const std::string& name) {
    // A separate child lets the glow have its own size without scaling the owner.
    GameObject* glow = MakeObject(name, owner->transform());
    auto* renderer = AddSprite(glow, sprite, color, sortingLayer, order, size);
    renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    return renderer;
}

GameObject* NeonWall(const std::string& name, engine::Transform* parent, const std::vector<Vector2>& points,
                     const NeonStyle& style) {
    GameObject* wall = MakeObject(name, parent);
    wall->SetLayer(GlobalDeclarations::Layers::Terrain);
    wall->SetTag(std::string(GlobalDeclarations::Tags::Boundary));
    auto* edge = wall->AddComponent<engine::EdgeCollider2D>();
    // The edge stays open like the line drawn below; a closed wall needs its first point repeated
    // at the end.
    edge->SetPoints(points);
    edge->SetSharedMaterial(kWallMaterial);
    AddNeonLine(wall, points, style);
    return wall;
}

GameObject* NeonPost(const std::string& name, engine::Transform* parent, Point centre, float radius,
                     const NeonStyle& style) {
    GameObject* post = MakeObject(name, parent, ToVector3(centre));
    post->SetLayer(GlobalDeclarations::Layers::Terrain);
    auto* circle = post->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(kPostMaterial);
    // The ring has its own object because its sprite scale would otherwise enlarge the post's
    // collider too.
    GameObject* ring = MakeObject("Ring", post->transform());
    AddSprite(ring, "Ring", style.core, kElements, 2, radius * 2.4f);
    AddGlow(post, style.glow, radius * 6.0f, kElements, 0);
    return post;
}

GameObject* NeonSlingshot(const std::string& name, engine::Transform* parent, const std::vector<Vector2>& corners,
                          const std::vector<Vector2>& face, const NeonStyle& style) {
    GameObject* slingshot = MakeObject(name, parent);
    slingshot->SetLayer(GlobalDeclarations::Layers::Terrain);
    auto* body = slingshot->AddComponent<engine::PolygonCollider2D>();
    body->SetPoints(corners);
    body->SetSharedMaterial(kWallMaterial);
    // The kicking face is a livelier surface laid over the triangle's long side.
    GameObject* kicker = MakeObject("Face", slingshot->transform());
    kicker->SetLayer(GlobalDeclarations::Layers::Terrain);
    auto* faceEdge = kicker->AddComponent<engine::EdgeCollider2D>();
    faceEdge->SetPoints(face);
    faceEdge->SetSharedMaterial(kSlingshotMaterial);
    // The radius makes the face stand slightly proud of the triangle's side, so the ball meets the
    // rubber before the wall material beneath.
    faceEdge->SetEdgeRadius(0.04f);

    AddNeonLine(slingshot, corners, style, true);
    // A fainter, thinner copy for decoration: a core width of 0.14 becomes 0.084, while the glow
    // width is kept. It gets no collider.
    NeonStyle inner = style;
    inner.core = style.core.WithAlpha(0.55f);
    inner.glow = style.glow.WithAlpha(0.2f);
    inner.width = style.width * 0.6f;
    AddNeonLine(MakeObject("Inner", slingshot->transform()), Inset(corners, 0.32f), inner, true);
    AddNeonLine(kicker, face, {Color::White(), style.glow, style.width * 1.2f, style.glowWidth * 1.3f});
    return slingshot;
}

std::vector<Vector2> ArcPoints(const Arc& arc) {
    std::vector<Vector2> out;
    // At least one segment avoids dividing by zero below, so a count of zero or less still gives
    // the arc's two end points.
    const int segments = arc.segments > 0 ? arc.segments : 1;
    out.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // Both ends are included, and a start angle above the end angle runs clockwise. From 180
        // to 0 degrees in 20 segments with radii 3.8 and 1.3 around (0, -0.7), the 21 points run
        // from (-3.8, -0.7) over (0, 0.6) to (3.8, -0.7).
        const float degrees = arc.fromDegrees + (arc.toDegrees - arc.fromDegrees) * t;
        const float radians = degrees * engine::Mathf::Deg2Rad;
        out.emplace_back(arc.centre.x + arc.radii.x * std::cos(radians), arc.centre.y + arc.radii.y * std::sin(radians));
    }
    return out;
}

}  // namespace content::board
