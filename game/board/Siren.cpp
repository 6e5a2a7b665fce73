/*
 * Adds its game object to the board state manager's sirens, or does nothing without a manager.
 */
#include "game/board/Siren.h"

#include "engine/scene/GameObject.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

Siren::Siren() { callbackFlags_ = 0; }

void Siren::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->Sirens.emplace_back(gameObject());
}

}  // namespace orvane
