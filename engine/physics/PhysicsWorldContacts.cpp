// The contact half of the world: touching pairs found during and after a
// step, turned into enter/stay/exit callbacks once the step is over.

#include <algorithm>
#include <exception>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace engine::detail {

namespace {

Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

template <class F>
class QueryAdapter final : public b2QueryCallback {
public:
    explicit QueryAdapter(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

}  // namespace

// ---- Pairs ------------------------------------------------------------------

ContactPair* PhysicsWorldImpl::Touch(ColliderRecord* x, ColliderRecord* y, bool trigger, bool& flipped) {
    ColliderRecord* a = x->seq < y->seq ? x : y;
    ColliderRecord* b = a == x ? y : x;
    flipped = a != x;
    const std::vector<std::uint32_t>& shorter = a->pairs.size() <= b->pairs.size() ? a->pairs : b->pairs;
    for (std::uint32_t index : shorter) {
        ContactPair& pair = pairs_[index];
        if (pair.a == a && pair.b == b && pair.trigger == trigger) {
            pair.touchedStep = step_;
            return &pair;
        }
    }
    // They meet for the first time.
    std::uint32_t index;
    if (!freePairs_.empty()) {
        index = freePairs_.back();
        freePairs_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    ContactPair& pair = pairs_[index];
    pair = ContactPair{};
    pair.a = a;
    pair.b = b;
    pair.trigger = trigger;
    pair.alive = true;
    pair.seq = nextSeq_++;
    pair.touchedStep = step_;
    a->pairs.push_back(index);
    b->pairs.push_back(index);
    livePairs_.push_back(index);
    return &pair;
}

void PhysicsWorldImpl::TouchContact(b2Contact* contact) {
    ColliderRecord* x = RecordOf(contact->GetFixtureA());
    ColliderRecord* y = RecordOf(contact->GetFixtureB());
    if (!x || !y || !x->body || !y->body) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    bool flipped = false;
    if (ContactPair* pair = Touch(x, y, trigger, flipped)) Capture(*pair, contact, flipped);
}

void PhysicsWorldImpl::Capture(ContactPair& pair, const b2Contact* contact, bool flipped) {
    // The first sight of the pair in a step fixes its velocities: this runs
    // before the solver has worked on the contact.
    if (pair.capturedStep != step_) {
        pair.capturedStep = step_;
        pair.pointCount = 0;
        pair.sourceTotal = 0;
        pair.normal = Vector2(0, 0);
        pair.velocityA = FromB2(pair.a->body->body->GetLinearVelocity());
        pair.velocityB = FromB2(pair.b->body->body->GetLinearVelocity());
    }
    if (!contact || pair.trigger) return;
    // Is this Box2D contact already in? Its first view is the one that counts.
    for (int s = 0; s < pair.sourceTotal; ++s)
        if (pair.sources[static_cast<std::size_t>(s)] == contact) return;
    const b2Manifold* manifold = const_cast<b2Contact*>(contact)->GetManifold();
    if (manifold->pointCount == 0 || pair.sourceTotal == kMaxPairSources) return;

    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from its fixture A to B; ours from pair.a to pair.b.
    const Vector2 normal = flipped ? -FromB2(world.normal) : FromB2(world.normal);
    if (pair.pointCount == 0) pair.normal = normal;
    const int s = pair.sourceTotal++;
    pair.sources[static_cast<std::size_t>(s)] = contact;
    pair.sourceFirst[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(pair.pointCount);
    int added = 0;
    for (int i = 0; i < manifold->pointCount && pair.pointCount < kMaxPairPoints; ++i) {
        PairPoint& point = pair.points[static_cast<std::size_t>(pair.pointCount++)];
        point = PairPoint{FromB2(world.points[i]), world.separations[i], 0.0f, 0.0f};
        ++added;
    }
    pair.sourceCount[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(added);
}

void PhysicsWorldImpl::FreePair(std::uint32_t index) {
    ContactPair& pair = pairs_[index];
    if (!pair.alive) return;
    pair.alive = false;
    std::erase(pair.a->pairs, index);
    std::erase(pair.b->pairs, index);
    // The slot is reused only after the live list has let go of it.
    deadPairs_.push_back(index);
}

void PhysicsWorldImpl::MakeEvent(const ContactPair& pair, ContactEvent::Kind kind, std::vector<ContactEvent>& out) {
    ContactEvent& e = out.emplace_back();
    e.kind = kind;
    e.trigger = pair.trigger;
    e.enterPending = kind == ContactEvent::Kind::Exit && !pair.delivered;
    e.pairIndex = static_cast<std::uint32_t>(&pair - pairs_.data());
    e.pairSeq = pair.seq;
    e.a = Ref<Collider2D>(pair.a->collider);
    e.b = Ref<Collider2D>(pair.b->collider);
    e.rigidbodyA = Ref<Rigidbody2D>(pair.a->body ? pair.a->body->rigidbody : nullptr);
    e.rigidbodyB = Ref<Rigidbody2D>(pair.b->body ? pair.b->body->rigidbody : nullptr);
    e.normal = pair.normal;
    e.velocityA = pair.velocityA;
    e.velocityB = pair.velocityB;
    e.pointCount = kind == ContactEvent::Kind::Exit ? 0 : pair.pointCount;
    for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<std::size_t>(i)] = pair.points[static_cast<std::size_t>(i)];
}

void PhysicsWorldImpl::QueueExit(const ContactPair& pair, std::vector<ContactEvent>& out) {
    MakeEvent(pair, ContactEvent::Kind::Exit, out);
}

// ---- After the step ---------------------------------------------------------

void PhysicsWorldImpl::FindTouchingPairs() {
    // Box2D only calls back when a contact starts or is solved; triggers that
    // go on overlapping and bodies at rest are found here.
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        TouchContact(c);
    }
}

bool PhysicsWorldImpl::ScanStillValid() {
    scanBodiesNow_.clear();
    for (BodyRecord* rec : bodies_) {
        const b2Body* body = rec->body;
        if (body->GetType() == b2_kinematicBody && body->IsEnabled()) scanBodiesNow_.emplace_back(body, body->GetTransform());
    }
    if (!scan_.valid || scan_.stamp != shapeStamp_ || scan_.bodies.size() != scanBodiesNow_.size()) return false;
    for (std::size_t i = 0; i < scanBodiesNow_.size(); ++i) {
        const auto& [body, xf] = scanBodiesNow_[i];
        const auto& [was, wasXf] = scan_.bodies[i];
        if (body != was || xf.p.x != wasXf.p.x || xf.p.y != wasXf.p.y || xf.q.s != wasXf.q.s || xf.q.c != wasXf.q.c)
            return false;
    }
    return true;
}

void PhysicsWorldImpl::ScanKinematicTriggers() {
    // Box2D makes no contacts between bodies that are not dynamic, but a
    // kinematic body still overlaps static and kinematic triggers (a paused
    // ball stays inside its zones).
    // Nothing that is not dynamic has moved or changed since the last scan:
    // touch what it found, in the same order, without asking the tree again.
    if (ScanStillValid()) {
        for (const auto& [mine, theirs] : scan_.touches) {
            bool flipped = false;
            if (ContactPair* pair = Touch(mine, theirs, true, flipped)) Capture(*pair, nullptr, flipped);
        }
        return;
    }
    scan_.valid = true;
    scan_.stamp = shapeStamp_;
    scan_.bodies.swap(scanBodiesNow_);
    scan_.touches.clear();
    for (BodyRecord* rec : bodies_) {
        b2Body* body = rec->body;
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            ColliderRecord* mine = RecordOf(f);
            if (!mine) continue;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            QueryAdapter query([&](b2Fixture* g) {
                b2Body* other = g->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) return true;
                if (!f->IsSensor() && !g->IsSensor()) return true;
                ColliderRecord* theirs = RecordOf(g);
                if (!theirs || !theirs->body) return true;
                if (!LayersCollide(mine->collider->gameObject()->layer(), theirs->collider->gameObject()->layer()))
                    return true;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
                    return true;
                bool flipped = false;
                scan_.touches.emplace_back(mine, theirs);
                if (ContactPair* pair = Touch(mine, theirs, true, flipped)) Capture(*pair, nullptr, flipped);
                return true;
            });
            world_->QueryAABB(&query, box);
        }
    }
}

void PhysicsWorldImpl::BuildEvents() {
    enters_.clear();
    stays_.clear();
    exits_.clear();
    scratchIndices_.clear();
    for (std::uint32_t index : livePairs_) {
        ContactPair& pair = pairs_[index];
        if (!pair.alive) continue;
        if (pair.touchedStep == step_) {
            MakeEvent(pair, pair.reported ? ContactEvent::Kind::Stay : ContactEvent::Kind::Enter,
                      pair.reported ? stays_ : enters_);
            pair.reported = true;
            scratchIndices_.push_back(index);
            continue;
        }
        // Not touching any more.
        if (pair.reported) MakeEvent(pair, ContactEvent::Kind::Exit, exits_);
        FreePair(index);
    }
    livePairs_.swap(scratchIndices_);
    scratchIndices_.clear();
    freePairs_.insert(freePairs_.end(), deadPairs_.begin(), deadPairs_.end());
    deadPairs_.clear();
}

// ---- Dispatch ---------------------------------------------------------------

void PhysicsWorldImpl::DispatchEvents() {
    ++dispatching_;
    // Exits of colliders that left between steps happened first.
    batch_.swap(pendingExits_);
    DispatchList(batch_);
    batch_.clear();
    DispatchList(enters_);
    DispatchList(stays_);
    DispatchList(exits_);
    // Colliders disabled or destroyed by the callbacks send their exits now.
    while (!pendingExits_.empty()) {
        batch_.swap(pendingExits_);
        DispatchList(batch_);
        batch_.clear();
    }
    --dispatching_;
}

void PhysicsWorldImpl::FlushExitsOf(const Collider2D& collider) {
    if (pendingExits_.empty()) return;
    std::vector<ContactEvent> mine;
    auto names = [&](const ContactEvent& e) {
        return e.a.GetEvenIfDestroyed() == &collider || e.b.GetEvenIfDestroyed() == &collider;
    };
    // An exit whose enter has not gone out yet goes with it: that enter
    // cannot be sent once the collider's memory is gone.
    for (const ContactEvent& e : pendingExits_)
        if (names(e) && !e.enterPending) mine.push_back(e);
    std::erase_if(pendingExits_, names);
    DispatchList(mine);
}

void PhysicsWorldImpl::DispatchList(std::vector<ContactEvent>& list) {
    // Handlers may append to pendingExits_ but never to the list being sent.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContactEvent& e = list[i];
        if (e.kind == ContactEvent::Kind::Enter) {
            ContactPair& pair = pairs_[e.pairIndex];
            if (pair.seq == e.pairSeq) pair.delivered = true;
        }
        Deliver(e, true);
        Deliver(e, false);
    }
}

