/*
 * Rewrites its own object's text on each update: NormalBall stands for an empty slot and blanks
 * it, while another type held 4 times reads "x4".
 */
#include "game/meta/UpdateConsumableTotalQuantity.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/InventoryManager.h"

namespace orvane {

void UpdateConsumableTotalQuantity::Update() {
    engine::Text* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(PowerUpType == GlobalDeclarations::PowerUps::NormalBall
                       ? std::string()
                       : "x" + std::to_string(InventoryManager::GetBallAmount(PowerUpType)));
}

}  // namespace orvane
