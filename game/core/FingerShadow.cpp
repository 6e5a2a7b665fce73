/*
 * Plays a marker's appear, idle and vanish clips as SetEnabled flips its status. Awake records the
 * scale and fills the shared clip data, so it has to run before the first SetEnabled. Each change
 * of status then stops the running routine and starts the one for the new status, so an old wait
 * does not finish into the new state.
 */
#include "game/core/FingerShadow.h"

#include "engine/motion/Animator.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace orvane {

std::string FingerShadow::_animationStartName;
std::string FingerShadow::_animationIdleName;
std::string FingerShadow::_animationEndName;
float FingerShadow::_endAnimationDuration = 0.0f;
float FingerShadow::_startAnimationDuration = 0.0f;
bool FingerShadow::_classInitialized = false;

FingerShadow::FingerShadow() { callbackFlags_ = 0; }

void FingerShadow::ResetStatics() {
    _animationStartName.clear();
    _animationIdleName.clear();
    _animationEndName.clear();
    _endAnimationDuration = 0.0f;
    _startAnimationDuration = 0.0f;
    _classInitialized = false;
}

void FingerShadow::Awake() {
    VantorBehaviour2D::Awake();
    _currentStatus = false;
    _initialScale = transform()->localScale();
    engine::Animator* own = GetComponent<engine::Animator>();
    // Done before the early return below, so that later markers, which skip the shared clip read,
    // still have an animator for PlayClip.
    SetAnimator(own);
    if (_classInitialized || !own) return;

    // A marker without its three clips leaves the names for one that has them.
    const auto& clips = own->animationClips();
    if (clips.size() < 3) return;
    _animationStartName = clips[0].name;
    _animationIdleName = clips[1].name;
    _animationEndName = clips[2].name;
    _endAnimationDuration = clips[2].length;
    _startAnimationDuration = clips[0].length;
    _classInitialized = true;
}

void FingerShadow::SetEnabled(bool status, bool destroy) {
    if (status == _currentStatus) return;
    _destroy = destroy;
    _currentStatus = status;
    if (status) {
        // Computed from the scale saved in Awake, not the current one, so repeated shows do not
        // shrink the marker: a saved scale of 2 gives 1 each time.
        transform()->SetLocalScale(_initialScale * 0.5f);
        // Without this, a vanish still waiting in _DisableIn would deactivate the marker that was
        // just shown.
        StopMyCoroutines();
        StartHandledCoroutine(_PlayStart(), engine::Segment::RealtimeUpdate);
        return;
    }
    StopMyCoroutines();
    PlayClip(_animationEndName);
    StartHandledCoroutine(_DisableIn(_endAnimationDuration), engine::Segment::RealtimeUpdate);
}

void FingerShadow::PlayClip(const std::string& name) {
    engine::Animator* own = animator();
    // The names stay empty until some marker has supplied three clips, and nothing plays until
    // then.
    if (!own || name.empty()) return;
    own->Play(name, 0, 0.0f);
}

engine::Routine FingerShadow::_PlayStart() {
    PlayClip(_animationStartName);
    co_await engine::WaitForSecondsRealtime(_startAnimationDuration);
    PlayClip(_animationIdleName);
}

engine::Routine FingerShadow::_DisableIn(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    gameObject()->SetActive(false);
}

}  // namespace orvane