void PhysicsWorldImpl::Deliver(const ContactEvent& e, bool toA) {
    // A destroyed receiver gets nothing more.
    Collider2D* self = (toA ? e.a : e.b).Get();
    if (!self) return;
    const Ref<GameObject> own(self->gameObject());
    // A collider on a child of its body also tells the body's object.
    Rigidbody2D* selfBody = (toA ? e.rigidbodyA : e.rigidbodyB).Get();
    const Ref<GameObject> bodyObject(selfBody && selfBody->gameObject() != self->gameObject() ? selfBody->gameObject()
                                                                                           : nullptr);
    DeliverTo(own, e, toA);
    if (bodyObject.GetEvenIfDestroyed()) DeliverTo(bodyObject, e, toA);
}

void PhysicsWorldImpl::DeliverTo(const Ref<GameObject>& receiver, const ContactEvent& e, bool toA) {
    GameObject* go = receiver.Get();
    if (!go || !go->activeInHierarchy()) return;
    // Which callback is this? Behaviours without a handler of their own are not asked.
    Behaviour::ContactCallback callback;
    switch (e.kind) {
        case ContactEvent::Kind::Enter: callback = e.trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter; break;
        case ContactEvent::Kind::Stay: callback = e.trigger ? Behaviour::kTriggerStay : Behaviour::kCollisionStay; break;
        default: callback = e.trigger ? Behaviour::kTriggerExit : Behaviour::kCollisionExit; break;
    }
    // The behaviours as they are now; ones added by a handler wait for the next step.
    const std::size_t base = receivers_.size();
    for (const auto& c : go->components())
        if (auto* b = c->AsBehaviour(); b && !b->IsDestroyed() && b->HandlesContact(callback)) receivers_.emplace_back(b);
    const std::size_t end = receivers_.size();
    if (end == base) return;
    for (std::size_t i = base; i < end; ++i) {
        // A handler may destroy or deactivate the receiver: then it hears no more.
        go = receiver.Get();
        if (!go || !go->activeInHierarchy()) break;
        Behaviour* b = receivers_[i].Get();
        if (!b) continue;
        // Handlers may free anything (DestroyImmediate): look everything up afresh.
        Collider2D* self = (toA ? e.a : e.b).GetEvenIfDestroyed();
        Collider2D* other = (toA ? e.b : e.a).GetEvenIfDestroyed();
        if (!self || !other) break;
        try {
            if (e.trigger) {
                switch (e.kind) {
                    case ContactEvent::Kind::Enter: b->OnTriggerEnter2D(*other); break;
                    case ContactEvent::Kind::Stay: b->OnTriggerStay2D(*other); break;
                    case ContactEvent::Kind::Exit: b->OnTriggerExit2D(*other); break;
                }
                continue;
            }
            Collision2D collision;
            std::array<ContactPoint2D, kMaxPairPoints> points;
            FillCollision(e, toA, *self, *other, collision, points);
            switch (e.kind) {
                case ContactEvent::Kind::Enter: b->OnCollisionEnter2D(collision); break;
                case ContactEvent::Kind::Stay: b->OnCollisionStay2D(collision); break;
                case ContactEvent::Kind::Exit: b->OnCollisionExit2D(collision); break;
            }
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Exception: ") + ex.what());
        } catch (...) {
            Log::Exception("Exception: unknown error in a contact callback");
        }
    }
    receivers_.resize(base);
}

