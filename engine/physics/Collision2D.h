#pragma once
#include <span>

#include "engine/physics/ContactPoint2D.h"
#include "engine/scene/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
namespace detail {
class PhysicsWorldImpl;
}

// A collision as reported to one of the two objects involved. "collider" is
// always the other side's collider and "otherCollider" the receiver's own.
// Valid for the callback that receives it.
class Collision2D {
public:
    Collider2D* collider() const { return collider_; }
    Collider2D* otherCollider() const { return otherCollider_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
    // The other side's object: its body's object when it has a body, else the
    // collider's own object.
    GameObject* gameObject() const;
    Transform* transform() const;

    // The other body's velocity minus the receiver's, taken before the solver
    // resolved this contact.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    std::span<const ContactPoint2D> contacts() const { return contacts_; }
    // The contact at index; a default point (all zero) when out of range.
    ContactPoint2D GetContact(int index) const;

private:
    friend class detail::PhysicsWorldImpl;
    Collider2D* collider_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Rigidbody2D* otherRigidbody_ = nullptr;
    Vector2 relativeVelocity_{0, 0};
    std::span<const ContactPoint2D> contacts_;
};

}  // namespace engine
