/*
 * Passes a tap to the owning ConfigurePowerUpList, which picks the slot and calls SetEquipped to
 * change this button's look.
 */
#include "game/meta/EquipButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/meta/ConfigurePowerUpList.h"

namespace orvane {

const engine::MethodTable* EquipButton::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<EquipButton>({{"DoTap", &EquipButton::DoTap}}, VantorBehaviour2D::Methods());
    return &table;
}

void EquipButton::DoTap() {
    if (ConfigurePowerUpList* list = ListConfiguration.Get()) list->EquipPowerUp(this);
}

// Swaps the two captions and blocks taps while equipped, so a ball in use cannot be equipped again
// from its entry.
void EquipButton::SetEquipped(bool isEquipped) {
    if (engine::GameObject* equip = EquipButtonText.Get()) equip->SetActive(!isEquipped);
    if (engine::GameObject* equipped = EquippedButtonText.Get()) equipped->SetActive(isEquipped);
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(!isEquipped);
}

}  // namespace orvane
