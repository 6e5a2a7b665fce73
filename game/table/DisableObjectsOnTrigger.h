#pragma once
// A zone that hides a set of colliders while a ball passes through it.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class DisableObjectsOnTrigger : public VantorBehaviour2D {
public:
    std::vector<engine::Ref<engine::GameObject>> CollidersToDisable;

    // Every listed object active := state; entries already gone are skipped.
    void SetCollidersState(bool state);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace orvane
