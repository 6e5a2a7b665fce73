#include "game/board/ColorChangingLight.h"

#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

ColorChangingLight::ColorChangingLight() { callbackFlags_ = 0; }

void ColorChangingLight::OnEnable() {
    // Quietly nothing while the manager is not there yet or the controller
    // lacks the level's clip: the manager recolours the light later anyway.
    BoardStateManager* board = BoardStateManager::Instance.Get();
    engine::Animator* clips = animator();
    if (!board || !clips) return;
    const int level = board->GetBaseState();
    const auto& list = clips->animationClips();
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) return;
    clips->Play(list[static_cast<std::size_t>(level)].name, 0, 0.0f);
}

void ColorChangingLight::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get())
        board->ColorChangingLights.emplace_back(gameObject());
}

}  // namespace orvane
