#pragma once
// The power-up equip lesson of the map, as far as the loadout needs it: it
// waits in ConfigurePowerUpList::PowerUpEquipTutorial and is told once when
// the player equips a ball.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PowerUpEquipTutorial : public VantorBehaviour2D {
public:
    PowerUpEquipTutorial() { callbackFlags_ = 0; }

    void OnEquipSaverBallPressed();
    bool EquipPressed() const { return _equipPressed; }

private:
    bool _equipPressed = false;
};

}  // namespace orvane
