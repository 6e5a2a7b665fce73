#pragma once
// Replays the skip button's animation from its start on every touch bound to
// DoTouch, so the button calls for attention each time the player taps.

#include <string>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace orvane {

class AdvanceIntroTouch : public VantorBehaviour2D {
public:
    AdvanceIntroTouch();

    // Scene value: the button, with an animator whose first clip is its animation.
    engine::Ref<engine::GameObject> SkipButton;

    void DoTouch();

    void Awake() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Ref<engine::Animator> _buttonAnimator;
    std::string _mainAnimationName;
};

}  // namespace orvane
