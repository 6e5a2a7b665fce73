#pragma once
// Switches from one part of a scene to another: when enabled it shows the
// part being entered at once, and 0.2 s later (game time) turns off the
// camera and root of the part being left and turns on the new part's camera.

#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace orvane {

class SceneActivator : public engine::Behaviour {
public:
    SceneActivator();

    // Scene values: the roots and cameras of the part left and the part entered.
    engine::Ref<engine::GameObject> PreviousScene;
    engine::Ref<engine::GameObject> NextScene;
    engine::Ref<engine::GameObject> PreviousSceneCamera;
    engine::Ref<engine::GameObject> NextSceneCamera;

    // Called by name 0.2 s after the activator is enabled.
    void SwitchToOtherCamera();

    void OnEnable() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
