#pragma once
// Scene objects (and vicinity zones) switched on for a multiball: the
// multiball gate calls EnableObjects when it lets the balls out, and the
// scene's own events may call either operation. The zones the scene lists
// are kept when it wakes.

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
