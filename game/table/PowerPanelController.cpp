/*
 * Answers a saver power-up by retiring a saver that is still up and then having AnimationsManager
 * play the saver animation, working on static references that ResetStatics clears.
 */
#include "game/table/PowerPanelController.h"

#include "engine/scene/GameObject.h"
#include "game/core/AnimationsManager.h"
#include "game/table/SaverBall.h"

namespace orvane {

engine::Ref<PowerPanelController> PowerPanelController::Instance;
engine::Ref<engine::GameObject> PowerPanelController::SaverBallRoot;
engine::Ref<engine::GameObject> PowerPanelController::SaverBall;

void PowerPanelController::ResetStatics() {
    Instance.Reset();
    SaverBallRoot.Reset();
    SaverBall.Reset();
}

void PowerPanelController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void PowerPanelController::ConvertToSpecialBall(GlobalDeclarations::PowerUps selectedPowerUp, bool) {
    if (selectedPowerUp != GlobalDeclarations::PowerUps::SaverBall) return;
    float delay = 0.0f;
    // With the root active, the old saver is disabled first and the animation gets a delay of
    // 0.55; with no root or an inactive one the delay stays 0.
    engine::GameObject* root = SaverBallRoot.Get();
    if (root && root->activeSelf()) {
        if (orvane::SaverBall* saver = root->GetComponent<orvane::SaverBall>()) saver->FastDisable();
        delay = 0.55f;
    }
    if (AnimationsManager* animations = AnimationsManager::Instance.Get())
        animations->PlaySaverBallAnimation(delay);
}

}  // namespace orvane
