/*
 * Finds the other side's object, preferring its body's object to the collider's, and guards
 * indexed access to the contacts.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    if (rigidbody_) return rigidbody_->gameObject();
    return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    // With 2 contacts, indices 0 and 1 pass; -1 and 2 give the default point.
    if (index < 0 || index >= contactCount()) return {};
    return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
