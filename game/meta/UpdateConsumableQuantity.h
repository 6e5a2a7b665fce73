#pragma once
// A quantity label: the held count of its power-up, a slash and the maximum.

#include "engine/scene/Behaviour.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

class UpdateConsumableQuantity : public engine::Behaviour {
public:
    GlobalDeclarations::PowerUps PowerUpType = GlobalDeclarations::PowerUps::NormalBall;

    void Update() override;
};

}  // namespace orvane
