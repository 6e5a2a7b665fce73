#pragma once
// Activates the listed objects, in order, when it wakes.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class GameObjectEnabler : public VantorBehaviour2D {
public:
    GameObjectEnabler();

    std::vector<engine::Ref<engine::GameObject>> ToEnable;

    void Awake() override;
};

}  // namespace orvane
