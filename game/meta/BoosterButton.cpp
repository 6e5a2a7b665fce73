/*
 * Keeps one slot's look and its stored choice in step: equipping and emptying both write through
 * InventoryManager::SetEquipmentForSlot and then redraw. ConfigurePowerUpList calls AssignPowerUp
 * while it builds its list and again on an equip tap; the remove button leads to
 * UnequipPowerBallTap. SetButtonState reads PowerUpType through ShownPowerUp, so that field has to
 * be set before each redraw.
 */
#include "game/meta/BoosterButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MusicManager.h"
#include "game/meta/EquipButton.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/StoreTabBase.h"
#include "game/meta/UpdateConsumableTotalQuantity.h"

namespace orvane {

namespace {

void SetEntryEquippable(engine::GameObject* entry) {
    engine::GameObject* button = StoreTabBase::Child(entry, "EquipButton");
    if (EquipButton* equip = button ? button->GetComponent<EquipButton>() : nullptr) equip->SetEquipped(false);
}

// Points the label's own quantity component at the new ball, so it stops following the previous
// one.
void FollowQuantity(engine::Text* label, GlobalDeclarations::PowerUps powerUp) {
    if (!label) return;
    if (auto* follower = label->gameObject()->GetComponent<UpdateConsumableTotalQuantity>())
        follower->PowerUpType = powerUp;
}

}  // namespace

const engine::MethodTable* BoosterButton::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BoosterButton>(
        {{"UnequipPowerBallTap", &BoosterButton::UnequipPowerBallTap}}, VantorBehaviour2D::Methods());
    return &table;
}

void BoosterButton::AssignPowerUp(engine::GameObject* entry, GlobalDeclarations::PowerUps powerUp) {
    CurrentlyEquippedEntry = entry;
    PowerUpType = powerUp;
    InventoryManager::SetEquipmentForSlot(SlotNumber, powerUp);
    // Draws the slot as unlocked whatever it looked like before. For a held ball this leaves the
    // count text alone, so the count is written next.
    SetButtonState(false);
    if (engine::Text* quantity = ItemQuantity.Get())
        quantity->SetText("x" + std::to_string(InventoryManager::GetBallAmount(powerUp)));
    engine::GameObject* entryIcon = StoreTabBase::Child(entry, "ItemIcon");
    engine::Image* from = entryIcon ? entryIcon->GetComponent<engine::Image>() : nullptr;
    engine::Image* to = ItemIcon ? ItemIcon->GetComponent<engine::Image>() : nullptr;
    if (from && to) to->SetSprite(from->sprite());
    FollowQuantity(ItemQuantity.Get(), powerUp);
}

void BoosterButton::UnequipPowerBallTap() {
    // A slot showing no entry (its ball is not listed yet) is emptied all the same.
    SetEntryEquippable(CurrentlyEquippedEntry.Get());
    // Dropped only after the entry's button can be pressed again, since this is the slot's one
    // link to that entry.
    CurrentlyEquippedEntry = nullptr;
    PowerUpType = GlobalDeclarations::PowerUps::NormalBall;
    FollowQuantity(ItemQuantity.Get(), PowerUpType);
    InventoryManager::SetEquipmentForSlot(SlotNumber, PowerUpType);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayUnequipItemSound();
    SetButtonState(false);
}

}  // namespace orvane
