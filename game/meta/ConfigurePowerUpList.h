#pragma once
// The power-up selection pop-up: the unlocked power-up balls with their
// counts, a refill button and an EQUIP button each, above the three booster
// slots. Equipping fills the first free unlocked slot.

#include <array>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/StoreTabBase.h"

namespace engine {
class AnimationClip;
}

namespace orvane {

class BoosterButton;
class EquipButton;
class PowerUpEquipTutorial;

class ConfigurePowerUpList : public StoreTabBase {
public:
    using PowerUps = GlobalDeclarations::PowerUps;

    engine::Ref<engine::GameObject> BoosterSlot1;
    engine::Ref<engine::GameObject> BoosterSlot2;
    engine::Ref<engine::GameObject> BoosterSlot3;
    engine::Ref<engine::GameObject> ContentListRoot;
    const engine::Template* EquipEffect = nullptr;
    // The waiting equip lesson, told once.
    static engine::Ref<orvane::PowerUpEquipTutorial> PowerUpEquipTutorial;

    void ShowEquipPopUp();
    void OpenDialog();
    void PrepareSlots();
    bool AssignSlots(engine::GameObject* entry, PowerUps powerUp);
    void EquipPowerUp(EquipButton* pressed);
    BoosterButton* GetFirstAvailableSlot();
    // Bound to the close button.
    void CloseDialog();
    engine::Routine DisablePopUp(float delay);

    bool IsClosing() const { return static_cast<bool>(_closing); }

    void OnEnable() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    BoosterButton* Slot(int number) const;
    void ClearList();
    const engine::AnimationClip* ClipAt(std::size_t index) const;

    std::array<PowerUps, 3> _powerUps{PowerUps::NormalBall, PowerUps::NormalBall, PowerUps::NormalBall};
    engine::Coroutine _closing;
};

}  // namespace orvane
