#pragma once
// Switches an object on a while after this one is switched on. A pending
// switch-on still happens when this object goes off meanwhile.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class ActivateWithDelay : public VantorBehaviour2D {
public:
    ActivateWithDelay();

    float Delay = 1.0f;
    engine::Ref<engine::GameObject> ToActivate;

    void Activate();

    void OnEnable() override;
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
