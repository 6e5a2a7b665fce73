#pragma once
// Starts the board load: when enabled it activates NextSceneLoader (whose
// LoadNextScene then loads), unless that object is already active, so
// enabling it again starts no second load.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace orvane {

class LoadNextSceneActivator : public engine::Behaviour {
public:
    LoadNextSceneActivator();

    // Scene value: the object that carries a LoadNextScene.
    engine::Ref<engine::GameObject> NextSceneLoader;

    void OnEnable() override;
};

}  // namespace orvane
