/*
 * Rebuilds the look of one booster slot from stored progress and inventory, on enable and again on
 * every update. ConfigButton picks one of three looks (locked, empty or filled) and keeps the
 * shown ball in _content. The click handlers change the inventory, open the pop-up or start a
 * purchase without touching the slot's buttons themselves, so a changed slot is redrawn at the
 * next ConfigButton pass.
 */
#include "game/meta/LevelStartMenuBoosterButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/PurchaseItem.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/UpdateConsumableTotalQuantity.h"

namespace orvane {

namespace {
using PU = GlobalDeclarations::PowerUps;
using PT = GlobalDeclarations::PurchaseType;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Returns the first redeem-tab row that refills this ball, or null, which ConfigButton treats as
// an empty slot.
const ShopItem* RefillRow(PU powerUp) {
    for (const ShopItem& item : ShopConfig::RedeemTabItems())
        if (item.ItemType == PT::PowerUpRefill && item.PowerUpType == powerUp) return &item;
    return nullptr;
}
}  // namespace

const engine::MethodTable* LevelStartMenuBoosterButton::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LevelStartMenuBoosterButton>(
        {
            {"OpenPowerUpSelection", &LevelStartMenuBoosterButton::OpenPowerUpSelection},
            {"UnequipShortcut", &LevelStartMenuBoosterButton::UnequipShortcut},
            {"RefillShortCut", &LevelStartMenuBoosterButton::RefillShortCut},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void LevelStartMenuBoosterButton::OnEnable() { ConfigButton(); }
void LevelStartMenuBoosterButton::Update() { ConfigButton(); }

void LevelStartMenuBoosterButton::ConfigButton() {
    const int slots = InventoryManager::GetNumSlots();
    const int maxLevel = LevelsMap::GetMaxUnlockedLevel();
    const bool opened = maxLevel >= GlobalDeclarations::PowerUpTutoriallevel + 1 ||
                        HelperMethods::GetInt(GlobalDeclarations::Tutorial_DeploySaverBall, 0) != 0;
    // Both conditions must hold: with one slot owned, slot 2 stays locked however far the player
    // has got, and an owned slot stays locked until the map or the lesson opens it.
    const bool locked = !(opened && slots >= SlotNumber);
    // While locked, _content is NormalBall, so ShownPowerUp and the count label don't reflect
    // equipment stored for the slot.
    _content = locked ? PU::NormalBall : InventoryManager::GetEquipmentForSlot(SlotNumber);
    SetButtonState(locked);
    Show(RemoveButton, false);
    // The count label follows what the slot shows.
    if (engine::Text* quantity = ItemQuantity.Get())
        if (auto* follower = quantity->gameObject()->GetComponent<UpdateConsumableTotalQuantity>())
            follower->PowerUpType = _content;
    // Each of the three outcomes sets all of CHANGE, ASSIGN and REFILL, because the previous pass
    // may have left another look's buttons showing.
    if (locked) {
        Show(ChangeButton, false);
        Show(AssignButton, false);
        Show(RefillButton, false);
        return;
    }
    const ShopItem* row = RefillRow(_content);
    if (!row) {
        Show(AssignButton, true);
        Show(ChangeButton, false);
        Show(RefillButton, false);
        return;
    }
    if (engine::Text* quantity = ItemQuantity.Get())
        quantity->SetText("x" + std::to_string(InventoryManager::GetBallAmount(_content)));
    // When the row's index yields no sprite, the icon keeps its previous image.
    if (engine::GameObject* icon = ItemIcon.Get())
        if (engine::Image* image = icon->GetComponent<engine::Image>())
            if (engine::Sprite* sprite = StoreIcons::Icon(row->ItemIconIndex)) image->SetSprite(sprite);
    Show(ChangeButton, true);
    Show(RefillButton, true);
    Show(AssignButton, false);
}

void LevelStartMenuBoosterButton::OpenPowerUpSelection() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
    if (engine::GameObject* popUp = PowerUpSelectionPopUp.Get()) popUp->SetActive(true);
}

void LevelStartMenuBoosterButton::UnequipShortcut() {
    // Storing NormalBall empties the slot; if no refill row exists for it, the next pass shows
    // ASSIGN.
    InventoryManager::SetEquipmentForSlot(SlotNumber, PU::NormalBall);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayUnequipItemSound();
}

// Reads the slot's equipment afresh instead of using _content, and sets ItemCode before DoPurchase
// so that the purchase is for this slot's ball. Without a PurchaseItem on the button, the click
// does nothing.
void LevelStartMenuBoosterButton::RefillShortCut() {
    engine::GameObject* button = RefillButton.Get();
    PurchaseItem* purchase = button ? button->GetComponent<PurchaseItem>() : nullptr;
    if (!purchase) return;
    // An empty slot names no row: the purchase is cancelled, nothing is sold.
    purchase->ItemCode = ShopConfig::GetPowerUpRefillIdByType(InventoryManager::GetEquipmentForSlot(SlotNumber));
    purchase->DoPurchase();
}

}  // namespace orvane
