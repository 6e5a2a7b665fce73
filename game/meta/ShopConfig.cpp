/*
 * Builds the two store tables and answers look-ups by row id or by power-up. Each table is a
 * function-local static, filled on the first call and constant afterwards, so the references and
 * row pointers handed out stay valid while the program runs. The rows go through two small
 * builders, Upgrade being a Redeem row with a fixed price and a description. Purchases are made by
 * row id, so an id changed here must also change wherever it is used.
 */
#include "game/meta/ShopConfig.h"

#include "game/core/GlobalStrings.h"

namespace orvane {

namespace {

using PT = GlobalDeclarations::PurchaseType;
using PU = GlobalDeclarations::PowerUps;
using FC = GlobalDeclarations::StoreFramesIndexColors;
using S = GlobalStrings;

// The price is passed twice, as the button's text and as the number of coins, and nothing checks
// that they agree: change "200" and 200 together. The description and ItemQty keep their defaults,
// so these rows show no quantity.
ShopItem Redeem(std::string id, std::string name, std::string price, int coins, int unlocks, PT type, PU powerUp,
                int icon, FC frame) {
    ShopItem item;
    item.ItemId = std::move(id);
    item.ItemName = std::move(name);
    item.ItemPrice = std::move(price);
    item.ItemIconIndex = icon;
    item.UnlocksAtLevel = unlocks;
    item.CoinPrice = coins;
    item.ItemType = type;
    item.PowerUpType = powerUp;
    item.FrameColorIndex = frame;
    return item;
}

// Every upgrade row has a base price of 1000 and no coloured frame. As the price is per current
// level, a step from level 3 comes to 3 x 1000 = 3000 coins.
ShopItem Upgrade(std::string id, std::string name, std::string description, int unlocks, PT type, PU powerUp,
                 int icon) {
    ShopItem item = Redeem(std::move(id), std::move(name), "1000", 1000, unlocks, type, powerUp, icon, FC::None);
    item.ItemDescription = std::move(description);
    return item;
}

}  // namespace

const std::vector<ShopItem>& ShopConfig::RedeemTabItems() {
    // Slot and base rows carry NormalBall because they belong to no power-up; their ItemType alone
    // tells what they give. Both slot rows use icon 5 and differ by frame colour.
    static const std::vector<ShopItem> items = {
        Redeem("RefSaverBall", S::SaverBallTitle, "200", 200, 4, PT::PowerUpRefill, PU::SaverBall, 2, FC::None),
        Redeem("RefFireBall", S::FireBallTitle, "200", 200, 17, PT::PowerUpRefill, PU::FireBall, 3, FC::None),
        Redeem("RefIceBall", S::IceBallTitle, "200", 200, 32, PT::PowerUpRefill, PU::IceBall, 4, FC::None),
        Redeem("RefHealBall", S::HealBallTitle, "200", 200, 11, PT::PowerUpRefill, PU::HealBall, 13, FC::None),
        Redeem("SecondSlot", S::ExtraSlotTitle, "500", 500, 11, PT::SecondSlot, PU::NormalBall, 5, FC::Yellow),
        Redeem("ThirdSlot", S::ThirdSlotTitle, "4000", 4000, 17, PT::ThirdSlot, PU::NormalBall, 5, FC::Green),
        Redeem("BaseRed", S::BaseLevelTwoTitle, "0", 0, 1, PT::BaseUpgradeLevel2, PU::NormalBall, 14, FC::Blue),
        Redeem("BaseYellow", S::BaseLevelThreeTitle, "4000", 4000, 17, PT::BaseUpgradeLevel3, PU::NormalBall, 15,
               FC::Yellow),
        Redeem("BaseBlue", S::BaseLevelFourTitle, "8000", 8000, 18, PT::BaseUpgradeLevel4, PU::NormalBall, 16,
               FC::Green),
    };
    return items;
}

const std::vector<ShopItem>& ShopConfig::UpgradeTabItems() {
    // Each power-up has the same unlock level and icon here as in its refill row, for example 17
    // and 3 for FireBall, so its refill and upgrades appear together. Keep the two tables in step
    // when changing either.
    static const std::vector<ShopItem> items = {
        Upgrade("UpgSaverBallQty", S::SaverBallQuantityUpgradeTitle, S::SaverBallQuantityUpgradeDescription, 4,
                PT::QuantityUpgrade, PU::SaverBall, 2),
        Upgrade("UpgFireBallQty", S::FireBallQuantityUpgradeTitle, S::FireBallQuantityUpgradeDescription, 17,
                PT::QuantityUpgrade, PU::FireBall, 3),
        Upgrade("UpgIceBallQty", S::IceBallQuantityUpgradeTitle, S::IceBallQuantityUpgradeDescription, 32,
                PT::QuantityUpgrade, PU::IceBall, 4),
        Upgrade("UpgHealBallQty", S::HealBallQuantityUpgradeTitle, S::HealBallQuantityUpgradeDescription, 11,
                PT::QuantityUpgrade, PU::HealBall, 13),
        Upgrade("UpgSaverBallDur", S::SaverBallDurationUpgradeTitle, S::SaverBallDurationUpgradeDescription, 4,
                PT::DurationUpgrade, PU::SaverBall, 2),
        Upgrade("UpgFireBallDur", S::FireBallDurationUpgradeTitle, S::FireBallDurationUpgradeDescription, 17,
                PT::DurationUpgrade, PU::FireBall, 3),
        Upgrade("UpgIceBallDur", S::IceBallDurationUpgradeTitle, S::IceBallDurationUpgradeDescription, 32,
                PT::DurationUpgrade, PU::IceBall, 4),
        Upgrade("UpgHealBallAmt", S::HealBallRepairLevelUpgradeTitle, S::HealBallRepairLevelUpgradeDescription, 11,
                PT::HealBallRepariUpgrade, PU::HealBall, 13),
    };
    return items;
}

// A plain scan that compares ids exactly, including case. The ids must stay unique across both
// tables, because a repeated one would hide the later row. The pointer refers to the shared table,
// so the caller must not delete it.
const ShopItem* ShopConfig::GetShopItemById(const std::string& itemId) {
    for (const ShopItem& item : RedeemTabItems())
        if (item.ItemId == itemId) return &item;
    for (const ShopItem& item : UpgradeTabItems())
        if (item.ItemId == itemId) return &item;
    return nullptr;
}

std::string ShopConfig::GetPowerUpRefillIdByType(GlobalDeclarations::PowerUps powerUpType) {
    // The type test matters as much as the power-up: FireBall gives "RefFireBall", while
    // NormalBall matches the slot and base rows by power-up but fails on their type and gives an
    // empty text.
    for (const ShopItem& item : RedeemTabItems())
        if (item.ItemType == PT::PowerUpRefill && item.PowerUpType == powerUpType) return item.ItemId;
    return std::string();
}

}  // namespace orvane
