#pragma once
// Private to engine/physics: the Box2D side of the world. Only the physics
// sources include this header.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ColliderBounds.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class AreaEffector2D;
class Behaviour;
class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Runtime;
class Transform;

namespace detail {

struct ColliderRecord;

// A position and an angle in the plane: what a body knows of a transform.
struct Pose2D {
    b2Vec2 position{0, 0};
    float angle = 0.0f;  // radians
};

// One Box2D body: a Rigidbody2D's, or the static body that holds the
// colliders of an object without one.
struct BodyRecord {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a static holder
    std::vector<ColliderRecord*> colliders;
    std::uint64_t syncedVersion = 0;  // the transform version the body last matched
    float syncedAngle = 0.0f;         // the body angle that matches the transform's rotation
    std::size_t index = 0;            // in the world's body list
    // A kinematic move swept through during the next step.
    bool movePosition = false;
    bool moveRotation = false;
    b2Vec2 targetPosition{0, 0};
    float targetAngle = 0.0f;
    b2Vec2 savedVelocity{0, 0};
    float savedSpin = 0.0f;
    // Where a frozen axis is held during a step.
    b2Vec2 frozenPosition{0, 0};
    std::uint64_t effectorStamp = 0;
};

// The collider-local to body-local mapping fixtures were built with.
struct ShapeMapping {
    Vector2 origin{0, 0};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 Map(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    bool SameAs(const ShapeMapping& o) const;
};

struct ColliderRecord {
    Collider2D* collider = nullptr;
    std::uint64_t seq = 0;  // creation order: pair order and query order
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool dirty = true;
    bool queued = false;  // in the world's list of colliders to rebuild
    bool built = false;
    ShapeMapping mapping;
    std::uint64_t seenVersion = 0;
    std::vector<std::uint32_t> pairs;  // indices of touching pairs
    std::size_t index = 0;             // in the world's collider list
};

inline constexpr int kMaxPairPoints = 8;
inline constexpr int kMaxPairSources = 4;

struct PairPoint {
    Vector2 point{0, 0};
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
};

// Two colliders touching (or overlapping, for triggers). Kept per collider
// pair, not per Box2D contact, so fixture rebuilds, body type switches and
// re-created contacts do not look like a parting.
struct ContactPair {
    ColliderRecord* a = nullptr;  // the older collider
    ColliderRecord* b = nullptr;
    bool trigger = false;
    bool alive = false;
    bool reported = false;   // its enter is made
    bool delivered = false;  // and sent
    std::uint64_t seq = 0;
    std::uint64_t touchedStep = 0;
    std::uint64_t capturedStep = 0;
    // Taken the first time the pair is seen in a step, before the solver.
    Vector2 normal{0, 0};  // from a towards b
    Vector2 velocityA{0, 0};
    Vector2 velocityB{0, 0};
    std::array<PairPoint, kMaxPairPoints> points{};
    int pointCount = 0;
    // Which Box2D contacts gave which points (for the impulses after the solve).
    std::array<const b2Contact*, kMaxPairSources> sources{};
    std::array<std::uint8_t, kMaxPairSources> sourceFirst{};
    std::array<std::uint8_t, kMaxPairSources> sourceCount{};
    int sourceTotal = 0;
};

// A callback to send, with everything copied out of the pair, so that the
// pair may go away while the callbacks run.
struct ContactEvent {
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    // An exit made while the pair's enter still waits in the batch being sent.
    bool enterPending = false;
    std::uint32_t pairIndex = 0;
    std::uint64_t pairSeq = 0;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Ref<Rigidbody2D> rigidbodyA;
    Ref<Rigidbody2D> rigidbodyB;
    Vector2 normal{0, 0};
    Vector2 velocityA{0, 0};
    Vector2 velocityB{0, 0};
    std::array<PairPoint, kMaxPairPoints> points{};
    int pointCount = 0;
};

struct JointRecord {
    HingeJoint2D* hinge = nullptr;
    b2Joint* joint = nullptr;
    bool dirty = true;
    bool warned = false;
};

class PhysicsWorldImpl final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
public:
    explicit PhysicsWorldImpl(Runtime& runtime);
    ~PhysicsWorldImpl() override;

    // ---- Settings ------------------------------------------------------
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    bool IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;
    int LayerMaskOf(int layer) const;
    void ApplyCollisionMatrix(const CollisionMatrix& matrix);
    int velocityIterations = 8;
    int positionIterations = 3;
    int subSteps = 1;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // ---- The step ------------------------------------------------------
    void Step(float dt);
    // Brings fixtures and static poses up to date (queries call this).
    void Sync();
    // Builds the fixtures of colliders added or changed since (forces need
    // the body's real shape to turn it).
    void ResolvePending();

    // ---- Components ----------------------------------------------------
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void MarkColliderDirty(Collider2D& collider);
    void OnColliderLayerChanged(Collider2D& collider);
    // Sends at once the exits still waiting that name this collider, before
    // its memory goes.
    void FlushExitsOf(const Collider2D& collider);
    // For a collider going away without its callbacks: no exits are sent.
    void DropCollider(Collider2D& collider);
    Rigidbody2D* AttachedRigidbody(const Collider2D& collider);
    ColliderBounds Bounds(const Collider2D& collider);
    bool ColliderContains(const Collider2D& collider, Vector2 point);

    void EnableBody(Rigidbody2D& rigidbody);
    void DisableBody(Rigidbody2D& rigidbody);
    void DestroyBody(Rigidbody2D& rigidbody);
    b2Body* BodyOf(const Rigidbody2D& rigidbody) const;
    void ApplyMass(BodyRecord& record);
    void OnBodyTypeChanged(BodyRecord& record);
    void RefreshBodyEnabled(Rigidbody2D& rigidbody);
    // Teleports the body and its object's transform.
    void SetBodyPose(BodyRecord& record, const b2Vec2* position, const float* angle);
    float fixedDeltaTime() const;

