#include "game/table/AnimatedTrailParticle.h"

#include <vector>

#include "engine/motion/Animator.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace orvane {

void AnimatedTrailParticle::Awake() {
    VantorBehaviour2D::Awake();
    if (engine::Animator* own = animator()) {
        const std::vector<engine::AnimationClip>& clips = own->animationClips();
        if (!clips.empty()) {
            _animationName = clips.front().name;
            _animationDuration = clips.front().length;
        }
    }
    _initialized = true;
}

void AnimatedTrailParticle::OnEnable() {
    // The first enable comes before the wake; the trail shows its copies later.
    if (!_initialized) return;
    if (engine::Animator* own = animator(); own && !_animationName.empty()) own->Play(_animationName, 0, 0.0f);
    // An engine routine: hiding the copy ends it, so a copy shown again is
    // never cut short by the timer of its earlier showing, and a copy shown
    // every few frames keeps no growing list of finished handles.
    StartCoroutine(HideAfterAnimation(_animationDuration));
}

engine::Routine AnimatedTrailParticle::HideAfterAnimation(float duration) {
    co_await engine::WaitForSeconds(duration);
    gameObject()->SetActive(false);
}

}  // namespace orvane
