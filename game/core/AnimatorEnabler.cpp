/*
 * Awake finds the animator and image and switches both off; each OnEnable then starts CR_Enable,
 * which carries the sequence through two real-time waits. Without an animator no routine starts,
 * so the image stays off.
 */
#include "game/core/AnimatorEnabler.h"

#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Image.h"

namespace orvane {

// The routine does the work.
AnimatorEnabler::AnimatorEnabler() { callbackFlags_ = 0; }

void AnimatorEnabler::Awake() {
    VantorBehaviour2D::Awake();
    _animator = animator();
    _image = GetComponent<engine::Image>();
    if (engine::Animator* a = _animator.Get()) a->SetEnabled(false);
    if (engine::Image* image = _image.Get()) image->SetEnabled(false);
}

void AnimatorEnabler::OnEnable() {
    engine::Animator* a = _animator.Get();
    if (!a) return;
    // An earlier run may have been cut short while its clip was playing, leaving the animator on.
    a->SetEnabled(false);
    StartCoroutine(CR_Enable());
}

engine::Routine AnimatorEnabler::CR_Enable() {
    co_await engine::WaitForSecondsRealtime(Delay);
    engine::Animator* a = _animator.Get();
    if (!a) co_return;
    if (engine::Image* image = _image.Get()) image->SetEnabled(true);
    a->SetEnabled(true);
    const auto& clips = a->animationClips();
    // With no clip the routine ends here, leaving both the image and the animator on.
    if (clips.empty()) {
        engine::Log::Warning("AnimatorEnabler on " + gameObject()->name() + " has no clip to play");
        co_return;
    }
    const std::string firstClip = clips.front().name;
    const float length = clips.front().length;
    a->Play(firstClip, 0, 0.0f);
    // With a Delay of 0.5 and a 2 s clip, the animator goes off about 2.5 s after enabling.
    co_await engine::WaitForSecondsRealtime(length);
    if (engine::Animator* still = _animator.Get()) still->SetEnabled(false);
}

}  // namespace orvane
