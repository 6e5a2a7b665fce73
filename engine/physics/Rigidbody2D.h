#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class PhysicsWorld;
namespace detail {
class PhysicsWorldImpl;
struct BodyRecord;
}  // namespace detail

enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };
enum class ForceMode2D : std::uint8_t { Force, Impulse };
// Continuous: swept against everything it can hit (what the ball needs).
enum class CollisionDetectionMode2D : std::uint8_t { Discrete, Continuous };
enum class RigidbodySleepMode2D : std::uint8_t { NeverSleep, StartAwake, StartAsleep };

enum class RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D c) {
    return (set & c) == c && c != RigidbodyConstraints2D::None;
}

// A 2D body: its object's transform follows the simulation and the simulation
// follows the transform when code moves the object. The colliders on its object
// and below it move with it.
//
// The mass is always the one set here (1 by default), whatever the colliders'
// sizes; rotational inertia follows the colliders' shapes scaled to that mass.
// Angles are in degrees, angular velocity in degrees per second.
//
// Disabling the component (or its object) takes the body out of the
// simulation, as simulated = false does; it keeps its velocity.
class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    // RigidbodyConstraints2D::None frees all.
    void SetConstraints(RigidbodyConstraints2D constraints);

    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    // The body's pose in the simulation. Setting them teleports the body and
    // its transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    // Moves the body to the pose during the next step, sweeping through it so
    // that what it meets is pushed (for kinematic bodies).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorldImpl;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    // Kept while the body does not exist yet (before the first enabling).
    Vector2 velocity_{0, 0};
    float angularVelocity_ = 0.0f;

    PhysicsWorld* world_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
