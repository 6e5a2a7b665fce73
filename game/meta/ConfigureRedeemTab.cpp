/*
 * Walks the shop's redeem rows once, skips those above the player's highest unlocked level and
 * turns the rest into entries. Each entry gets its general look first; then refills are tied to a
 * ball count, while slot and base upgrades go to SetOneTimeUpgrades. The level is read only at the
 * start, so rows unlocked later are not added by this code.
 */
#include "game/meta/ConfigureRedeemTab.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/UpdateConsumableQuantity.h"
#include "game/meta/UpdateSlotUpgrade.h"

namespace orvane {

namespace {
using PT = GlobalDeclarations::PurchaseType;
constexpr int kEntriesPerRow = 3;
}  // namespace

void ConfigureRedeemTab::Start() {
    const int maxLevel = LevelsMap::GetMaxUnlockedLevel();
    engine::GameObject* row = nullptr;
    int placed = 0;
    for (const ShopItem& item : ShopConfig::RedeemTabItems()) {
        if (item.UnlocksAtLevel > maxLevel) continue;
        // Only entries actually placed are counted. The seventh has placed = 6 and place = 0, so
        // it opens a third row and is not shifted.
        const int place = placed % kEntriesPerRow;
        if (place == 0) row = NewRow(transform());
        engine::GameObject* entry = NewEntry(row);
        if (!entry) return;
        ++placed;

        SetChildSprite(entry, "", StoreIcons::VerticalFrame(item.FrameColorIndex));
        FillEntry(entry, item);
        SetOneTimeUpgrades(item, entry);
        SetChildActive(entry, "PurchasedButton", false);
        if (engine::GameObject* quantity = Child(entry, "ItemQty")) {
            if (auto* keeper = quantity->GetComponent<UpdateConsumableQuantity>()) {
                if (item.ItemType == PT::PowerUpRefill) {
                    keeper->PowerUpType = item.PowerUpType;
                    SetChildText(entry, "ItemQty",
                                 std::to_string(InventoryManager::GetBallAmount(item.PowerUpType)) + "/" +
                                     std::to_string(InventoryManager::GetPowerBallMaxAmount(item.PowerUpType)));
                } else {
                    // Other kinds of row have no ball to count, so their quantity component is
                    // switched off.
                    keeper->SetEnabled(false);
                }
            }
        }
        engine::Vector3 local = entry->transform()->localPosition();
        local.x += static_cast<float>(place * ShopConfig::RowEntryPadding);
        entry->transform()->SetLocalPosition(local);
    }
}

// Static and driven only by its arguments. Kinds other than the five listed, a null entry and an
// entry without an UpdateSlotUpgrade component are left untouched.
void ConfigureRedeemTab::SetOneTimeUpgrades(const ShopItem& row, engine::GameObject* entry) {
    switch (row.ItemType) {
    case PT::SecondSlot:
    case PT::ThirdSlot:
    case PT::BaseUpgradeLevel2:
    case PT::BaseUpgradeLevel3:
    case PT::BaseUpgradeLevel4: break;
    default: return;
    }
    auto* keeper = entry ? entry->GetComponent<UpdateSlotUpgrade>() : nullptr;
    if (!keeper) return;
    keeper->BuyButton = Child(entry, "BuyButton");
    keeper->PurchasedButton = Child(entry, "PurchasedButton");
    keeper->PurchaseType = row.ItemType;
}

}  // namespace orvane
