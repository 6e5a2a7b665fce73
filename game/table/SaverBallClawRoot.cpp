#include "game/table/SaverBallClawRoot.h"

#include "engine/scene/Transform.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"

namespace orvane {

SaverBallClawRoot::SaverBallClawRoot() {
    // Only the first frame matters; the flipper carries the claw after that.
    callbackFlags_ = 0;
}

void SaverBallClawRoot::Start() {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!board) return;
    board->SaverBallClaws.emplace_back(this);
    const Flipper2d* flipper = (IsRightClaw ? board->FlipperRight : board->FlipperLeft).Get();
    if (!flipper) return;
    if (engine::Transform* root = flipper->FlipperTransformRoot.Get()) transform()->SetParent(root, true);
}

}  // namespace orvane
