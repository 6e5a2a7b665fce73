#pragma once
// The 2D physics world of one Runtime: a module created on first use by any
// body, collider, joint, effector or Physics2D call.
//
// Each fixed step it pushes moved transforms to their bodies (a teleport for
// dynamic and static bodies, a target swept through during the step for
// kinematic ones), runs one simulation step of the fixed delta, pulls the
// bodies back into their transforms and then dispatches the contacts buffered
// during the step: exits of colliders that left since the last step first,
// then enters, stays and exits of this step, each in the order the touching
// pairs first met.

#include <cstddef>
#include <memory>

#include "engine/physics/CollisionMatrix.h"
#include "engine/scene/Math.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace detail {
class PhysicsWorldImpl;
}

class PhysicsWorld final : public RuntimeModule {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    // The world of Runtime::Current(), made if it has none; null without a runtime.
    static PhysicsWorld* Current();

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // The layer matrix; an unknown layer number is refused with a log line.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    int GetLayerCollisionMask(int layer) const;
    // Starts from "everything collides" and ignores the table's pairs. The
    // world applies the registry's table (CollisionMatrix::kAssetName) when it
    // is made.
    void ApplyCollisionMatrix(const CollisionMatrix& matrix);

    // Solver passes per step; each step may be split into equal sub-steps.
    void SetIterations(int velocityIterations, int positionIterations);
    int subSteps() const;
    void SetSubSteps(int subSteps);

    // One fixed step by hand (the FixedStep hook calls this with the fixed delta).
    void Step(float dt);

    // For tests and benchmarks.
    std::size_t bodyCount() const;
    std::size_t touchingPairCount() const;

    detail::PhysicsWorldImpl& impl() { return *impl_; }
    const detail::PhysicsWorldImpl& impl() const { return *impl_; }

private:
    Runtime& runtime_;
    std::unique_ptr<detail::PhysicsWorldImpl> impl_;
};

}  // namespace engine
