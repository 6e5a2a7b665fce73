/*
 * Registers the Flipper2d of its own object with the board manager, or does nothing without a
 * manager.
 */
#include "game/table/ExtraFlipper.h"

#include "engine/scene/GameObject.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"

namespace orvane {

void ExtraFlipper::Start() {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board) return;
    board->AddExtraFlipper(GetComponent<Flipper2d>());
}

}  // namespace orvane
