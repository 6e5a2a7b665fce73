#pragma once
// Objects that exist only for the board's intro; a scene may bind
// DisableObjects to destroy them once it is over.

#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class DisableAfterIntro : public VantorBehaviour2D {
public:
    static engine::Ref<DisableAfterIntro> Instance;
    static void ResetStatics();

    std::vector<engine::Ref<engine::GameObject>> GameObjectsToDisable;

    // Destroys every listed object, in list order.
    void DisableObjects();

    void Awake() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
