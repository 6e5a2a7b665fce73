/*
 * Latches the fact that a ball was equipped and logs each such call.
 */
#include "game/missions/PowerUpEquipTutorial.h"

#include "engine/scene/Log.h"

namespace orvane {

void PowerUpEquipTutorial::OnEquipSaverBallPressed() {
    _equipPressed = true;
    engine::Log::Info("PowerUpEquipTutorial: the player equipped a ball");
}

}  // namespace orvane
