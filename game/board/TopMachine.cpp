/*
 * Moves the machine to the local position from the board settings at start; without settings it
 * stays where the scene put it.
 */
#include "game/board/TopMachine.h"

#include "engine/scene/Transform.h"
#include "game/table/BoardSettings.h"

namespace orvane {

TopMachine::TopMachine() { callbackFlags_ = 0; }

void TopMachine::Start() {
    if (BoardSettings* settings = BoardSettings::Instance.Get())
        transform()->SetLocalPosition(settings->TopMachineLocation);
}

}  // namespace orvane
