/*
 * Rewrites its own object's text on each update from the inventory, so 3 held of 5 reads "3/5";
 * without a text component it does nothing.
 */
#include "game/meta/UpdateConsumableQuantity.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/InventoryManager.h"

namespace orvane {

void UpdateConsumableQuantity::Update() {
    engine::Text* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(std::to_string(InventoryManager::GetBallAmount(PowerUpType)) + "/" +
                   std::to_string(InventoryManager::GetPowerBallMaxAmount(PowerUpType)));
}

}  // namespace orvane
