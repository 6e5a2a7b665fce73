/*
 * Staggers a light's switch-on: OnEnable puts the animator and sprite in their starting states,
 * then starts LightUp, which enables them in two equal steps.
 */
#include "game/board/BoardLight.h"

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace orvane {

BoardLight::BoardLight() { callbackFlags_ = 0; }

void BoardLight::OnEnable() {
    if (engine::Animator* clips = animator()) clips->SetEnabled(false);
    if (engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetEnabled(!DelaySpriteEnabled);
    // The fade-in of an earlier switching-on would show this one early.
    engine::Scheduler::Kill(_lightUp);
    // LightUp gets half the delay because it waits twice: a delay of 2 enables the sprite after 1
    // second and the animator after 2.
    _lightUp = StartHandledCoroutine(LightUp(AnimationStartDelay * 0.5f));
}

engine::Routine BoardLight::LightUp(float halfDelay) {
    co_await engine::WaitForSeconds(halfDelay);
    if (engine::SpriteRenderer* sprite = spriteRenderer()) sprite->SetEnabled(true);
    co_await engine::WaitForSeconds(halfDelay);
    if (engine::Animator* clips = animator()) clips->SetEnabled(true);
}

}  // namespace orvane
