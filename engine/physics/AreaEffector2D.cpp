/*
 * Registers the effector with the physics world current at enable; world_ stays set after
 * OnDisable, so the destructor calls RemoveEffector even when a disable already has.
 */
#include "engine/physics/AreaEffector2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

AreaEffector2D::AreaEffector2D() { callbackFlags_ = 0; }

AreaEffector2D::~AreaEffector2D() {
    if (world_) world_->impl().RemoveEffector(*this);
}

void AreaEffector2D::OnEnable() {
    world_ = PhysicsWorld::Current();
    if (world_) world_->impl().AddEffector(*this);
}

void AreaEffector2D::OnDisable() {
    if (world_) world_->impl().RemoveEffector(*this);
}

}  // namespace engine
