/*
 * Gives one runtime its physics world: the constructor hooks Step into the fixed step, and the
 * other calls pass on to the implementation object, with iteration and sub-step counts clamped
 * first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), impl_(std::make_unique<detail::PhysicsWorldImpl>(runtime)) {
    // Registered with this as the owner, the key the destructor removes it by. The delta is read
    // at each run, so a changed fixedDeltaTime counts from the next one.
    runtime_.AddHook(
        Phase::FixedStep, 0, [this] { Step(static_cast<float>(runtime_.time().fixedDeltaTime)); }, this);
}

// The hook captures this, so it has to go before impl_ is destroyed, which happens after this
// body.
PhysicsWorld::~PhysicsWorld() { runtime_.RemoveHooks(this); }

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Module<PhysicsWorld>() : nullptr;
}

Vector2 PhysicsWorld::gravity() const { return impl_->gravity(); }
void PhysicsWorld::SetGravity(Vector2 gravity) { impl_->SetGravity(gravity); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    impl_->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !impl_->LayersCollide(layer1, layer2);
}
int PhysicsWorld::GetLayerCollisionMask(int layer) const { return impl_->LayerMaskOf(layer); }
void PhysicsWorld::ApplyCollisionMatrix(const CollisionMatrix& matrix) { impl_->ApplyCollisionMatrix(matrix); }

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    // At least one pass of each kind stays: 0 or -3 becomes 1.
    impl_->velocityIterations = velocityIterations < 1 ? 1 : velocityIterations;
    impl_->positionIterations = positionIterations < 1 ? 1 : positionIterations;
}
int PhysicsWorld::subSteps() const { return impl_->subSteps; }
void PhysicsWorld::SetSubSteps(int subSteps) { impl_->subSteps = subSteps < 1 ? 1 : subSteps; }

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodyCount(); }
std::size_t PhysicsWorld::touchingPairCount() const { return impl_->touchingPairCount(); }

}  // namespace engine
