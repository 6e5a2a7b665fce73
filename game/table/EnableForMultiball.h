#pragma once
// Scene objects (and vicinity zones) switched on for a multiball; only the
// scene's own events call it.

#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class FlipperVicinity;

class EnableForMultiball : public VantorBehaviour2D {
public:
    static engine::Ref<EnableForMultiball> Instance;
    static void ResetStatics();

    std::vector<engine::Ref<FlipperVicinity>> FlipperVicinities;
    std::vector<engine::Ref<engine::GameObject>> GameObjects;

    void EnableObjects();
    void DisableObjects();

    EnableForMultiball();
    void Awake() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
