/*
 * Switches on the objects listed in ToEnable during Awake, in list order, and passes over entries
 * whose reference is empty.
 */
#include "game/core/GameObjectEnabler.h"

#include "engine/scene/GameObject.h"

namespace orvane {

// Nothing to do after waking.
GameObjectEnabler::GameObjectEnabler() { callbackFlags_ = 0; }

void GameObjectEnabler::Awake() {
    VantorBehaviour2D::Awake();
    for (const engine::Ref<engine::GameObject>& entry : ToEnable)
        if (engine::GameObject* object = entry.Get()) object->SetActive(true);
}

}  // namespace orvane
