#pragma once
// Arms the switch between two parts of a scene: activates the object that
// carries the SceneActivator, then deactivates its own object. Bound in the
// scene to a button or an animation event.

#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace orvane {

class EnableSceneActivator : public engine::Behaviour {
public:
    EnableSceneActivator();

    // Scene value: the object that carries a SceneActivator.
    engine::Ref<engine::GameObject> SceneActivatorGameObject;

    void EnableSceneActivatorGameObject();

    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
