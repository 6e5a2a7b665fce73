/*
 * Keeps one light's on/off state and plays the clip that goes with it. The trigger lights it and
 * then notifies the group, which may switch it off again through SetActive within the same call.
 */
#include "game/board/InteractableLight.h"

#include "engine/motion/Animator.h"

namespace orvane {

InteractableLight::InteractableLight() { callbackFlags_ = 0; }

void InteractableLight::Awake() {
    VantorBehaviour2D::Awake();
    _animator = animator();
    if (engine::Animator* clips = _animator.Get()) {
        // With fewer than two clips the missing name stays empty, and PlayStateClip plays nothing
        // for that state.
        const auto& list = clips->animationClips();
        if (list.size() > 0) _onAnimationClipName = list[0].name;
        if (list.size() > 1) _offAnimationClipName = list[1].name;
    }
    // Inverted at once: every light starts unlit, showing its off clip.
    _isOn = true;
    ChangeAnimationState();
}

void InteractableLight::ChangeAnimationState() {
    _isOn = !_isOn;
    PlayStateClip();
}

void InteractableLight::SetActive(bool State) {
    _isOn = State;
    PlayStateClip();
}

void InteractableLight::PlayStateClip() {
    engine::Animator* clips = _animator.Get();
    const std::string& clip = _isOn ? _onAnimationClipName : _offAnimationClipName;
    // A light without its clips still keeps its state.
    if (!clips || clip.empty()) return;
    clips->Play(clip, 0, 0.0f);
}

void InteractableLight::OnTriggerEnter2D(engine::Collider2D&) {
    // Lit before the group is told, since the group reads this state. A light already on still
    // notifies it.
    if (!_isOn) ChangeAnimationState();
    if (IInteractable* group = MyManager.Get()) group->RaiseInteractionEvent();
}

}  // namespace orvane
