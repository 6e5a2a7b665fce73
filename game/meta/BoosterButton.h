#pragma once
// A booster slot of the power-up selection pop-up: shows the entry equipped
// in it, and empties itself on its remove button.

#include "engine/scene/MethodTable.h"
#include "game/meta/BaseBoosterButton.h"

namespace orvane {

class ConfigurePowerUpList;

class BoosterButton : public BaseBoosterButton {
public:
    BoosterButton() { callbackFlags_ = 0; }

    engine::Ref<ConfigurePowerUpList> ListConfiguration;
    engine::Ref<engine::GameObject> CurrentlyEquippedEntry;
    GlobalDeclarations::PowerUps PowerUpType = GlobalDeclarations::PowerUps::NormalBall;

    void AssignPowerUp(engine::GameObject* entry, GlobalDeclarations::PowerUps powerUp);
    // Bound to the slot's remove button.
    void UnequipPowerBallTap();
    const engine::MethodTable* Methods() const override;

protected:
    GlobalDeclarations::PowerUps ShownPowerUp() const override { return PowerUpType; }
};

}  // namespace orvane
