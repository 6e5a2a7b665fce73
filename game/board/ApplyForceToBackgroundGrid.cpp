/*
 * Each Update hands the object's current position and one global force to the board state manager,
 * and does nothing without a board or a ball in an area.
 */
#include "game/board/ApplyForceToBackgroundGrid.h"

#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

ApplyForceToBackgroundGrid::ApplyForceToBackgroundGrid() { callbackFlags_ = kWantsUpdate; }

void ApplyForceToBackgroundGrid::Update() {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board || !BallInAreaTrigger::IsBallInArea) return;
    board->ApplyForceToGrid(transform()->position(), GlobalDeclarations::BallGridForce);
}

}  // namespace orvane
