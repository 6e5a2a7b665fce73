#pragma once
// A bump that makes a passing ball look as if it jumps: it grows (with the
// jump sound) and, when set, shrinks back by itself a moment later. Neither
// the ball's floor nor its drawing order changes.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace orvane {

class Ball2d;

class JumpTrigger : public VantorBehaviour2D {
public:
    JumpTrigger();

    float BallScaleDuringJump = 1.0f;
    float BallScaleAfterJump = 1.0f;
    bool AutoScaleback = false;
    bool MuteSound = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Routine _ScaleBack(engine::Ref<Ball2d> ball, float delay);
};

}  // namespace orvane
