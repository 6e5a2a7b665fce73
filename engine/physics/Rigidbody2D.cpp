/*
 * Drives one Box2D body through a record held by the physics world, and stands in for that body
 * while there is none. Settings such as mass, drag and constraints go into a field first and then
 * to the body if it exists. Reads of velocity and pose prefer the live body and fall back to the
 * stored velocity or the transform. The code tests record_ and then uses world_ unchecked, so a
 * record may be set only while world_ is.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
constexpr float kDeg2Rad = Mathf::Deg2Rad;
constexpr float kRad2Deg = Mathf::Rad2Deg;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// The Box2D body, when there is one.
b2Body* Body(detail::BodyRecord* record) { return record ? record->body : nullptr; }
}  // namespace

Rigidbody2D::Rigidbody2D() { callbackFlags_ = 0; }

Rigidbody2D::~Rigidbody2D() {
    if (world_ && record_) world_->impl().DestroyBody(*this);
}

void Rigidbody2D::OnEnable() {
    // Looked up again on each enabling. With no current world no body is requested, and the
    // component works from its fields and transform alone.
    world_ = PhysicsWorld::Current();
    if (world_) world_->impl().EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->impl().DisableBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->impl().DestroyBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (record_) world_->impl().OnBodyTypeChanged(*record_);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    // The comparison is negated so that NaN fails it too. 0, -2, NaN and infinity all end up as
    // 1e-4, which keeps the division by mass_ in AddForce defined.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody2D::SetMass: " + std::to_string(mass) + " is not a positive mass on " +
                     (gameObject() ? gameObject()->name() : std::string("?")));
        mass = std::isfinite(mass) && mass > 0.0f ? mass : 1e-4f;
    }
    mass_ = mass;
    if (record_) world_->impl().ApplyMass(*record_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = Body(record_)) {
        b->SetGravityScale(scale);
        // Box2D does not integrate sleeping bodies, so a resting one would ignore its new gravity
        // until something else woke it. Gravity acts on dynamic bodies only.
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (b2Body* b = Body(record_)) b->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (b2Body* b = Body(record_)) b->SetAngularDamping(angularDrag_);
}

Vector2 Rigidbody2D::velocity() const {
    if (const b2Body* b = Body(record_)) return FromB2(b->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (b2Body* b = Body(record_)) b->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians and the field in degrees: a body turning at pi radians per second
    // reads as 180.
    if (const b2Body* b = Body(record_)) return b->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = Body(record_)) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Freezing adds bit 4 and leaves the position bits alone; unfreezing masks with 3, so
    // FreezeAll (7) becomes FreezePosition (3).
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & RigidbodyConstraints2D::FreezePosition);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (b2Body* b = Body(record_)) {
        b->SetFixedRotation(freezeRotation());
        // Must come after SetFixedRotation: when that flag changes, Box2D recomputes the mass from
        // the fixtures' densities, which would replace the mass set here.
        world_->impl().ApplyMass(*record_);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (record_) world_->impl().RefreshBodyEnabled(*this);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    // Box2D already sweeps ordinary dynamic bodies against static ones; the bullet flag extends
    // this to moving bodies.
    if (b2Body* b = Body(record_)) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    // Forbidding sleep also wakes a sleeping body. StartAwake and StartAsleep have the same effect
    // here: both allow sleep.
    if (b2Body* b = Body(record_)) b->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

bool Rigidbody2D::IsSleeping() const {
    const b2Body* b = Body(record_);
    // False without a body, so IsAwake then answers true.
    return b && !b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Body(record_)) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Putting a body to sleep also clears its velocities and accumulated forces in Box2D.
    if (b2Body* b = Body(record_)) b->SetAwake(false);
}

Vector2 Rigidbody2D::position() const {
    if (const b2Body* b = Body(record_)) return FromB2(b->GetPosition());
    const Vector3 p = transform() ? transform()->position() : Vector3(0);
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (record_) {
        const b2Vec2 p = ToB2(position);
        world_->impl().SetBodyPose(*record_, &p, nullptr);
        return;
    }
    // Only x and y come from the caller; the object keeps its depth.
    if (Transform* t = transform()) t->SetPosition(Vector3(position, t->position().z));
}

float Rigidbody2D::rotation() const {
    if (const b2Body* b = Body(record_)) return b->GetAngle() * kRad2Deg;
    return transform() ? AngleZ(transform()->rotation()) : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (record_) {
        const float a = degrees * kDeg2Rad;
        world_->impl().SetBodyPose(*record_, nullptr, &a);
        return;
    }
    if (Transform* t = transform()) t->SetRotation(QuaternionZ(degrees));
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (record_) world_->impl().ResolvePending();
    if (const b2Body* b = Body(record_)) return FromB2(b->GetWorldCenter());
    return position();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!record_) {
        SetPosition(position);
        return;
    }
    // Only notes the target, so position() does not change in this call, and a later call replaces
    // a target not yet used.
    record_->movePosition = true;
    record_->targetPosition = ToB2(position);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!record_) {
        SetRotation(degrees);
        return;
    }
    // The nearest turn to the target, so a move never spins the long way round.
    const float current = record_->body->GetAngle();
    // Body angles are not wrapped to one turn. At 350 degrees with a target of 10, the difference
    // of -340 becomes 20, so the body heads for 370.
    record_->moveRotation = true;
    record_->targetAngle = current + std::remainder(degrees * kDeg2Rad - current, 2.0f * b2_pi);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (record_) world_->impl().ResolvePending();
    b2Body* b = Body(record_);
    // With mass 2, an impulse of 6 adds 3 to the stored velocity.
    if (!b) {
        // Before the body exists an impulse still counts; a force lasts no step.
        if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic) velocity_ += force / mass_;
        return;
    }
    // An impulse changes the velocity at once, while a force accumulates until the next step. The
    // true argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (record_) world_->impl().ResolvePending();
    b2Body* b = Body(record_);
    if (!b) {
        // The point of application is dropped here, so an impulse given early adds no spin.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else b->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (record_) world_->impl().ResolvePending();
    b2Body* b = Body(record_);
    // Without a body there is no rotational inertia to turn a torque into spin, so neither mode
    // has an effect.
    if (!b) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}


}  // namespace engine
