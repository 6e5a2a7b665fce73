/*
 * Registers the waking object as Instance and leaves it without per-frame callbacks.
 */
#include "game/core/PrefabManager.h"

namespace orvane {

engine::Ref<PrefabManager> PrefabManager::Instance;

void PrefabManager::ResetStatics() { Instance.Reset(); }

void PrefabManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    callbackFlags_ = 0;
}

}  // namespace orvane
