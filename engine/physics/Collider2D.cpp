/*
 * Ties a collider to the world that is current when it is enabled. Shape, trigger and material
 * changes only mark it dirty there, and queries are passed on, both only while it has a world and
 * a record.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Collider2D() { callbackFlags_ = 0; }

Collider2D::~Collider2D() {
    if (world_ && record_) world_->impl().DropCollider(*this);
}

void Collider2D::OnEnable() {
    world_ = PhysicsWorld::Current();
    if (world_) world_->impl().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // world_ is kept, so that OnDestroy can still flush exits after a disable.
    if (world_) world_->impl().RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    // The memory goes at the end of this frame: exits naming us go out now.
    if (world_) world_->impl().FlushExitsOf(*this);
}

void Collider2D::MarkShapeDirty() {
    if (world_ && record_) world_->impl().MarkColliderDirty(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    MarkShapeDirty();
}

// No comparison here, unlike SetIsTrigger and SetOffset: setting an equal material marks the shape
// dirty as well.
void Collider2D::SetSharedMaterial(const PhysicsMaterial2D* material) {
    if (material) material_ = *material;
    else material_.reset();
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return world_ && record_ ? world_->impl().AttachedRigidbody(*this) : nullptr;
}

ColliderBounds Collider2D::bounds() const {
    if (world_ && record_) return world_->impl().Bounds(*this);
    // The extents stay zero, so the box is a single point, at the origin when there is no
    // transform.
    ColliderBounds b;
    if (transform()) b.center = transform()->position();
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return world_ && record_ && world_->impl().ColliderContains(*this, point);
}

void Collider2D::OnLayerChanged() {
    if (world_ && record_) world_->impl().OnColliderLayerChanged(*this);
}

}  // namespace engine
