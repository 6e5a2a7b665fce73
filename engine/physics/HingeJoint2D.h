#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
class PhysicsWorldImpl;
struct JointRecord;
}  // namespace detail

// Angles in degrees, relative to the pose the joint was made in.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};

struct JointMotor2D {
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;
};

// Pins the Rigidbody2D on its object to another body (or to the world) at an
// anchor, letting it turn about it. The joint exists while the component is
// enabled and both bodies simulate: disabling it removes the joint, enabling
// makes it again from the bodies' poses of that moment.
class HingeJoint2D : public Behaviour {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    // Null pins the body to the world.
    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);

    // In this object's local space.
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    // In the connected body's local space (world space without one). Worked
    // out from the anchor when the joint is made while auto-configuring.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    // This body's angle relative to the connected one, from the pose the joint
    // was made in; 0 while there is no joint.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorldImpl;
    void Changed();

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_{0, 0};
    Vector2 connectedAnchor_{0, 0};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;

    PhysicsWorld* world_ = nullptr;
    detail::JointRecord* record_ = nullptr;
};

}  // namespace engine
