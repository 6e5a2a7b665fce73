/*
 * Switches a referenced object on and then its own object off. An empty reference skips the first
 * step only. Scene bindings reach the method by the name in the table.
 */
#include "game/core/EnableSceneActivator.h"

#include "engine/scene/GameObject.h"

namespace orvane {

EnableSceneActivator::EnableSceneActivator() { callbackFlags_ = 0; }

const engine::MethodTable* EnableSceneActivator::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<EnableSceneActivator>(
        {{"EnableSceneActivatorGameObject", &EnableSceneActivator::EnableSceneActivatorGameObject}});
    return &table;
}

void EnableSceneActivator::EnableSceneActivatorGameObject() {
    if (engine::GameObject* activator = SceneActivatorGameObject.Get()) activator->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace orvane
