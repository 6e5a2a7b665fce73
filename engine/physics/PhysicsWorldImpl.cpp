/*
 * Keeps a Box2D world in line with the scene's colliders, rigidbodies, hinges and area effectors,
 * and answers point, shape and ray queries against it. Components are tracked through records, and
 * changes mostly just mark a record dirty; fixtures and joints are made later, when Sync or Step
 * resolves them. Step carries scene transforms into the bodies, runs the solver in sub-steps,
 * writes the resulting poses back and then handles contact events. Queries call Sync first, which
 * does the same catching up without advancing time. Transform versions and synced angles held in
 * the records tell a move made by the scene from one that physics wrote itself, so they must be
 * updated whenever either side is written.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine::detail {

namespace {

// Used for both distance and radians: a transform change smaller than this is recorded as seen but
// does not move the body.
constexpr float kPoseEpsilon = 1e-5f;
// Box2D moves a body at most 2 units in a step; a kinematic move further than
// that, or by more than a quarter turn, is a teleport rather than a sweep.
constexpr float kMaxSweepDistance = 2.0f;
constexpr float kMaxSweepAngle = 0.5f * b2_pi;
// Serves both as the weld distance given to DecomposeConvex and as the shortest line segment that
// AddEdges turns into a fixture.
constexpr float kWeldDistance = 2.0f * b2_linearSlop;
constexpr float kMinPieceArea = 1e-5f;
// Where rays with no end stop.
constexpr float kMaxRayDistance = 1000.0f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Into (-pi, pi].
float WrapAngle(float a) { return std::remainder(a, 2.0f * b2_pi); }

// The angle is the direction of the object's x axis projected onto the xy plane. A quarter turn
// about z sends the axis to (0, 1), which gives pi/2; any tilt about the other axes is lost here,
// which is why angles are written back as differences and not as whole rotations.
Pose2D PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    const Vector3 right = t.rotation() * Vector3(1, 0, 0);
    return {b2Vec2(p.x, p.y), std::atan2(right.y, right.x)};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached when the value matches none of the enumerators, for example after a cast from a bad
    // integer.
    return b2_dynamicBody;
}

// Shoelace sum, so the sign follows the winding: the unit square gives 1 counterclockwise and -1
// clockwise. An empty list gives 0.
float PolygonArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area * 0.5f;
}

// Lets a lambda serve as a Box2D query callback. Returning true carries on with the search, false
// ends it.
template <class F>
class QueryAdapter final : public b2QueryCallback {
public:
    explicit QueryAdapter(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

// The same for ray casts. Box2D reads the returned float: -1 skips the fixture, 0 stops, the hit's
// own fraction shortens the ray to that point, and 1 goes on with the ray unchanged.
template <class F>
class RayAdapter final : public b2RayCastCallback {
public:
    explicit RayAdapter(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return f_(fixture, point, normal, fraction);
    }

private:
    F f_;
};

}  // namespace

// Compared with a tolerance, because the mapping is recomputed from world transforms and picks up
// rounding noise when body and collider move together. An exact test would rebuild fixtures on
// such moves.
bool ShapeMapping::SameAs(const ShapeMapping& o) const {
    auto near = [](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= 1e-5f && std::fabs(a.y - b.y) <= 1e-5f; };
    return near(origin, o.origin) && near(axisX, o.axisX) && near(axisY, o.axisY);
}

// ---- Fixtures ---------------------------------------------------------------

// Turns a collider's local shapes into fixtures on its body.
class FixtureBuilder final : public ShapeBuilder {
public:
    // Shapes are added to record.body using record.mapping, so both must be set before the builder
    // is used; Resolve does that ahead of BuildFixtures.
    FixtureBuilder(ColliderRecord& record) : record_(record), collider_(*record.collider) {}

    void AddCircle(Vector2 center, float radius) override {
        // A circle cannot become an ellipse, so the longer mapped axis decides: with axis lengths
        // 2 and 0.5, a radius of 1 becomes 2.
        const float r = radius * Scale();
        // Written as a negated comparison so that a NaN radius is dropped along with the tiny
        // ones.
        if (!(r >= b2_linearSlop)) return;
        b2CircleShape shape;
        shape.m_p = ToB2(record_.mapping.Map(center));
        shape.m_radius = r;
        Add(shape);
    }

    // Points are mapped before the outline is split, so the weld distance and the area limit apply
    // to the shape at its final size. One outline can end up as several fixtures, or as none when
    // the pieces are all too thin.
    void AddPolygon(std::span<const Vector2> points) override {
        std::vector<Vector2> mapped;
        mapped.reserve(points.size());
        for (Vector2 p : points) mapped.push_back(record_.mapping.Map(p));
        for (const auto& piece : DecomposeConvex(mapped, b2_maxPolygonVertices, kWeldDistance)) {
            // Slivers would make Box2D fall back to a default box.
            if (std::fabs(PolygonArea(piece)) < kMinPieceArea) continue;
            // The fixed array relies on DecomposeConvex keeping to the vertex limit passed to it
            // above.
            b2Vec2 vertices[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < piece.size(); ++i) vertices[i] = ToB2(piece[i]);
            b2PolygonShape shape;
            shape.Set(vertices, static_cast<int32>(piece.size()));
            Add(shape);
        }
    }

    // Makes an open line: three points give two edges, and a closed outline has to repeat its
    // first point. Fewer than two points give nothing, and writing the test as i + 1 < size avoids
    // an unsigned wrap on an empty list.
    void AddEdges(std::span<const Vector2> points, float radius) override {
        // Box2D's usual polygon skin plus the scaled radius. Bounds takes off just the polygon
        // skin again, so a line's own radius stays part of its reported size.
        const float skin = b2_polygonRadius + radius * Scale();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const b2Vec2 a = ToB2(record_.mapping.Map(points[i]));
            const b2Vec2 b = ToB2(record_.mapping.Map(points[i + 1]));
            if (b2Distance(a, b) < kWeldDistance) continue;
            b2EdgeShape shape;
            shape.SetTwoSided(a, b);
            shape.m_radius = skin;
            Add(shape);
        }
    }

private:
    // Radii have a single value, so under uneven scale the larger axis is used for circles and
    // line thickness alike.
    float Scale() const { return std::max(glm::length(record_.mapping.axisX), glm::length(record_.mapping.axisY)); }

    // Box2D clones the shape, so passing a local one is fine. The density of 1 just gives the
    // shapes mass in proportion to their area; ApplyMass rescales the total afterwards.
    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.friction = collider_.friction();
        def.restitution = collider_.bounciness();
        def.isSensor = collider_.isTrigger();
        // The fixture keeps a raw pointer to the record, so a record's fixtures must be destroyed
        // before the record is freed. RemoveCollider does this through Detach.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&record_);
        record_.fixtures.push_back(record_.body->body->CreateFixture(&def));
    }

    ColliderRecord& record_;
    const Collider2D& collider_;
};

// ---- Life -------------------------------------------------------------------

PhysicsWorldImpl::PhysicsWorldImpl(Runtime& runtime) : runtime_(runtime) {
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    world_->SetContactFilter(this);
    world_->SetContactListener(this);
    world_->SetDestructionListener(this);
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
    // With automatic clearing on, forces would vanish after the first sub-step. Step clears them
    // itself once the last sub-step is done.
    world_->SetAutoClearForces(false);
    // One bit per layer, all set: until told otherwise, each layer collides with each other layer
    // and with itself.
    layerMasks_.fill(0xFFFFFFFFu);
    b2BodyDef groundDef;
    // A default definition makes a static body at the origin. Hinges without a connected body are
    // tied to it, so their connected anchor is in world space.
    ground_ = world_->CreateBody(&groundDef);
    if (const auto* matrix = runtime_.registry().Find<CollisionMatrix>(CollisionMatrix::kAssetName))
        ApplyCollisionMatrix(*matrix);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Components outliving the world (they should not) must not call back.
    for (ColliderRecord* rec : colliders_) {
        // With both pointers cleared, the component no longer refers to the record that is freed
        // next.
        rec->collider->record_ = nullptr;
        rec->collider->world_ = nullptr;
        delete rec;
    }
    for (BodyRecord* rec : bodies_) {
        // Static holders, made for colliders with no rigidbody above them, have no component to
        // clear.
        if (rec->rigidbody) {
            rec->rigidbody->record_ = nullptr;
            rec->rigidbody->world_ = nullptr;
        }
        delete rec;
    }
    for (JointRecord* rec : joints_) {
        rec->hinge->record_ = nullptr;
        rec->hinge->world_ = nullptr;
        delete rec;
    }
    for (AreaEffector2D* e : effectors_) e->world_ = nullptr;
    // The listeners come off before the world is destroyed, so that no callback can reach the
    // records deleted above.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

float PhysicsWorldImpl::fixedDeltaTime() const { return static_cast<float>(runtime_.time().fixedDeltaTime); }

// ---- Settings ---------------------------------------------------------------

Vector2 PhysicsWorldImpl::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorldImpl::SetGravity(Vector2 g) {
    world_->SetGravity(ToB2(g));
    // Box2D does not integrate sleeping bodies, so a body at rest would go on ignoring the new
    // gravity until something else woke it.
    for (BodyRecord* rec : bodies_)
        if (rec->body->GetType() == b2_dynamicBody) rec->body->SetAwake(true);
}

// Layers outside 0..31 have no mask and count as colliding. Looking at one direction is enough
// because the setters write both.
bool PhysicsWorldImpl::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((layerMasks_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

// A layer that collides with all 32 has every bit set, which reads as -1 once cast to int.
int PhysicsWorldImpl::LayerMaskOf(int layer) const {
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(layerMasks_[static_cast<std::size_t>(layer)]);
}

// Returns false, with nothing changed, when either layer is out of range.
bool PhysicsWorldImpl::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics2D::IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must be within 0..31");
        return false;
    }
    // Ignoring 8 and 9 clears bit 9 in mask 8 and bit 8 in mask 9, which keeps the table
    // symmetric. The shifted 1 is unsigned so that layer 31 is a valid shift. When a equals b, the
    // second call repeats the first harmlessly.
    auto set = [&](int x, int y) {
        if (ignore) layerMasks_[static_cast<std::size_t>(x)] &= ~(1u << y);
        else layerMasks_[static_cast<std::size_t>(x)] |= 1u << y;
    };
    set(a, b);
    set(b, a);
    // Existing contacts between the layers are checked again on the next step,
    // and overlaps that may now collide are looked for then.
    for (ColliderRecord* rec : colliders_) {
        const int layer = rec->collider->gameObject()->layer();
        if (layer != a && layer != b) continue;
        for (b2Fixture* f : rec->fixtures) f->Refilter();
        ++shapeStamp_;
    }
    return true;
}

// Starts again from "everything collides", so earlier IgnoreLayerCollision calls are replaced, not
// added to. A bad pair is logged and skipped while the rest still apply.
void PhysicsWorldImpl::ApplyCollisionMatrix(const CollisionMatrix& matrix) {
    layerMasks_.fill(0xFFFFFFFFu);
    for (const IgnoredLayerPair& pair : matrix.ignoredPairs) {
        if (pair.a < 0 || pair.a > 31 || pair.b < 0 || pair.b > 31) {
            Log::Error("CollisionMatrix: layers " + std::to_string(pair.a) + " and " + std::to_string(pair.b) +
                       " must be within 0..31");
            continue;
        }
        layerMasks_[static_cast<std::size_t>(pair.a)] &= ~(1u << pair.b);
        layerMasks_[static_cast<std::size_t>(pair.b)] &= ~(1u << pair.a);
    }
    for (ColliderRecord* rec : colliders_)
        for (b2Fixture* f : rec->fixtures) f->Refilter();
    ++shapeStamp_;
}

// ---- The step ---------------------------------------------------------------

void PhysicsWorldImpl::Sync() {
    // Brings the world up to date for queries made between steps. Box2D does not allow bodies or
    // fixtures to be created, moved or destroyed while it is stepping or locked, so in that case
    // the caller gets the world as it stands.
    if (stepping_ || world_->IsLocked()) return;
    SweepDestroyed();
    PushTransforms(false);
    ResolveColliders();
    ResolveJoints();
}

// Advances the world by dt. The order of the phases matters: the scene goes in before the solver
// runs, the results come out after it, and events are dispatched last, when bodies and transforms
// have settled.
void PhysicsWorldImpl::Step(float dt) {
    // The negated comparison turns away NaN as well as zero and negative times; BeginMoves divides
    // by dt.
    if (!(dt > 0.0f) || stepping_) return;
    if (dispatching_ > 0) {
        Log::Error("PhysicsWorld::Step: a contact callback cannot step the world");
        return;
    }
    // PostSolve compares this number with a pair's capturedStep, to avoid writing impulses into
    // points left from an earlier step.
    ++step_;

    // Bring bodies and fixtures up to what the scene says.
    SweepDestroyed();
    // Bodies are placed before joints are resolved, since ResolveJoints measures anchors and the
    // reference angle against the body poses.
    PushTransforms(true);
    ResolveColliders();
    ResolveJoints();
    // Works from the pairs known before this step, because FindTouchingPairs runs further down.
    ApplyEffectors(dt);
    // Gets the whole dt and not the sub-step, as the velocity it sets has to cover the distance
    // over all sub-steps together: 0.1 units in 0.02 s is a speed of 5, and four sub-steps of
    // 0.005 s cover 0.025 each.
    BeginMoves(dt);

    // Overlaps made since the last step (teleports, new fixtures, body type
    // switches, re-filtering) become contacts now, so that they are touching
    // in this step and not only in the next one.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();

    // A setting of zero or less still runs one sub-step, which also keeps the division below
    // valid.
    const int n = std::max(1, subSteps);
    const float h = dt / static_cast<float>(n);
    // While this is set, Sync, ResolvePending and a nested Step return at once, so code called
    // from within the solver cannot change the world under it.
    stepping_ = true;
    for (int i = 0; i < n; ++i) world_->Step(h, velocityIterations, positionIterations);
    stepping_ = false;
    // Forces are kept through the loop so that they act over the full dt, and must be dropped here
    // or they would push again in the next step.
    world_->ClearForces();

    // Comes before PullTransforms so that the scene receives the exact move targets and the frozen
    // coordinates, not the solver's approximation of them.
    EndMoves();
    PullTransforms();

    // Contacts.
    FindTouchingPairs();
    ScanKinematicTriggers();
    BuildEvents();
    DispatchEvents();
}

void PhysicsWorldImpl::SweepDestroyed() {
    // Destroyed objects leave at once, even though their memory lives to the
    // frame's end: they get no callback and take no part from here on.
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        // Going backwards suits the swap removal in RemoveCollider: the record that moves into
        // slot i comes from the end and has already been checked.
        if (i >= colliders_.size()) continue;
        Collider2D* c = colliders_[i]->collider;
        if (c->IsDestroyed()) RemoveCollider(*c);
    }
    // Bodies go after colliders, so DestroyBodyRecord does not queue colliders that are themselves
    // destroyed. Static holders have no rigidbody and are skipped; they go in Detach, with their
    // last collider.
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        if (i >= bodies_.size()) continue;
        Rigidbody2D* rb = bodies_[i]->rigidbody;
        if (rb && rb->IsDestroyed()) DestroyBody(*rb);
    }
}

// Copies scene moves into the bodies. A kinematic body with a short move gets a target to sweep
// to; other moves set the body's transform directly.
void PhysicsWorldImpl::PushTransforms(bool forStep) {
    for (BodyRecord* rec : bodies_) {
        GameObject* go = rec->object;
        // A disabled body keeps its old synced version. EnableBody reads the pose afresh when the
        // body comes back.
        if (go->IsDestroyed() || !rec->body->IsEnabled()) continue;
        const bool kinematic = rec->body->GetType() == b2_kinematicBody;
        // Kinematic bodies sweep to their target during the step; a query
        // between steps sees them where the last step left them.
        if (kinematic && !forStep) continue;
        Transform* t = go->transform();
        const std::uint64_t version = t->version();
        // An unchanged version means nobody moved the transform. PullTransforms and SetBodyPose
        // store the version after their own writes, so those do not come back here as scene moves.
        if (version == rec->syncedVersion) continue;
        rec->syncedVersion = version;

        const Pose2D pose = PoseOf(*t);
        const float angle = rec->body->GetAngle();
        // Body angles may run past a full turn while the pose angle does not, so the short way
        // round is added to the current angle. With the body at 6.2 and the pose at 0.1, the
        // difference of -6.1 wraps to about 0.18 and the target is about 6.38, not a spin
        // backwards.
        const float targetAngle = angle + WrapAngle(pose.angle - angle);
        const b2Vec2 from = rec->body->GetPosition();
        // Records which body angle the transform's present rotation stands for. PullTransforms
        // later turns the transform by whatever the body has gained beyond it.
        rec->syncedAngle = targetAngle;
        const float distance = b2Distance(from, pose.position);
        const float turn = std::fabs(targetAngle - angle);
        if (distance <= kPoseEpsilon && turn <= kPoseEpsilon) continue;

        // Here the body stays where it is. BeginMoves turns the target into a velocity, so the
        // body pushes what it meets instead of appearing inside it.
        if (kinematic && distance <= kMaxSweepDistance && turn <= kMaxSweepAngle) {
            rec->movePosition = true;
            rec->targetPosition = pose.position;
            rec->moveRotation = true;
            rec->targetAngle = targetAngle;
            continue;
        }
        // A teleport cancels any move still waiting, which would otherwise drag the body back to
        // an older target.
        rec->movePosition = rec->moveRotation = false;
        NoteShapeChange(rec->body);
        rec->body->SetTransform(pose.position, targetAngle);
        if (rec->body->GetType() == b2_dynamicBody) rec->body->SetAwake(true);
        // Whatever rests on a moved static body has to notice.
        if (rec->body->GetType() == b2_staticBody)
            for (b2ContactEdge* edge = rec->body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }
}

// Works off the colliders queued by MarkColliderDirty without looking through the whole list.
void PhysicsWorldImpl::ResolvePending() {
    if (stepping_) return;
    while (!pending_.empty()) {
        ColliderRecord* rec = pending_.back();
        pending_.pop_back();
        // Cleared before Resolve, so that a collider marked dirty again in the meantime gets a new
        // place in the queue.
        rec->queued = false;
        if (rec->dirty) Resolve(*rec);
    }
}

// After the queue, catches colliders nobody marked but whose transform version has changed, such
// as a child moved relative to its body.
void PhysicsWorldImpl::ResolveColliders() {
    ResolvePending();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord* rec = colliders_[i];
        if (!rec->dirty && rec->collider->transform()->version() == rec->seenVersion) continue;
        Resolve(*rec);
    }
}

// The nearest live rigidbody with a body record wins, starting at the collider's own object and
// going up through its parents. If there is none, the collider goes on a static holder for its own
// object, which is created when needed.
BodyRecord* PhysicsWorldImpl::BodyFor(const Collider2D& collider) {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            if (rb && !rb->IsDestroyed() && rb->record_) return rb->record_;
        }
    return StaticHolderFor(*collider.gameObject());
}

// Decides which body a collider belongs to and where it sits on it, and rebuilds the fixtures if
// either has changed or the collider was marked dirty.
void PhysicsWorldImpl::Resolve(ColliderRecord& rec) {
    Collider2D& collider = *rec.collider;
    const Transform* t = collider.transform();
    // Stored ahead of the early return below, so a collider whose mapping turns out the same is
    // not examined again until its transform changes.
    rec.seenVersion = t->version();
    BodyRecord* body = BodyFor(collider);

    // The collider's local space as seen from its body's frame.
    const Vector3 o = t->TransformPoint(Vector3(0, 0, 0));
    const Vector3 x = t->TransformPoint(Vector3(1, 0, 0)) - o;
    const Vector3 y = t->TransformPoint(Vector3(0, 1, 0)) - o;
    // The frame comes from the object's transform and not from the Box2D body. A kinematic body
    // waiting to sweep lags behind its transform, and mixing the two would shift the fixtures by
    // that gap.
    const Pose2D frame = PoseOf(*body->object->transform());
    const b2Rot r(frame.angle);
    ShapeMapping mapping;
    // Turns the world offset back into the body's frame. With the body at (1, 2) rotated by 90
    // degrees and the collider at (3, 2), the offset (2, 0) becomes (0, -2).
    mapping.origin = FromB2(b2MulT(r, b2Vec2(o.x, o.y) - frame.position));
    mapping.axisX = FromB2(b2MulT(r, b2Vec2(x.x, x.y)));
    mapping.axisY = FromB2(b2MulT(r, b2Vec2(y.x, y.y)));

    // The usual way out when collider and body moved together: relative to the body nothing
    // changed, so fixtures and their contacts are kept.
    if (!rec.dirty && rec.built && rec.body == body && mapping.SameAs(rec.mapping)) return;
    if (rec.body != body) {
        // This may delete the old body's record, if it was a static holder with nothing left on
        // it, so the old pointer must not be used afterwards.
        Detach(rec);
        rec.body = body;
        body->colliders.push_back(&rec);
    } else {
        DestroyFixtures(rec);
        ++shapeStamp_;
    }
    rec.mapping = mapping;
    rec.dirty = false;
    rec.built = true;
    BuildFixtures(rec);
    // Box2D recomputes a body's mass when fixtures come or go, so the given mass has to be put
    // back after the build.
    ApplyMass(*body);
}

// BuildShapes hands the collider's local shapes to the builder, which places them with
// rec.mapping. The old fixtures must be gone by now, as new ones are simply appended.
void PhysicsWorldImpl::BuildFixtures(ColliderRecord& rec) {
    if (!rec.body) return;
    FixtureBuilder builder(rec);
    rec.collider->BuildShapes(builder);
    ++shapeStamp_;
}

// A record without a body has no fixtures left to destroy: DestroyBodyRecord clears the list when
// it takes the body away.
void PhysicsWorldImpl::DestroyFixtures(ColliderRecord& rec) {
    if (rec.body)
        for (b2Fixture* f : rec.fixtures) rec.body->body->DestroyFixture(f);
    ++shapeStamp_;
    rec.fixtures.clear();
}

// Takes the collider off its body. The collider leaves the list before the test for emptiness at
// the end, which decides whether a static holder goes too.
void PhysicsWorldImpl::Detach(ColliderRecord& rec) {
    BodyRecord* body = rec.body;
    if (!body) return;
    DestroyFixtures(rec);
    auto& list = body->colliders;
    list.erase(std::remove(list.begin(), list.end(), &rec), list.end());
    rec.body = nullptr;
    rec.built = false;
    // A static holder lives only as long as it holds something.
    if (!body->rigidbody && list.empty()) DestroyBodyRecord(body);
    else ApplyMass(*body);
}

// Pushes and slows dynamic bodies that are inside an effector's trigger colliders.
void PhysicsWorldImpl::ApplyEffectors(float dt) {
    for (AreaEffector2D* effector : effectors_) {
        if (effector->IsDestroyed() || !effector->isActiveAndEnabled()) continue;
        GameObject* go = effector->gameObject();
        float angle = effector->forceAngle_ * b2_pi / 180.0f;
        // Unless the angle is global, it turns with the object: a force angle of 90 on an object
        // rotated by 90 pushes towards 180 degrees.
        if (!effector->useGlobalAngle_) angle += PoseOf(*go->transform()).angle;
        const b2Vec2 force = effector->forceMagnitude_ * b2Vec2(std::cos(angle), std::sin(angle));
        // A fresh number per effector and step. Bodies remember the last one they saw, so no list
        // of pushed bodies is needed and a second effector can still push the same body.
        const std::uint64_t stamp = nextSeq_++;
        for (const auto& component : go->components()) {
            auto* trigger = dynamic_cast<Collider2D*>(component.get());
            if (!trigger || !trigger->record_ || !trigger->usedByEffector_ || !trigger->isTrigger_) continue;
            for (std::uint32_t index : trigger->record_->pairs) {
                const ContactPair& pair = pairs_[index];
                // A pair counts once it is alive, involves a trigger and has been reported.
                if (!pair.alive || !pair.trigger || !pair.reported) continue;
                ColliderRecord* other = pair.a == trigger->record_ ? pair.b : pair.a;
                BodyRecord* body = other->body;
                // Static holders have no rigidbody, and static or kinematic bodies do not respond
                // to forces.
                if (!body || !body->rigidbody || body->body->GetType() != b2_dynamicBody) continue;
                if (!LayerMask::Contains(effector->colliderMask_, other->collider->gameObject()->layer())) continue;
                // One push per body and effector, however many of its colliders are inside.
                if (body->effectorStamp == stamp) continue;
                body->effectorStamp = stamp;
                body->body->ApplyForceToCenter(force, true);
                // Dividing by 1 + dt * drag slows the body without ever reversing it, however
                // large the drag. With dt 0.02 and drag 5 the factor is 1 / 1.1, about 0.91 per
                // step.
                if (effector->drag_ > 0.0f)
                    body->body->SetLinearVelocity((1.0f / (1.0f + dt * effector->drag_)) * body->body->GetLinearVelocity());
                if (effector->angularDrag_ > 0.0f)
                    body->body->SetAngularVelocity(body->body->GetAngularVelocity() / (1.0f + dt * effector->angularDrag_));
            }
        }
    }
}

// Prepares frozen axes and pending moves just before the solver runs. EndMoves is its counterpart
// and relies on the frozen position and the velocities saved here.
void PhysicsWorldImpl::BeginMoves(float dt) {
    for (BodyRecord* rec : bodies_) {
        b2Body* b = rec->body;
        // Frozen axes: no speed along them, and held in place after the step.
        const RigidbodyConstraints2D frozen =
            rec->rigidbody ? rec->rigidbody->constraints_ & RigidbodyConstraints2D::FreezePosition
                           : RigidbodyConstraints2D::None;
        if (frozen != RigidbodyConstraints2D::None && b->GetType() == b2_dynamicBody) {
            b2Vec2 v = b->GetLinearVelocity();
            rec->frozenPosition = b->GetPosition();
            if (HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            b->SetLinearVelocity(v);
        }
        if (!rec->movePosition && !rec->moveRotation) continue;
        // A move may ask for a position, a rotation or both; the part not asked for keeps its
        // present value.
        const b2Vec2 position = rec->movePosition ? rec->targetPosition : b->GetPosition();
        const float angle = rec->moveRotation ? rec->targetAngle : b->GetAngle();
        if (b->GetType() != b2_kinematicBody) {
            // Dynamic and static bodies are placed, not swept.
            NoteShapeChange(b);
            b->SetTransform(position, angle);
            b->SetAwake(true);
            rec->movePosition = rec->moveRotation = false;
            continue;
        }
        // The sweep overwrites the velocity, so the body's own is saved for EndMoves to restore.
        // Otherwise a single move would leave the body drifting on.
        rec->savedVelocity = b->GetLinearVelocity();
        rec->savedSpin = b->GetAngularVelocity();
        // The speed that covers the gap in one step: 0.5 units in 0.02 s gives 25 units per
        // second.
        if (rec->movePosition) b->SetLinearVelocity((1.0f / dt) * (position - b->GetPosition()));
        if (rec->moveRotation) b->SetAngularVelocity((angle - b->GetAngle()) / dt);
        // A sleeping body would not be moved by its velocity.
        b->SetAwake(true);
    }
}

// Finishes what BeginMoves began, and must run after the last sub-step.
void PhysicsWorldImpl::EndMoves() {
    for (BodyRecord* rec : bodies_) {
        b2Body* b = rec->body;
        const RigidbodyConstraints2D c =
            rec->rigidbody ? rec->rigidbody->constraints_ & RigidbodyConstraints2D::FreezePosition
                           : RigidbodyConstraints2D::None;
        if (c != RigidbodyConstraints2D::None && b->GetType() == b2_dynamicBody) {
            // A zero speed at the start is not enough to hold an axis, since contacts and joints
            // can push the body along it while solving. Position and speed on that axis are
            // therefore both set back.
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            bool frozen = false;
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) {
                p.x = rec->frozenPosition.x;
                v.x = 0.0f;
                frozen = true;
            }
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) {
                p.y = rec->frozenPosition.y;
                v.y = 0.0f;
                frozen = true;
            }
            if (frozen) {
                NoteShapeChange(b);
                b->SetTransform(p, b->GetAngle());
                b->SetLinearVelocity(v);
            }
        }
        // BeginMoves has already cleared these flags for dynamic and static bodies, whose moves
        // were done there.
        if (!rec->movePosition && !rec->moveRotation) continue;
        // Land exactly on the target and keep the velocity the code gave.
        const b2Vec2 position = rec->movePosition ? rec->targetPosition : b->GetPosition();
        const float angle = rec->moveRotation ? rec->targetAngle : b->GetAngle();
        NoteShapeChange(b);
        b->SetTransform(position, angle);
        b->SetLinearVelocity(rec->savedVelocity);
        b->SetAngularVelocity(rec->savedSpin);
        rec->movePosition = rec->moveRotation = false;
    }
}

// Writes the solved poses to the scene. Static and disabled bodies are left out, and so are static
// holders, which have no rigidbody.
void PhysicsWorldImpl::PullTransforms() {
    for (BodyRecord* rec : bodies_) {
        const b2Body* b = rec->body;
        if (!rec->rigidbody || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        GameObject* go = rec->object;
        if (go->IsDestroyed()) continue;
        Transform* t = go->transform();
        const b2Vec2 p = b->GetPosition();
        const Vector3 current = t->position();
        bool wrote = false;
        // Compared exactly, so a resting body does not touch its transform and leaves the version
        // alone. The z position is the scene's and is kept.
        if (current.x != p.x || current.y != p.y) {
            t->SetPosition(Vector3(p.x, p.y, current.z));
            wrote = true;
        }
        // Works with the change since the last sync: a body that went from 1.0 to 1.1 radians
        // turns its transform by about 5.7 degrees.
        const float delta = b->GetAngle() - rec->syncedAngle;
        if (delta != 0.0f) {
            // Turn about z only, so any tilt or flip about x and y is kept.
            t->SetRotation(QuaternionZ(delta * 180.0f / b2_pi) * t->rotation());
            rec->syncedAngle = b->GetAngle();
            wrote = true;
        }
        if (!wrote) continue;
        // Taken after both writes. An earlier value would make PushTransforms treat this result as
        // a move by the scene.
        rec->syncedVersion = t->version();
        // The colliders moved with their body: nothing to rebuild.
        for (ColliderRecord* c : rec->colliders) c->seenVersion = c->collider->transform()->version();
    }
}

// ---- Components -------------------------------------------------------------

void PhysicsWorldImpl::AddCollider(Collider2D& collider) {
    // Adding a collider twice does nothing. No fixtures are made here; the record is queued and
    // built at the next Sync or Step.
    if (collider.record_) return;
    auto* rec = new ColliderRecord();
    rec->collider = &collider;
    // Rises with each collider added. Query results, ray ties and the order within a contact pair
    // go by it, so they do not depend on Box2D's internal order.
    rec->seq = nextSeq_++;
    rec->index = colliders_.size();
    colliders_.push_back(rec);
    collider.record_ = rec;
    MarkColliderDirty(collider);
}

// Ends the collider's part in the world and frees its record. Its pairs go first, then its place
// in the queue, then its fixtures, so that nothing is left pointing at the record when it is
// deleted.
void PhysicsWorldImpl::RemoveCollider(Collider2D& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    // Every pair it was in ends; their exits go out with the next callbacks
    // (or at once, from FlushExitsOf, when the collider is about to be freed).
    scratchIndices_.assign(rec->pairs.begin(), rec->pairs.end());
    // Walks a copy of the indices, so the loop does not depend on rec->pairs staying the same
    // while pairs are freed.
    for (std::uint32_t index : scratchIndices_) {
        const ContactPair& pair = pairs_[index];
        if (!pair.alive) continue;
        // The exit is queued before FreePair, while the pair's data is still there. A pair that
        // was never reported gets no exit.
        if (pair.reported) QueueExit(pair, pendingExits_);
        FreePair(index);
    }
    scratchIndices_.clear();
    if (rec->queued) std::erase(pending_, rec);
    Detach(*rec);
    ColliderRecord* last = colliders_.back();
    // Swap removal: the last record fills the gap and takes over its index. If rec is itself the
    // last, it is put back in its own place and then popped.
    colliders_[rec->index] = last;
    last->index = rec->index;
    colliders_.pop_back();
    delete rec;
    collider.record_ = nullptr;
}

// Also forgets queued exits that name this collider. This has to follow RemoveCollider, which may
// just have queued some.
void PhysicsWorldImpl::DropCollider(Collider2D& collider) {
    RemoveCollider(collider);
    std::erase_if(pendingExits_, [&](const ContactEvent& e) {
        return e.a.GetEvenIfDestroyed() == &collider || e.b.GetEvenIfDestroyed() == &collider;
    });
}

// Cheap to call repeatedly: the queued flag keeps a record in pending_ at most once, however many
// properties change before the next Sync.
void PhysicsWorldImpl::MarkColliderDirty(Collider2D& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    rec->dirty = true;
    if (rec->queued) return;
    rec->queued = true;
    pending_.push_back(rec);
}

void PhysicsWorldImpl::OnColliderLayerChanged(Collider2D& collider) {
    if (!collider.record_) return;
    for (b2Fixture* f : collider.record_->fixtures) f->Refilter();
    ++shapeStamp_;
}

// Syncs first so that a changed hierarchy is taken into account. A collider on a static holder
// gives null, since the holder has no rigidbody.
Rigidbody2D* PhysicsWorldImpl::AttachedRigidbody(const Collider2D& collider) {
    Sync();
    const ColliderRecord* rec = collider.record_;
    return rec && rec->body ? rec->body->rigidbody : nullptr;
}

ColliderBounds PhysicsWorldImpl::Bounds(const Collider2D& collider) {
    Sync();
    ColliderBounds bounds;
    const Vector3 position = collider.transform()->position();
    bounds.center = position;
    const ColliderRecord* rec = collider.record_;
    // Without fixtures the result is centred on the object's position with default extents.
    if (!rec || !rec->body || rec->fixtures.empty()) return bounds;
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f : rec->fixtures) {
        b2AABB piece;
        f->GetShape()->ComputeAABB(&piece, rec->body->body->GetTransform(), 0);
        // Polygons and lines carry a thin skin the collider does not have.
        if (f->GetShape()->GetType() != b2Shape::e_circle) {
            // Box2D includes the shape's radius in the box, so one polygon skin comes off each
            // side. Circles carry no such skin and are left alone.
            const b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
            piece.lowerBound += skin;
            piece.upperBound -= skin;
        }
        if (first) box = piece;
        else box.Combine(piece);
        first = false;
    }
    const b2Vec2 c = box.GetCenter();
    const b2Vec2 e = box.GetExtents();
    bounds.center = Vector3(c.x, c.y, position.z);
    // After the skin is taken off, a flat line has no height, and rounding could make it slightly
    // negative.
    bounds.extents = Vector3(std::max(e.x, 0.0f), std::max(e.y, 0.0f), 0.0f);
    return bounds;
}

// Box2D's edge shapes never contain a point, so a collider made purely of lines gives false here.
bool PhysicsWorldImpl::ColliderContains(const Collider2D& collider, Vector2 point) {
    Sync();
    const ColliderRecord* rec = collider.record_;
    if (!rec) return false;
    for (const b2Fixture* f : rec->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

// ---- Bodies -----------------------------------------------------------------

BodyRecord* PhysicsWorldImpl::CreateBodyRecord(GameObject& object, Rigidbody2D* rb) {
    // With a null rigidbody this makes a static holder. Otherwise the component's settings go into
    // the definition, with the spin turned from degrees into radians.
    auto* rec = new BodyRecord();
    const Pose2D pose = PoseOf(*object.transform());
    b2BodyDef def;
    def.position = pose.position;
    def.angle = pose.angle;
    def.type = b2_staticBody;
    if (rb) {
        def.type = ToB2(rb->bodyType_);
        def.linearVelocity = ToB2(rb->velocity_);
        def.angularVelocity = rb->angularVelocity_ * b2_pi / 180.0f;
        def.linearDamping = rb->drag_;
        def.angularDamping = rb->angularDrag_;
        def.gravityScale = rb->gravityScale_;
        def.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
        def.awake = rb->sleepMode_ != RigidbodySleepMode2D::StartAsleep;
        def.fixedRotation = rb->freezeRotation();
        def.bullet = rb->detection_ == CollisionDetectionMode2D::Continuous;
        def.enabled = rb->simulated_;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec);
    rec->body = world_->CreateBody(&def);
    ++shapeStamp_;
    rec->object = &object;
    rec->rigidbody = rb;
    // The body was just created at this pose, so the transform counts as already pushed.
    rec->syncedVersion = object.transform()->version();
    rec->syncedAngle = pose.angle;
    rec->index = bodies_.size();
    bodies_.push_back(rec);
    ApplyMass(*rec);
    return rec;
}

// Removes a body while its colliders live on. They are marked dirty, so that Resolve finds them a
// new home.
void PhysicsWorldImpl::DestroyBodyRecord(BodyRecord* rec) {
    // Its colliders find a new body (static, or one further up) before the next step.
    for (ColliderRecord* c : rec->colliders) {
        // Taken off one by one, so that the collider records do not keep pointers to fixtures that
        // would go with the body.
        for (b2Fixture* f : c->fixtures) rec->body->DestroyFixture(f);
        c->fixtures.clear();
        c->body = nullptr;
        c->built = false;
        MarkColliderDirty(*c->collider);
    }
    rec->colliders.clear();
    // Box2D destroys the joints on this body too and reports each one to SayGoodbye, which marks
    // its record for rebuilding.
    world_->DestroyBody(rec->body);
    ++shapeStamp_;
    // Without this, StaticHolderFor would hand out the deleted record the next time the object
    // needs a holder.
    if (!rec->rigidbody) staticHolders_.erase(rec->object);
    BodyRecord* last = bodies_.back();
    bodies_[rec->index] = last;
    last->index = rec->index;
    bodies_.pop_back();
    delete rec;
}

// One holder per object, shared by the colliders on it that have no rigidbody of their own or
// above.
BodyRecord* PhysicsWorldImpl::StaticHolderFor(GameObject& object) {
    auto it = staticHolders_.find(&object);
    if (it != staticHolders_.end()) return it->second;
    BodyRecord* rec = CreateBodyRecord(object, nullptr);
    staticHolders_[&object] = rec;
    return rec;
}

// Creates the body the first time, and afterwards switches the existing one back on at the
// object's present pose, without a sweep.
void PhysicsWorldImpl::EnableBody(Rigidbody2D& rb) {
    if (!rb.record_) {
        rb.record_ = CreateBodyRecord(*rb.gameObject(), &rb);
    } else {
        // Back from being disabled: where its object is now.
        BodyRecord* rec = rb.record_;
        const Pose2D pose = PoseOf(*rec->object->transform());
        NoteShapeChange(rec->body);
        rec->body->SetTransform(pose.position, pose.angle);
        rec->body->SetEnabled(rb.simulated_);
        rec->syncedVersion = rec->object->transform()->version();
        rec->syncedAngle = pose.angle;
    }
    // Colliders below it may belong to it now.
    for (Collider2D* c : rb.GetComponentsInChildren<Collider2D>(true)) MarkColliderDirty(*c);
}

void PhysicsWorldImpl::DisableBody(Rigidbody2D& rb) {
    if (!rb.record_) return;
    if (rb.IsDestroyed()) {
        DestroyBody(rb);
        return;
    }
    // The record and its fixtures stay, so BodyFor still finds this body and the colliders do not
    // move to another while it is off.
    rb.record_->body->SetEnabled(false);
    ++shapeStamp_;
}

// Acts on a real change alone. Switching on goes through EnableBody, because the object may have
// moved while the body was off.
void PhysicsWorldImpl::RefreshBodyEnabled(Rigidbody2D& rb) {
    if (!rb.record_) return;
    const bool enabled = rb.simulated_ && rb.isActiveAndEnabled();
    if (enabled == rb.record_->body->IsEnabled()) return;
    if (enabled) EnableBody(rb);
    else rb.record_->body->SetEnabled(false);
    ++shapeStamp_;
}

void PhysicsWorldImpl::DestroyBody(Rigidbody2D& rb) {
    if (!rb.record_) return;
    DestroyBodyRecord(rb.record_);
    rb.record_ = nullptr;
}

b2Body* PhysicsWorldImpl::BodyOf(const Rigidbody2D& rb) const { return rb.record_ ? rb.record_->body : nullptr; }

// Gives a dynamic body its set mass while keeping the inertia in proportion. If the shapes add up
// to mass 4 and inertia 2 and the body is given mass 2, the inertia becomes 1. Must run after each
// change to fixtures or body type, as Box2D then works the mass out anew.
void PhysicsWorldImpl::ApplyMass(BodyRecord& rec) {
    if (!rec.rigidbody || rec.body->GetType() != b2_dynamicBody) return;
    // Box2D works the mass out from the shapes; keep the shapes' inertia
    // scaled to the mass the body was given.
    rec.body->ResetMassData();
    b2MassData data;
    rec.body->GetMassData(&data);
    // The floor keeps the mass above zero, which a dynamic body needs.
    const float mass = std::max(rec.rigidbody->mass_, 1e-4f);
    if (data.mass > 0.0f) data.I *= mass / data.mass;
    data.mass = mass;
    rec.body->SetMassData(&data);
}

// Changing the type makes Box2D recompute the mass, hence ApplyMass. Waiting moves are dropped,
// since kinematic and other bodies carry them out differently.
void PhysicsWorldImpl::OnBodyTypeChanged(BodyRecord& rec) {
    rec.body->SetType(ToB2(rec.rigidbody->bodyType_));
    ++shapeStamp_;
    rec.movePosition = rec.moveRotation = false;
    ApplyMass(rec);
}

// Sets the pose at once in both body and transform; a null argument keeps that part as it is. The
// angle goes the short way round, as in PushTransforms, and any pending move is cancelled.
void PhysicsWorldImpl::SetBodyPose(BodyRecord& rec, const b2Vec2* position, const float* angle) {
    b2Body* b = rec.body;
    const b2Vec2 p = position ? *position : b->GetPosition();
    const float a = angle ? b->GetAngle() + WrapAngle(*angle - b->GetAngle()) : b->GetAngle();
    NoteShapeChange(b);
    b->SetTransform(p, a);
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    rec.movePosition = rec.moveRotation = false;
    Transform* t = rec.object->transform();
    const Vector3 current = t->position();
    t->SetPosition(Vector3(p.x, p.y, current.z));
    const float delta = a - rec.syncedAngle;
    if (delta != 0.0f) t->SetRotation(QuaternionZ(delta * 180.0f / b2_pi) * t->rotation());
    rec.syncedAngle = a;
    // Marks the write as already known, so PushTransforms will not apply it a second time.
    rec.syncedVersion = t->version();
}

// ---- Joints -----------------------------------------------------------------

void PhysicsWorldImpl::AddJoint(HingeJoint2D& hinge) {
    // Just registers the hinge. The Box2D joint needs both bodies, which may not exist yet, so
    // ResolveJoints makes it later.
    if (hinge.record_) return;
    auto* rec = new JointRecord();
    rec->hinge = &hinge;
    joints_.push_back(rec);
    hinge.record_ = rec;
}

void PhysicsWorldImpl::RemoveJoint(HingeJoint2D& hinge) {
    JointRecord* rec = hinge.record_;
    if (!rec) return;
    // Box2D does not call SayGoodbye for a joint destroyed explicitly, so the record is cleaned up
    // here.
    if (rec->joint) world_->DestroyJoint(rec->joint);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), rec), joints_.end());
    delete rec;
    hinge.record_ = nullptr;
}

// For changes that need a new joint, such as other anchors or bodies. Limits and motor can go
// through RefreshJointSettings instead.
void PhysicsWorldImpl::MarkJointDirty(HingeJoint2D& hinge) {
    JointRecord* rec = hinge.record_;
    if (!rec) return;
    if (rec->joint) world_->DestroyJoint(rec->joint);
    rec->joint = nullptr;
    rec->dirty = true;
}

// Updates the existing joint in place, so its reference angle, the zero point of the limits, is
// kept.
void PhysicsWorldImpl::RefreshJointSettings(HingeJoint2D& hinge) {
    JointRecord* rec = hinge.record_;
    if (!rec || !rec->joint) return;
    auto* joint = static_cast<b2RevoluteJoint*>(rec->joint);
    // Sorted because Box2D requires lower <= upper: limits given as 45 and -45 become about -0.79
    // to 0.79 radians.
    const float lower = std::min(hinge.limits_.min, hinge.limits_.max) * b2_pi / 180.0f;
    const float upper = std::max(hinge.limits_.min, hinge.limits_.max) * b2_pi / 180.0f;
    joint->SetLimits(lower, upper);
    joint->EnableLimit(hinge.useLimits_);
    joint->SetMotorSpeed(hinge.motor_.motorSpeed * b2_pi / 180.0f);
    joint->SetMaxMotorTorque(hinge.motor_.maxMotorTorque);
    joint->EnableMotor(hinge.useMotor_);
    // Sleeping bodies would not react to a new motor speed or limit.
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}

b2Joint* PhysicsWorldImpl::JointOf(const HingeJoint2D& hinge) const { return hinge.record_ ? hinge.record_->joint : nullptr; }

// Makes the joints that are still missing. A hinge that cannot be made yet stays dirty and is
// tried again at the next Sync or Step.
void PhysicsWorldImpl::ResolveJoints() {
    for (JointRecord* rec : joints_) {
        if (!rec->dirty || rec->joint) continue;
        HingeJoint2D& hinge = *rec->hinge;
        if (hinge.IsDestroyed()) continue;
        Rigidbody2D* own = hinge.GetComponent<Rigidbody2D>();
        if (!own || !own->record_) {
            // The flag limits this to one warning per record, as the check comes round again at
            // each Sync and Step.
            if (!rec->warned)
                Log::Warning("HingeJoint2D on '" + hinge.gameObject()->name() + "' needs a Rigidbody2D on its object");
            rec->warned = true;
            continue;
        }
        Rigidbody2D* other = hinge.connectedBody();
        if (other && !other->record_) continue;  // not simulated yet
        b2Body* bodyA = other ? other->record_->body : ground_;
        b2Body* bodyB = own->record_->body;
        // A joint needs two different bodies.
        if (bodyA == bodyB) continue;

        const Vector3 anchor = hinge.transform()->TransformPoint(Vector3(hinge.anchor_, 0.0f));
        const b2Vec2 worldAnchor(anchor.x, anchor.y);
        b2RevoluteJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorB = bodyB->GetLocalPoint(worldAnchor);
        if (hinge.autoConfigure_) {
            // Both anchors are the same world point, so the bodies start out joined with no pull.
            // The matching connected anchor is written back to the component, in the other body's
            // local space, or in world space if there is none.
            def.localAnchorA = bodyA->GetLocalPoint(worldAnchor);
            const Vector3 local = other ? other->transform()->InverseTransformPoint(anchor) : anchor;
            hinge.connectedAnchor_ = Vector2(local.x, local.y);
        } else {
            // A fixed connected anchor may lie away from the hinge's own anchor, in which case the
            // solver draws the two together.
            const Vector3 connected = other ? other->transform()->TransformPoint(Vector3(hinge.connectedAnchor_, 0.0f))
                                            : Vector3(hinge.connectedAnchor_, 0.0f);
            def.localAnchorA = bodyA->GetLocalPoint(b2Vec2(connected.x, connected.y));
        }
        // The pose at creation counts as joint angle zero: with the bodies at 30 and 50 degrees
        // the reference is 20, and the limits are measured from there.
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        def.collideConnected = hinge.enableCollision_;
        def.enableLimit = hinge.useLimits_;
        def.lowerAngle = std::min(hinge.limits_.min, hinge.limits_.max) * b2_pi / 180.0f;
        def.upperAngle = std::max(hinge.limits_.min, hinge.limits_.max) * b2_pi / 180.0f;
        def.enableMotor = hinge.useMotor_;
        def.motorSpeed = hinge.motor_.motorSpeed * b2_pi / 180.0f;
        def.maxMotorTorque = hinge.motor_.maxMotorTorque;
        def.userData.pointer = reinterpret_cast<uintptr_t>(rec);
        rec->joint = world_->CreateJoint(&def);
        rec->dirty = false;
    }
}

// Called by Box2D when a joint goes along with one of its bodies. The pointer must be dropped
// here, or RemoveJoint would later destroy the joint a second time.
void PhysicsWorldImpl::SayGoodbye(b2Joint* joint) {
    // One of its bodies went; the joint is made again when both are back.
    auto* rec = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (!rec) return;
    rec->joint = nullptr;
    rec->dirty = true;
}

void PhysicsWorldImpl::SayGoodbye(b2Fixture*) {
    // Fixtures are always taken off their bodies before a body goes.
}

// ---- Effectors --------------------------------------------------------------

void PhysicsWorldImpl::AddEffector(AreaEffector2D& effector) {
    // An effector listed twice would push bodies twice per step, so a repeat is ignored.
    if (std::find(effectors_.begin(), effectors_.end(), &effector) == effectors_.end()) effectors_.push_back(&effector);
}

void PhysicsWorldImpl::RemoveEffector(AreaEffector2D& effector) { std::erase(effectors_, &effector); }

// ---- Queries ----------------------------------------------------------------

bool PhysicsWorldImpl::Queryable(const ColliderRecord& rec, int layerMask) const {
    // The common filter for the queries: destroyed objects, triggers when these are switched off,
    // and layers outside the mask are left out.
    const Collider2D& c = *rec.collider;
    if (c.IsDestroyed() || !c.gameObject() || c.gameObject()->IsDestroyed()) return false;
    if (!queriesHitTriggers && c.isTrigger()) return false;
    return LayerMask::Contains(layerMask, c.gameObject()->layer());
}

// Finds the colliders that contain a point, oldest first. The output list is cleared before it is
// filled.
void PhysicsWorldImpl::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Sync();
    out.clear();
    queryScratch_.clear();
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // The tree is searched by box, so the point gets a tiny one. It can also return fixtures that
    // are merely near, hence the TestPoint in the callback.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    QueryAdapter query([&](b2Fixture* f) {
        ColliderRecord* rec = RecordOf(f);
        if (rec && Queryable(*rec, layerMask) && f->TestPoint(p)) queryScratch_.push_back(rec);
        return true;
    });
    world_->QueryAABB(&query, box);
    // Sorting by age fixes the order of the results and puts repeats side by side, so that unique
    // can drop colliders hit through several fixtures.
    std::sort(queryScratch_.begin(), queryScratch_.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
    queryScratch_.erase(std::unique(queryScratch_.begin(), queryScratch_.end()), queryScratch_.end());
    for (ColliderRecord* rec : queryScratch_) out.push_back(rec->collider);
}

// As OverlapPoint, but with a shape. The box search finds candidates and b2TestOverlap decides.
void PhysicsWorldImpl::Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, std::vector<Collider2D*>& out) {
    Sync();
    out.clear();
    queryScratch_.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    QueryAdapter query([&](b2Fixture* f) {
        ColliderRecord* rec = RecordOf(f);
        if (!rec || !Queryable(*rec, layerMask)) return true;
        // Child index 0 is enough for the fixtures built here: circles, polygons and single edges
        // have one child each.
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) queryScratch_.push_back(rec);
        return true;
    });
    world_->QueryAABB(&query, box);
    std::sort(queryScratch_.begin(), queryScratch_.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
    queryScratch_.erase(std::unique(queryScratch_.begin(), queryScratch_.end()), queryScratch_.end());
    for (ColliderRecord* rec : queryScratch_) out.push_back(rec->collider);
}

// Finds the oldest collider that contains the ray's origin. Gives false, with first set to null,
// when queriesStartInColliders is off.
bool PhysicsWorldImpl::StartsInside(Vector2 origin, int layerMask, ColliderRecord*& first) {
    first = nullptr;
    if (!queriesStartInColliders) return false;
    const b2Vec2 p = ToB2(origin);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    QueryAdapter query([&](b2Fixture* f) {
        ColliderRecord* rec = RecordOf(f);
        if (rec && Queryable(*rec, layerMask) && f->TestPoint(p) && (!first || rec->seq < first->seq)) first = rec;
        return true;
    });
    world_->QueryAABB(&query, box);
    return first != nullptr;
}

// Returns the nearest hit, or an empty one when nothing is hit. The direction need not be
// normalized.
RaycastHit2D PhysicsWorldImpl::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Sync();
    const float length = glm::length(direction);
    // Turns away zero and NaN directions, which cannot be normalized.
    if (!(length > 1e-9f)) return {};
    const Vector2 d = direction / length;
    // A ray that starts inside a collider hits it where it starts.
    ColliderRecord* inside = nullptr;
    // Checked before the reach, so even a ray of length zero reports the collider it starts in.
    // The normal points back along the ray.
    if (StartsInside(origin, layerMask, inside)) return RaycastHit2D{inside->collider, origin, -d, 0.0f, 0.0f};
    // An infinite distance becomes the longest allowed ray, a negative one or NaN becomes zero.
    const float reach = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, kMaxRayDistance);
    if (reach <= 0.0f) return {};

    RaycastHit2D best;
    std::uint64_t bestSeq = 0;
    RayAdapter ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        ColliderRecord* rec = RecordOf(f);
        // Returning -1 makes the ray pass through as if the fixture were not there.
        if (!rec || !Queryable(*rec, layerMask)) return -1.0f;
        // Ties go to the older collider, so the answer does not depend on tree order.
        if (best.collider && fraction == best.fraction && rec->seq > bestSeq) return fraction;
        // The direction has length 1, so a fraction of the reach is a distance: 0.25 of a reach of
        // 10 is 2.5.
        best = RaycastHit2D{rec->collider, FromB2(point), FromB2(normal), fraction * reach, fraction};
        bestSeq = rec->seq;
        return fraction;  // only nearer hits from here on
    });
    world_->RayCast(&ray, ToB2(origin), ToB2(origin + d * reach));
    return best;
}

// Collects the colliders along the ray. Unlike Raycast, one that contains the origin does not end
// the search but is listed first, at distance 0.
void PhysicsWorldImpl::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                  std::vector<RaycastHit2D>& out) {
    Sync();
    out.clear();
    const float length = glm::length(direction);
    if (!(length > 1e-9f)) return;
    const Vector2 d = direction / length;
    const float reach = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, kMaxRayDistance);

    struct Hit {
        ColliderRecord* rec;
        RaycastHit2D hit;
    };
    std::vector<Hit> hits;
    if (queriesStartInColliders) {
        const b2Vec2 p = ToB2(origin);
        b2AABB box;
        box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
        QueryAdapter query([&](b2Fixture* f) {
            ColliderRecord* rec = RecordOf(f);
            if (rec && Queryable(*rec, layerMask) && f->TestPoint(p))
                hits.push_back({rec, RaycastHit2D{rec->collider, origin, -d, 0.0f, 0.0f}});
            return true;
        });
        world_->QueryAABB(&query, box);
    }
    if (reach > 0.0f) {
        RayAdapter ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            ColliderRecord* rec = RecordOf(f);
            if (!rec || !Queryable(*rec, layerMask)) return -1.0f;
            hits.push_back({rec, RaycastHit2D{rec->collider, FromB2(point), FromB2(normal), fraction * reach, fraction}});
            // Keeps the ray at full length, so that farther fixtures are reported too.
            return 1.0f;
        });
        world_->RayCast(&ray, ToB2(origin), ToB2(origin + d * reach));
    }
    // Nearest first; each collider once, at its nearest point.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.rec->seq < b.rec->seq;
    });
    // A collider with several fixtures can be hit more than once. The hits are sorted by distance,
    // so the first one kept is the nearest.
    for (const Hit& h : hits) {
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& o) { return o.collider == h.hit.collider; });
        if (!seen) out.push_back(h.hit);
    }
}

std::size_t PhysicsWorldImpl::touchingPairCount() const {
    std::size_t n = 0;
    for (std::uint32_t index : livePairs_)
        if (pairs_[index].alive && pairs_[index].reported) ++n;
    return n;
}

// ---- Box2D callbacks --------------------------------------------------------

bool PhysicsWorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderRecord* a = RecordOf(fixtureA);
    const ColliderRecord* b = RecordOf(fixtureB);
    // A fixture without a record has no layer to check, so it is allowed to collide.
    if (!a || !b) return true;
    return LayersCollide(a->collider->gameObject()->layer(), b->collider->gameObject()->layer());
}

void PhysicsWorldImpl::BeginContact(b2Contact* contact) { TouchContact(contact); }

// Both callbacks are needed: a lasting contact gets no further BeginContact, and sensors get no
// PreSolve.
void PhysicsWorldImpl::PreSolve(b2Contact* contact, const b2Manifold*) { TouchContact(contact); }

// Copies the solver's impulses into the points captured for this contact. Box2D calls this after
// each solve, so with several sub-steps the same points may be visited repeatedly.
void PhysicsWorldImpl::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    ColliderRecord* x = RecordOf(contact->GetFixtureA());
    ColliderRecord* y = RecordOf(contact->GetFixtureB());
    if (!x || !y) return;
    // Pairs hold the older collider as a, while Box2D may give the fixtures in either order.
    ColliderRecord* a = x->seq < y->seq ? x : y;
    ColliderRecord* b = a == x ? y : x;
    for (std::uint32_t index : a->pairs) {
        ContactPair& pair = pairs_[index];
        if (pair.b != b || pair.trigger || pair.capturedStep != step_) continue;
        // Two colliders with several fixtures can touch through several contacts, each owning a
        // run of the pair's points. A contact whose run starts at 2 and holds 2 points writes
        // points 2 and 3.
        for (int s = 0; s < pair.sourceTotal; ++s) {
            if (pair.sources[static_cast<std::size_t>(s)] != contact) continue;
            const int first = pair.sourceFirst[static_cast<std::size_t>(s)];
            // The captured count and the solver's count can differ, so the smaller one keeps both
            // arrays in range.
            const int count = std::min<int>(pair.sourceCount[static_cast<std::size_t>(s)], impulse->count);
            for (int i = 0; i < count; ++i) {
                PairPoint& point = pair.points[static_cast<std::size_t>(first + i)];
                // Keeps the strongest normal impulse seen during the step, so a hit in an early
                // sub-step is not wiped out by a gentler later one. The tangent impulse is simply
                // the latest.
                point.normalImpulse = std::max(point.normalImpulse, impulse->normalImpulses[i]);
                point.tangentImpulse = impulse->tangentImpulses[i];
            }
        }
        return;
    }
}

}  // namespace engine::detail