void PhysicsWorldImpl::FillCollision(const ContactEvent& e, bool toA, Collider2D& self, Collider2D& other,
                                     Collision2D& collision, std::array<ContactPoint2D, kMaxPairPoints>& points) {
    Rigidbody2D* selfBody = (toA ? e.rigidbodyA : e.rigidbodyB).Get();
    Rigidbody2D* otherBody = (toA ? e.rigidbodyB : e.rigidbodyA).Get();
    // Our normal runs from a to b, so it points at b.
    const Vector2 normal = toA ? -e.normal : e.normal;
    const Vector2 relative = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    for (int i = 0; i < e.pointCount; ++i) {
        const PairPoint& p = e.points[static_cast<std::size_t>(i)];
        points[static_cast<std::size_t>(i)] = ContactPoint2D{
            p.point, normal, p.separation, p.normalImpulse, p.tangentImpulse, relative, &other, &self, otherBody, selfBody};
    }
    collision.collider_ = &other;
    collision.otherCollider_ = &self;
    collision.rigidbody_ = otherBody;
    collision.otherRigidbody_ = selfBody;
    collision.relativeVelocity_ = relative;
    collision.contacts_ = std::span<const ContactPoint2D>(points.data(), static_cast<std::size_t>(e.pointCount));
}

}  // namespace engine::detail
