/*
 * Adds its own game object to the board state manager's list in Start, or does nothing without a
 * manager.
 */
#include "game/board/LaneLights.h"

#include "engine/scene/GameObject.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

LaneLights::LaneLights() { callbackFlags_ = 0; }

void LaneLights::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LaneLights.emplace_back(gameObject());
}

}  // namespace orvane
