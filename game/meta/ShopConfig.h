#pragma once
// The coin-store catalogue: the redeem rows (refills, extra slots, base
// levels) and the upgrade rows (power-up upgrade tracks), compiled in and
// built once on first use.

#include <string>
#include <vector>

#include "game/core/GlobalDeclarations.h"
#include "game/meta/ShopItem.h"

namespace orvane {

class ShopConfig {
public:
    // Horizontal distance between the entries of one display row.
    static constexpr int RowEntryPadding = 200;

    static const std::vector<ShopItem>& RedeemTabItems();
    static const std::vector<ShopItem>& UpgradeTabItems();

    // The first row with exactly this id, redeem rows first; none when no
    // row has it.
    static const ShopItem* GetShopItemById(const std::string& itemId);
    // The id of the refill row of this power-up, or "" when it has none.
    // Only refill rows answer, so an empty slot (NormalBall) never names the
    // extra-slot row.
    static std::string GetPowerUpRefillIdByType(GlobalDeclarations::PowerUps powerUpType);
};

}  // namespace orvane
