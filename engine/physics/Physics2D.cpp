/*
 * Forwards static calls to the physics world of the current runtime, fetched afresh in each call.
 * Without a runtime, setters do nothing, getters answer with defaults and queries find nothing.
 * Circle and box queries first build a Box2D shape already placed in world coordinates, so it is
 * passed with an identity transform. The single-result overlap calls collect into a vector kept by
 * the world and return its first entry, while the All versions fill a vector of their own for the
 * caller.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// PhysicsWorld::Current makes the world if the runtime has none, so even a getter can create it;
// null means there is no runtime.
detail::PhysicsWorldImpl* World() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? &world->impl() : nullptr;
}

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

b2PolygonShape Box(Vector2 center, Vector2 size, float angle) {
    b2PolygonShape shape;
    // Half extents, as SetAsBox expects: a size of (2, -1) gives 1 and 0.5. The floor of
    // b2_linearSlop keeps a zero size from collapsing the polygon to a line or a point.
    const float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
    const float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
    shape.SetAsBox(hx, hy, b2Vec2(center.x, center.y), angle * Mathf::Deg2Rad);
    return shape;
}

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

b2CircleShape Circle(Vector2 center, float radius) {
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    // A negative radius becomes 0, which leaves a query for a single point.
    shape.m_radius = std::max(radius, 0.0f);
    return shape;
}

}  // namespace

Vector2 Physics2D::gravity() {
    auto* w = World();
    return w ? w->gravity() : Vector2(0.0f, -9.81f);
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (auto* w = World()) w->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (auto* w = World()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* w = World();
    // Without a world the answer is false, in line with the AllLayers mask given below.
    return w && !w->LayersCollide(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    auto* w = World();
    return w ? w->LayerMaskOf(layer) : AllLayers;
}

bool Physics2D::queriesHitTriggers() {
    auto* w = World();
    // Without a world this reports true, the documented default.
    return !w || w->queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (auto* w = World()) w->queriesHitTriggers = hit;
}

bool Physics2D::queriesStartInColliders() {
    auto* w = World();
    return !w || w->queriesStartInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool hit) {
    if (auto* w = World()) w->queriesStartInColliders = hit;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto* w = World();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto* w = World()) w->RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto* w = World();
    if (!w) return nullptr;
    // queryResults is shared by the single-result queries, so the pointer is taken out before
    // another one uses the vector.
    w->OverlapPoint(point, layerMask, w->queryResults);
    return First(w->queryResults);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    if (auto* w = World()) w->OverlapPoint(point, layerMask, found);
    return found;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto* w = World();
    if (!w) return nullptr;
    w->Overlap(Circle(center, radius), Identity(), layerMask, w->queryResults);
    return First(w->queryResults);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    if (auto* w = World()) w->Overlap(Circle(center, radius), Identity(), layerMask, found);
    return found;
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    auto* w = World();
    if (!w) return nullptr;
    w->Overlap(Box(center, size, angle), Identity(), layerMask, w->queryResults);
    return First(w->queryResults);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> found;
    if (auto* w = World()) w->Overlap(Box(center, size, angle), Identity(), layerMask, found);
    return found;
}

}  // namespace engine
