/*
 * Keeps the settings of a hinge and passes changes on to the physics world, which adds and removes
 * the joint. Enabling looks up the current world and registers the component there; disabling,
 * destruction and the destructor take it out again. A setter stores its value first, then either
 * marks the joint for remaking or refreshes it in place, so values set before the first enabling
 * are simply kept in the fields.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

HingeJoint2D::HingeJoint2D() { callbackFlags_ = 0; }

HingeJoint2D::~HingeJoint2D() {
    // Covers an object freed while it still has a record; without one there is nothing to take
    // out.
    if (world_ && record_) world_->impl().RemoveJoint(*this);
}

void HingeJoint2D::OnEnable() {
    world_ = PhysicsWorld::Current();
    if (world_) world_->impl().AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
    if (world_) world_->impl().RemoveJoint(*this);
}

void HingeJoint2D::OnDestroy() {
    if (world_) world_->impl().RemoveJoint(*this);
}

// Anchors and bodies need a new joint; limits and the motor change in place.
void HingeJoint2D::Changed() {
    if (world_ && record_) world_->impl().MarkJointDirty(*this);
}

Rigidbody2D* HingeJoint2D::connectedBody() const { return connectedBody_.Get(); }

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = Ref<Rigidbody2D>(body);
    Changed();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Changed();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (world_) world_->impl().RefreshJointSettings(*this);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    if (world_) world_->impl().RefreshJointSettings(*this);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (world_) world_->impl().RefreshJointSettings(*this);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    if (world_) world_->impl().RefreshJointSettings(*this);
}

float HingeJoint2D::jointAngle() const {
    // The cast in the next line relies on the joint kept for this component being a revolute one.
    // Box2D answers in radians: 1.5708 comes out as about 90 degrees.
    const b2Joint* joint = world_ ? world_->impl().JointOf(*this) : nullptr;
    return joint ? static_cast<const b2RevoluteJoint*>(joint)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    const b2Joint* joint = world_ ? world_->impl().JointOf(*this) : nullptr;
    return joint ? static_cast<const b2RevoluteJoint*>(joint)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine
