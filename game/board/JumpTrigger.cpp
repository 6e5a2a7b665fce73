#include "game/board/JumpTrigger.h"

#include "engine/physics/Collider2D.h"
#include "game/board/Ramp.h"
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

engine::Routine JumpTrigger::_ScaleBack(engine::Ref<Ball2d> ball, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (Ball2d* jumped = ball.Get()) Ramp::ScaleBall(*jumped, BallScaleAfterJump, 0.2f);
}

}  // namespace orvane
