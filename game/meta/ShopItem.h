#pragma once
// One row of the coin-store catalogue: what an entry shows and what buying it
// does. Rows are shared read-only by every reader of the catalogue.

#include <string>

#include "game/core/GlobalDeclarations.h"

namespace orvane {

struct ShopItem {
    std::string ItemId;
    std::string ItemName;
    // Second line of the upgrade entries; empty on the other rows.
    std::string ItemDescription;
    // Text of the buy button.
    std::string ItemPrice;
    int ItemIconIndex = 0;
    // Shown as "x" + the number when above 0.
    int ItemQty = 0;
    // Listed only once the highest unlocked map level reaches this.
    int UnlocksAtLevel = 1;
    // For upgrades, the price of one level step (times the current level).
    int CoinPrice = 0;
    GlobalDeclarations::PurchaseType ItemType = GlobalDeclarations::PurchaseType::Other;
    GlobalDeclarations::PowerUps PowerUpType = GlobalDeclarations::PowerUps::NormalBall;
    GlobalDeclarations::StoreFramesIndexColors FrameColorIndex = GlobalDeclarations::StoreFramesIndexColors::None;
};

}  // namespace orvane
