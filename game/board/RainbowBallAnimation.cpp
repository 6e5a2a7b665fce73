/*
 * Switches the referenced object on in OnEnable and off in OnDisable; with an empty reference both
 * calls do nothing.
 */
#include "game/board/RainbowBallAnimation.h"

#include "engine/scene/GameObject.h"

namespace orvane {

RainbowBallAnimation::RainbowBallAnimation() { callbackFlags_ = 0; }

void RainbowBallAnimation::OnEnable() {
    if (engine::GameObject* animation = RainbowAnimation.Get()) animation->SetActive(true);
}

void RainbowBallAnimation::OnDisable() {
    if (engine::GameObject* animation = RainbowAnimation.Get()) animation->SetActive(false);
}

}  // namespace orvane
