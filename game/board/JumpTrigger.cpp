#include "game/board/JumpTrigger.h"

#include "engine/physics/Collider2D.h"
#include "game/board/Ramp.h"
#include "engine/scene/GameObject.h"
#include "game/core/MusicManager.h"
#include "game/table/Ball2d.h"

namespace orvane {

JumpTrigger::JumpTrigger() { callbackFlags_ = 0; }

void JumpTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball2d* ball = Ramp::BallOf(other.gameObject());
    if (!ball) return;
    if (!MuteSound) {
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBallJump();
    }
    Ramp::ScaleBall(*ball, BallScaleDuringJump, 0.2f);
    if (AutoScaleback) StartHandledCoroutine(_ScaleBack(engine::Ref<Ball2d>(ball), 0.25f));
}

// A ball that has left the floor it jumped on meanwhile (a ramp exit put it
// down) already has the size its new floor gave it; scaling it back to the
// jump's after-size then would leave it too big on the lower floor.
engine::Routine JumpTrigger::_ScaleBack(engine::Ref<Ball2d> ball, float delay) {
    const Ball2d* atJump = ball.Get();
    const int jumpLayer = atJump ? atJump->gameObject()->layer() : -1;
    co_await engine::WaitForSeconds(delay);
    Ball2d* jumped = ball.Get();
    if (!jumped || jumped->gameObject()->layer() != jumpLayer) co_return;
    Ramp::ScaleBall(*jumped, BallScaleAfterJump, 0.2f);
}

}  // namespace orvane
