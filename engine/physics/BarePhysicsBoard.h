#pragma once
// The shapes of a physics world copied into a plain Box2D world with nothing
// of ours around it: no transforms, no contact buffering, no callbacks. A
// benchmark steps it beside the real world to show what the wrapper adds.

#include <memory>

namespace engine {

class PhysicsWorld;

class BarePhysicsBoard {
public:
    // Copies every fixture of the world's static and kinematic bodies, and
    // `balls` balls shaped like the world's first bullet body (a ball of
    // radius 0.3 when it has none), placed where the world's bullets are.
    BarePhysicsBoard(const PhysicsWorld& world, int balls);
    ~BarePhysicsBoard();
    BarePhysicsBoard(const BarePhysicsBoard&) = delete;
    BarePhysicsBoard& operator=(const BarePhysicsBoard&) = delete;

    // One step of `dt` seconds with the world's iterations and sub-steps; a
    // ball that falls off the table is served again at the top.
    void Step(float dt);
    int ballCount() const;
    int bodyCount() const;
    int ballsServedAgain() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
