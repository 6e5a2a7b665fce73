#pragma once
// A slot's count label: "x" and the held count, empty for an empty slot.

#include "engine/scene/Behaviour.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

class UpdateConsumableTotalQuantity : public engine::Behaviour {
public:
    GlobalDeclarations::PowerUps PowerUpType = GlobalDeclarations::PowerUps::NormalBall;

    void Update() override;
};

}  // namespace orvane