    void AddJoint(HingeJoint2D& hinge);
    void RemoveJoint(HingeJoint2D& hinge);
    void MarkJointDirty(HingeJoint2D& hinge);
    void RefreshJointSettings(HingeJoint2D& hinge);
    b2Joint* JointOf(const HingeJoint2D& hinge) const;

    void AddEffector(AreaEffector2D& effector);
    void RemoveEffector(AreaEffector2D& effector);

    // ---- Queries -------------------------------------------------------
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out);
    // Colliders whose shapes overlap `shape` (placed at `xf`), in creation order.
    void Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, std::vector<Collider2D*>& out);
    void OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t touchingPairCount() const;
    // The Box2D world itself, read by BarePhysicsBoard.
    const b2World& box2dWorld() const { return *world_; }

    // ---- Box2D callbacks (buffer only; the world is locked) -------------
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    friend class FixtureBuilder;

    // Sync steps
    void SweepDestroyed();
    void PushTransforms(bool forStep);
    void ResolveColliders();
    void Resolve(ColliderRecord& record);
    void ResolveJoints();
    void ApplyEffectors(float dt);
    void BeginMoves(float dt);
    void EndMoves();
    void PullTransforms();
    void FindTouchingPairs();
    void ScanKinematicTriggers();
    // Counts every change that can alter what the kinematic trigger scan
    // finds besides kinematic bodies moving: shapes made, removed or
    // re-filtered, bodies made, removed, enabled, retyped, or placed when not
    // dynamic.
    void NoteShapeChange(const b2Body* body) {
        if (body->GetType() != b2_dynamicBody) ++shapeStamp_;
    }
    std::uint64_t shapeStamp_ = 0;
    // The last full scan: the stamp it saw, the kinematic bodies and where
    // they stood, and the pairs it touched, in order. While none of that
    // changes, a scan would find the same pairs again.
    struct ScanMemory {
        bool valid = false;
        std::uint64_t stamp = 0;
        std::vector<std::pair<const b2Body*, b2Transform>> bodies;
        std::vector<std::pair<ColliderRecord*, ColliderRecord*>> touches;
    };
    ScanMemory scan_;
    std::vector<std::pair<const b2Body*, b2Transform>> scanBodiesNow_;
    bool ScanStillValid();
    void BuildEvents();
    void DispatchEvents();

    // Bodies
    BodyRecord* CreateBodyRecord(GameObject& object, Rigidbody2D* rigidbody);
    void DestroyBodyRecord(BodyRecord* record);
    BodyRecord* StaticHolderFor(GameObject& object);
    BodyRecord* BodyFor(const Collider2D& collider);
    void Detach(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);
    void BuildFixtures(ColliderRecord& record);

    // Pairs
    ContactPair* Touch(ColliderRecord* x, ColliderRecord* y, bool trigger, bool& flipped);
    void TouchContact(b2Contact* contact);
    void Capture(ContactPair& pair, const b2Contact* contact, bool flipped);
    void FreePair(std::uint32_t index);
    void QueueExit(const ContactPair& pair, std::vector<ContactEvent>& out);
    void MakeEvent(const ContactPair& pair, ContactEvent::Kind kind, std::vector<ContactEvent>& out);

    // Dispatch
    void DispatchList(std::vector<ContactEvent>& list);
    void Deliver(const ContactEvent& event, bool toA);
    void DeliverTo(const Ref<GameObject>& receiver, const ContactEvent& event, bool toA);
    void FillCollision(const ContactEvent& event, bool toA, Collider2D& self, Collider2D& other, Collision2D& collision,
                       std::array<ContactPoint2D, kMaxPairPoints>& points);

    ColliderRecord* RecordOf(const b2Fixture* fixture) const {
        return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    bool Queryable(const ColliderRecord& record, int layerMask) const;
    // The oldest collider holding the point, when rays start inside colliders.
    bool StartsInside(Vector2 origin, int layerMask, ColliderRecord*& first);

    Runtime& runtime_;
    std::unique_ptr<b2World> world_;
    std::array<std::uint32_t, 32> layerMasks_{};
    std::uint64_t step_ = 0;
    std::uint64_t nextSeq_ = 1;
    bool stepping_ = false;
    int dispatching_ = 0;

    std::vector<BodyRecord*> bodies_;
    std::unordered_map<const GameObject*, BodyRecord*> staticHolders_;
    std::vector<ColliderRecord*> colliders_;
    std::vector<ColliderRecord*> pending_;
    std::vector<JointRecord*> joints_;
    std::vector<AreaEffector2D*> effectors_;
    b2Body* ground_ = nullptr;  // the other end of joints pinned to the world

    std::vector<ContactPair> pairs_;
    std::vector<std::uint32_t> livePairs_;  // in creation order
    std::vector<std::uint32_t> deadPairs_;
    std::vector<std::uint32_t> freePairs_;

    std::vector<ContactEvent> pendingExits_;  // from colliders that left between steps
    std::vector<ContactEvent> enters_;
    std::vector<ContactEvent> stays_;
    std::vector<ContactEvent> exits_;
    std::vector<ContactEvent> batch_;
    std::vector<Ref<Behaviour>> receivers_;  // a stack: nested dispatch adds on top

    std::vector<std::uint32_t> scratchIndices_;
    std::vector<ColliderRecord*> queryScratch_;

public:
    // Reused by the single-answer queries, so they allocate nothing.
    std::vector<Collider2D*> queryResults;
};

}  // namespace detail
}  // namespace engine
