#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class PhysicsWorld;
namespace detail {
class PhysicsWorldImpl;
}

// Pushes every body whose colliders overlap one of this object's triggers that
// are marked usedByEffector, on every physics step while enabled.
class AreaEffector2D : public Behaviour {
public:
    AreaEffector2D();
    ~AreaEffector2D() override;

    // Degrees; relative to the object's rotation unless useGlobalAngle.
    float forceAngle() const { return forceAngle_; }
    void SetForceAngle(float degrees) { forceAngle_ = degrees; }
    bool useGlobalAngle() const { return useGlobalAngle_; }
    void SetUseGlobalAngle(bool global) { useGlobalAngle_ = global; }
    float forceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    // Damping of the bodies' velocities while inside.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    // Only bodies whose collider is on one of these layers are pushed.
    int colliderMask() const { return colliderMask_; }
    void SetColliderMask(int mask) { colliderMask_ = mask; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorldImpl;
    float forceAngle_ = 0.0f;
    bool useGlobalAngle_ = false;
    float forceMagnitude_ = 0.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.0f;
    int colliderMask_ = -1;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
