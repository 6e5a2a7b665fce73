/*
 * Tweens an entering ball to 1.3 times BallScale in 0.1 s, replacing its running scale tween;
 * other colliders are ignored.
 */
#include "game/board/RampExitJump.h"

#include "engine/physics/Collider2D.h"
#include "game/board/Ramp.h"
#include "game/table/Ball2d.h"

namespace orvane {

RampExitJump::RampExitJump() { callbackFlags_ = 0; }

void RampExitJump::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Ball2d* ball = Ramp::BallOf(other.gameObject())) Ramp::ScaleBall(*ball, 1.3f, 0.1f);
}

}  // namespace orvane
