/*
 * Builds simple 2D scenes and records the contacts that occur in them. PhysicsTest makes the
 * objects, and its StepCounter advances g_fixedStep on each FixedUpdate. A ContactLog on an object
 * turns each engine callback into a Contact stamped with that counter, stores it, and then passes
 * it to an optional handler. Tests usually build objects, attach a log, run FixedSteps and query
 * the log with Count or First.
 */
#pragma once
// A small physics scene kit: balls, walls and a behaviour that writes down
// every contact callback its object receives.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace physics_test {

using engine::GameObject;
using engine::Vector2;

// Plain data filled by position in both Note overloads, so a field added or moved here must be
// matched there.
struct Contact {
    std::string what;   // "CollisionEnter", "TriggerStay", ...
    std::string other;  // the other collider's object
    // Stays zero, like point and normalImpulse, for trigger callbacks and for collisions that
    // report no contact points.
    Vector2 normal{0, 0};
    Vector2 relativeVelocity{0, 0};
    int contactCount = 0;
    long fixedStep = 0;  // which fixed step it came in
    // Left empty by Note and filled in by Add, which both overloads go through.
    std::string self;    // the receiving object
    Vector2 point{0, 0};
    float normalImpulse = 0.0f;
};

// Counts fixed steps so callbacks can tell which step they belong to.
inline long g_fixedStep = 0;

// Keeps contacts in the order they arrive. The stored name drops the engine's On prefix and 2D
// suffix: OnTriggerEnter2D is logged as "TriggerEnter", and tests must ask for that spelling.
class ContactLog : public engine::Behaviour {
public:
    std::vector<Contact> contacts;
    // Also written here, for a test that outlives the object.
    std::vector<Contact>* mirror = nullptr;
    // Runs after the entry has been stored, so a handler that calls Count already sees the contact
    // it is handling.
    std::function<void(ContactLog&, const Contact&)> onContact;

    // An empty other matches contacts with whichever object; otherwise the name must be equal.
    // With two enters from "A" and one from "B", Count("CollisionEnter") gives 3 and
    // Count("CollisionEnter", "A") gives 2.
    int Count(const std::string& what, const std::string& other = {}) const {
        int n = 0;
        for (const auto& c : contacts)
            if (c.what == what && (other.empty() || c.other == other)) ++n;
        return n;
    }
    // Returns the earliest match or null. The pointer leads into contacts, so the next recorded
    // contact may invalidate it; copy the entry if it must outlast another step.
    const Contact* First(const std::string& what, const std::string& other = {}) const {
        for (const auto& c : contacts)
            if (c.what == what && (other.empty() || c.other == other)) return &c;
        return nullptr;
    }

    void OnCollisionEnter2D(engine::Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay2D(engine::Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(engine::Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(engine::Collider2D& c) override { Note("TriggerEnter", c); }
    void OnTriggerStay2D(engine::Collider2D& c) override { Note("TriggerStay", c); }
    void OnTriggerExit2D(engine::Collider2D& c) override { Note("TriggerExit", c); }

private:
    void Note(const char* what, engine::Collision2D& c) {
        Contact entry{what, c.collider()->gameObject()->name(), {0, 0}, c.relativeVelocity(), c.contactCount(),
                      g_fixedStep, {}, {0, 0}, 0.0f};
        // GetContact(0) needs at least one contact point. Without one, the zeros set above stay in
        // place. Further points are counted in contactCount but their details are not kept.
        if (c.contactCount() > 0) {
            entry.normal = c.GetContact(0).normal;
            entry.point = c.GetContact(0).point;
            entry.normalImpulse = c.GetContact(0).normalImpulse;
        }
        Add(entry);
    }
    void Note(const char* what, engine::Collider2D& c) { Add(Contact{what, c.gameObject()->name(), {}, {}, 0, g_fixedStep, {}, {}, 0.0f}); }
    // Takes the entry by value, so the reference given to the handler does not point into contacts
    // and survives both a reallocation and the loss of this object. The handler must stay last:
    // after it returns, no member may be touched.
    void Add(Contact entry) {
        entry.self = gameObject()->name();
        contacts.push_back(entry);
        if (mirror) mirror->push_back(entry);
        // A copy: the handler may free this very object.
        if (auto handler = onContact) handler(*this, entry);
    }
};

class StepCounter : public engine::Behaviour {
public:
    void FixedUpdate() override { ++g_fixedStep; }
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    PhysicsTest() {
        // The counter is one global for the whole program, so it has to be reset or step numbers
        // would run on from the previous test.
        g_fixedStep = 0;
        Create("StepCounter")->AddComponent<StepCounter>();
    }

    engine::PhysicsWorld& world() { return rt().Module<engine::PhysicsWorld>(); }
    // One frame holding exactly one fixed step.
    void FixedSteps(int steps) { Step(steps, 0.02); }

    // Gives a ball with a Rigidbody2D, centred at the given point. Overlapping another object at
    // creation is allowed, and some tests rely on it.
    GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f, Vector2 velocity = {0, 0}) {
        GameObject* go = Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        rb->SetVelocity(velocity);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // Adds a collider but no Rigidbody2D; a test that wants the box to move adds one itself. The
    // position is the centre, so size {4, 1} at {0, -1} covers y from -1.5 to -0.5.
    GameObject* Wall(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }
    GameObject* Zone(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = Wall(name, at, size);
        go->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return go;
    }
    // Reuses a log that is already there, so repeated calls for one object return the same record
    // instead of splitting contacts over two.
    static ContactLog* Log(GameObject* go) {
        auto* log = go->GetComponent<ContactLog>();
        return log ? log : go->AddComponent<ContactLog>();
    }
    static engine::Rigidbody2D* Body(GameObject* go) { return go->GetComponent<engine::Rigidbody2D>(); }
    static Vector2 Position(GameObject* go) {
        const auto p = go->transform()->position();
        return {p.x, p.y};
    }
};

}  // namespace physics_test
