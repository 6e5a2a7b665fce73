/*
 * Switches the loader object on when this one is enabled, and does nothing without a loader.
 */
#include "game/core/LoadNextSceneActivator.h"

#include "engine/scene/GameObject.h"

namespace orvane {

LoadNextSceneActivator::LoadNextSceneActivator() { callbackFlags_ = 0; }

void LoadNextSceneActivator::OnEnable() {
    engine::GameObject* loader = NextSceneLoader.Get();
    if (!loader || loader->activeSelf()) return;
    loader->SetActive(true);
}

}  // namespace orvane
