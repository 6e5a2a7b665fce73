#pragma once
// The EQUIP button of a power-up entry in the selection pop-up.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class ConfigurePowerUpList;

class EquipButton : public VantorBehaviour2D {
public:
    EquipButton() { callbackFlags_ = 0; }

    GlobalDeclarations::PowerUps PowerUpType = GlobalDeclarations::PowerUps::NormalBall;
    engine::Ref<ConfigurePowerUpList> ListConfiguration;
    engine::Ref<engine::GameObject> EquipButtonText;
    engine::Ref<engine::GameObject> EquippedButtonText;
    // The list entry this button belongs to.
    engine::Ref<engine::GameObject> EntryRoot;

    // Bound to the button's tap.
    void DoTap();
    void SetEquipped(bool isEquipped);
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
