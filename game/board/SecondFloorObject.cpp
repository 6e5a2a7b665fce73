/*
 * Hands its object to the board state manager on the first frame, either as a list entry or as the
 * floor's root; only the root goes on to hide the floor.
 */
#include "game/board/SecondFloorObject.h"

#include "engine/scene/GameObject.h"
#include "game/board/SecondFloorExit.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

SecondFloorObject::SecondFloorObject() { callbackFlags_ = 0; }

void SecondFloorObject::Start() {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board) return;
    if (!IsSecondFloorRoot) {
        board->SecondFloorObjects.emplace_back(gameObject());
        return;
    }
    board->SecondFloorRoot = gameObject();
    StartHandledCoroutine(HideUntilBallComes());
}

engine::Routine SecondFloorObject::HideUntilBallComes() {
    co_await engine::NextFrame();
    // A ball already counted upstairs by now keeps the floor shown.
    if (!SecondFloorExit::NoBallUpstairs()) co_return;
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->DisableSecondFloor();
}

}  // namespace orvane
