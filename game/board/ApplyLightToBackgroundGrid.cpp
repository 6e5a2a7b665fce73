/*
 * Start reports one light at the object's position to the board state manager; later moves are not
 * reported, and without a board nothing happens.
 */
#include "game/board/ApplyLightToBackgroundGrid.h"

#include "engine/scene/Transform.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

ApplyLightToBackgroundGrid::ApplyLightToBackgroundGrid() { callbackFlags_ = 0; }

void ApplyLightToBackgroundGrid::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get())
        board->ApplyLightToGrid(transform()->position(), LightRadius, LightColor);
}

}  // namespace orvane
