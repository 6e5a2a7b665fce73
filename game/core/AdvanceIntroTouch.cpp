/*
 * Awake looks up the button's animator and its first clip's name once, and DoTouch, which the
 * method table makes callable by name, restarts that clip on layer 0.
 */
#include "game/core/AdvanceIntroTouch.h"

#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"

namespace orvane {

AdvanceIntroTouch::AdvanceIntroTouch() { callbackFlags_ = 0; }

const engine::MethodTable* AdvanceIntroTouch::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<AdvanceIntroTouch>({{"DoTouch", &AdvanceIntroTouch::DoTouch}});
    return &table;
}

void AdvanceIntroTouch::Awake() {
    VantorBehaviour2D::Awake();
    engine::GameObject* button = SkipButton.Get();
    engine::Animator* buttonAnimator = button ? button->GetComponent<engine::Animator>() : nullptr;
    _buttonAnimator = buttonAnimator;
    if (buttonAnimator && !buttonAnimator->animationClips().empty())
        _mainAnimationName = buttonAnimator->animationClips().front().name;
}

void AdvanceIntroTouch::DoTouch() {
    engine::Animator* buttonAnimator = _buttonAnimator.Get();
    // The name stays empty when Awake finds no clip, so this test covers a missing button,
    // animator or clip alike.
    if (!buttonAnimator || _mainAnimationName.empty()) return;
    buttonAnimator->Play(_mainAnimationName, 0, 0.0f);
}

}  // namespace orvane
