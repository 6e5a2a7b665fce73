#pragma once
#include <optional>

#include "engine/physics/ColliderBounds.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;
namespace detail {
class PhysicsWorldImpl;
struct ColliderRecord;
}  // namespace detail

// The base of every 2D collider. A collider takes part while it is enabled and
// its object is active. It belongs to the nearest Rigidbody2D on its object or
// above it; without one it is static, on a body of its own object.
//
// Shape changes (size, radius, points, offset, scale of the object) rebuild
// the collider's fixtures before the next physics step; trigger, material and
// layer changes take effect on the next step too.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The material, or null when the collider has none (friction 0.4, no bounce).
    const PhysicsMaterial2D* sharedMaterial() const { return material_ ? &*material_ : nullptr; }
    // Copies the material; null clears it.
    void SetSharedMaterial(const PhysicsMaterial2D* material);
    void SetSharedMaterial(const PhysicsMaterial2D& material) { SetSharedMaterial(&material); }
    float friction() const { return material_ ? material_->friction : 0.4f; }
    float bounciness() const { return material_ ? material_->bounciness : 0.0f; }

    // An AreaEffector2D on this object acts on what this trigger overlaps.
    bool usedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used) { usedByEffector_ = used; }

    // The body this collider moves with; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the collider's shapes; empty at the object's
    // position while the collider takes no part.
    ColliderBounds bounds() const;
    // Whether the world point lies inside the collider's shapes (lines never
    // contain a point).
    bool OverlapPoint(Vector2 point) const;

    void OnLayerChanged() override;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Rebuilds the fixtures before the next step (or the next query).
    void MarkShapeDirty();
    // The shapes in the object's local space.
    virtual void BuildShapes(ShapeBuilder& out) const = 0;

private:
    friend class detail::PhysicsWorldImpl;

    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    Vector2 offset_{0, 0};
    std::optional<PhysicsMaterial2D> material_;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
