/*
 * Brings an entering ball to 1.1 times BallScale in 0.1 s, taking over from a scale tween that is
 * still running.
 */
#include "game/board/RampLanding.h"

#include "engine/physics/Collider2D.h"
#include "game/board/Ramp.h"
#include "game/table/Ball2d.h"

namespace orvane {

RampLanding::RampLanding() { callbackFlags_ = 0; }

void RampLanding::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Ball2d* ball = Ramp::BallOf(other.gameObject())) Ramp::ScaleBall(*ball, 1.1f, 0.1f);
}

}  // namespace orvane
