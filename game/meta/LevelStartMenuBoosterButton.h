#pragma once
// A booster slot of the level-start row: locked until the map (or the
// deploy lesson) opens it and the slot is bought; then it shows the equipped
// ball with CHANGE and REFILL, or ASSIGN when empty.

#include "engine/scene/MethodTable.h"
#include "game/meta/BaseBoosterButton.h"

namespace orvane {

class LevelStartMenuBoosterButton : public BaseBoosterButton {
public:
    LevelStartMenuBoosterButton() { callbackFlags_ = kWantsUpdate; }

    engine::Ref<engine::GameObject> PowerUpSelectionPopUp;
    engine::Ref<engine::GameObject> ChangeButton;
    engine::Ref<engine::GameObject> AssignButton;
    // Carries a PurchaseItem.
    engine::Ref<engine::GameObject> RefillButton;

    void ConfigButton();
    // Bound to the slot's buttons.
    void OpenPowerUpSelection();
    void UnequipShortcut();
    void RefillShortCut();

    void OnEnable() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

protected:
    GlobalDeclarations::PowerUps ShownPowerUp() const override { return _content; }

private:
    GlobalDeclarations::PowerUps _content = GlobalDeclarations::PowerUps::NormalBall;
};

}  // namespace orvane
