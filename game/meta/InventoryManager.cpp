/*
 * Keeps coins, power-up stock, upgrade levels, slots and base levels as integers read and written
 * through HelperMethods, and sells catalogue rows against them. AwardPurchase looks the code up in
 * ShopConfig and hands the row to the award for its ItemType; that award checks its conditions,
 * takes the coins with Pay, writes the item and plays the coin sound, or leaves through Refuse
 * with nothing written. No value is cached between calls, so a getter sees what the last setter
 * stored. The checks have to come before Pay, because nothing here gives coins back.
 */
#include "game/meta/InventoryManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/scene/Log.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/meta/ShopConfig.h"

namespace orvane {

engine::Ref<InventoryManager> InventoryManager::Instance;

namespace {

using D = GlobalDeclarations;

constexpr int kDefaultCoins = 200;

// The number follows the name with no separator: a key name "X" and kind 2 give "X2". One key name
// must therefore not equal another plus digits, and renumbering the PowerUps values would hand a
// player's stored amounts to a different kind.
std::string ItemKey(const std::string& name, GlobalDeclarations::PowerUps ballType) {
    return name + std::to_string(static_cast<int>(ballType));
}

int SaturatingAdd(int a, int b) {
    // Added in 64 bits, then cut to the int range, because signed int overflow is undefined:
    // 2147483647 + 1 stays 2147483647 instead of turning into a negative total.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

using Result = GlobalDeclarations::PurchaseResult;
using Type = GlobalDeclarations::PurchaseType;

void PlayCoinSound() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayCoinReceivedSound();
}

Result Refuse(Result why) {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayActionNotAllowedSound();
    return why;
}

// Pays from the total read now; the caller has checked that it covers the
// price, and plays the coin sound once the item is applied.
void Pay(int price) { InventoryManager::SetCoinAmount(InventoryManager::GetCoinAmount() - price); }

// One upgrade step costs the current level times the step price. A level
// below 1 (a hand-edited or damaged store) is priced as level 1, so the
// price can never be negative and a purchase never adds coins.
int UpgradePrice(int level, int stepPrice) {
    // Level 3 at a step price of 50 costs 150, and level 0 costs 50 as level 1 does. The product
    // is formed in 64 bits and capped at INT_MAX; a negative step price counts as 0.
    const long long price = static_cast<long long>(std::max(level, 1)) * std::max(stepPrice, 0);
    return static_cast<int>(std::min<long long>(price, INT_MAX));
}

// The shared shape of the three upgrade awards: the level check first, then
// the coins.
Result AwardUpgrade(int level, int maxLevel, int stepPrice, void (*raise)(GlobalDeclarations::PowerUps),
                    GlobalDeclarations::PowerUps ballType) {
    if (level >= maxLevel) return Refuse(Result::MaxLevel);
    // The price comes from the level held now, so it has to be worked out before raise moves it:
    // going from level 2 to 3 costs two steps.
    const int price = UpgradePrice(level, stepPrice);
    if (InventoryManager::GetCoinAmount() < price) return Refuse(Result::NotEnoughCoins);
    Pay(price);
    raise(ballType);
    PlayCoinSound();
    return Result::Success;
}

// Slots and base levels: refused when already owned, then the coins.
Result AwardOneTime(bool owned, int price, void (*apply)()) {
    if (owned) return Refuse(Result::ItemFull);
    if (InventoryManager::GetCoinAmount() < price) return Refuse(Result::NotEnoughCoins);
    Pay(price);
    apply();
    PlayCoinSound();
    return Result::Success;
}

}  // namespace

void InventoryManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

int InventoryManager::GetCoinAmount() { return HelperMethods::GetInt(D::CoinsKey, kDefaultCoins); }
void InventoryManager::SetCoinAmount(int amount) { HelperMethods::SetInt(D::CoinsKey, amount); }
// A negative amount takes coins away; the sum is held to the int range, not to zero.
void InventoryManager::UpdateCoinAmount(int amount) { SetCoinAmount(SaturatingAdd(GetCoinAmount(), amount)); }

int InventoryManager::GetBallAmount(PowerUps ballType) {
    return HelperMethods::GetInt(ItemKey(D::PowerUpKey, ballType), D::DefaultPowerUpQty);
}
void InventoryManager::SetBallAmount(PowerUps ballType, int amount) {
    HelperMethods::SetInt(ItemKey(D::PowerUpKey, ballType), amount);
}
void InventoryManager::IncreaseBallAmount(PowerUps ballType, int amount) {
    // With 4 held, 3 added and a maximum of 5 the result is 5. The limit applies to the whole sum,
    // so a stored amount already above the maximum is brought down to it, even when 0 is added.
    SetBallAmount(ballType, std::min(SaturatingAdd(GetBallAmount(ballType), amount), GetPowerBallMaxAmount(ballType)));
}
void InventoryManager::RefillBallAmount(PowerUps ballType) { SetBallAmount(ballType, GetPowerBallMaxAmount(ballType)); }
int InventoryManager::GetPowerBallMaxAmount(PowerUps ballType) {
    // Quantity level 1, the value when none is stored, adds nothing to the default amount; level 3
    // adds 2. Raising the level thus lifts the ceiling that RefillBallAmount and
    // IncreaseBallAmount fill up to, without adding balls itself.
    return SaturatingAdd(D::DefaultPowerUpQty, GetMaxQuantityUpgradeLevel(ballType) - 1);
}
void InventoryManager::UpdateBallInventory(PowerUps ballType) {
    SetBallAmount(ballType, SaturatingAdd(GetBallAmount(ballType), -1));
}

int InventoryManager::GetMaxQuantityUpgradeLevel(PowerUps ballType) {
    return HelperMethods::GetInt(ItemKey(D::MaxQuantityUpgradeKey, ballType), 1);
}
int InventoryManager::GetDurationUpgradeLevel(PowerUps ballType) {
    return HelperMethods::GetInt(ItemKey(D::MaxDurationUpgradeKey, ballType), 1);
}
int InventoryManager::GetHealRepairUpgradeLevel() { return HelperMethods::GetInt(D::MaxHealRepairUpgradeKey, 1); }
void InventoryManager::IncreaseMaxQuantityUpgradeLevel(PowerUps ballType) {
    // The level is raised without looking at the maximum; AwardUpgrade makes that check before it
    // calls here.
    HelperMethods::SetInt(ItemKey(D::MaxQuantityUpgradeKey, ballType),
                          SaturatingAdd(GetMaxQuantityUpgradeLevel(ballType), 1));
}
void InventoryManager::IncreaseDurationUpgradeLevel(PowerUps ballType) {
    HelperMethods::SetInt(ItemKey(D::MaxDurationUpgradeKey, ballType),
                          SaturatingAdd(GetDurationUpgradeLevel(ballType), 1));
}
void InventoryManager::IncreaseHealRepairUpgradeLevel() {
    HelperMethods::SetInt(D::MaxHealRepairUpgradeKey, SaturatingAdd(GetHealRepairUpgradeLevel(), 1));
}

int InventoryManager::GetNumSlots() { return HelperMethods::GetInt(D::NumerOfSlotsKey, 1); }
void InventoryManager::SetNumSlots(int numSlots) { HelperMethods::SetInt(D::NumerOfSlotsKey, numSlots); }
GlobalDeclarations::PowerUps InventoryManager::GetEquipmentForSlot(int slotNum) {
    const int stored = HelperMethods::GetInt(D::SlotEquipmentKey + std::to_string(slotNum),
                                             static_cast<int>(PowerUps::NormalBall));
    // A value outside the enumeration reads as an empty slot.
    if (stored < static_cast<int>(PowerUps::NormalBall) || stored > static_cast<int>(PowerUps::MetalBall))
        return PowerUps::NormalBall;
    // The cast relies on NormalBall and MetalBall being the lowest and highest values; a kind
    // numbered beyond MetalBall would read back as an empty slot until the test above is widened.
    return static_cast<PowerUps>(stored);
}
void InventoryManager::SetEquipmentForSlot(int slotNum, PowerUps ballType) {
    HelperMethods::SetInt(D::SlotEquipmentKey + std::to_string(slotNum), static_cast<int>(ballType));
}

// With nothing stored this is true, so UpgradeBaseToLevel2 then answers ItemFull and takes no
// coins; levels 3 and 4 start as not owned.
bool InventoryManager::IsBaseLevelTwo() { return HelperMethods::GetInt(D::IsBaseLevelTwo, 1) == 1; }
bool InventoryManager::IsBaseLevelThree() { return HelperMethods::GetInt(D::IsBaseLevelThree, 0) == 1; }
bool InventoryManager::IsBaseLevelFour() { return HelperMethods::GetInt(D::IsBaseLevelFour, 0) == 1; }
void InventoryManager::SetIsBaseLevelTwo() { HelperMethods::SetInt(D::IsBaseLevelTwo, 1); }
void InventoryManager::SetIsBaseLevelThree() { HelperMethods::SetInt(D::IsBaseLevelThree, 1); }
void InventoryManager::SetIsBaseLevelFour() { HelperMethods::SetInt(D::IsBaseLevelFour, 1); }
int InventoryManager::GetBaseDurability() { return HelperMethods::GetInt(D::BaseUpgradeKey, D::InitialBaseDurability); }
void InventoryManager::IncreaseBaseDurability() {
    HelperMethods::SetInt(D::BaseUpgradeKey, SaturatingAdd(GetBaseDurability(), 1));
}

// The three base rows share one number, the base durability, while their awards go by the owned
// flags instead.
int InventoryManager::GetUpgradeCurrentLevel(const ShopItem& shopItem) {
    switch (shopItem.ItemType) {
    case Type::QuantityUpgrade: return GetMaxQuantityUpgradeLevel(shopItem.PowerUpType);
    case Type::DurationUpgrade: return GetDurationUpgradeLevel(shopItem.PowerUpType);
    case Type::HealBallRepariUpgrade: return GetHealRepairUpgradeLevel();
    case Type::BaseUpgradeLevel2:
    case Type::BaseUpgradeLevel3:
    case Type::BaseUpgradeLevel4: return GetBaseDurability();
    default: return 1;
    }
}

int InventoryManager::GetUpgradeMaxLevel(const ShopItem& shopItem) {
    switch (shopItem.ItemType) {
    case Type::QuantityUpgrade: return D::BallMaxQtyUpgradeMaxLevel;
    case Type::DurationUpgrade: return D::BallDurationUpgradeMaxLevel;
    case Type::HealBallRepariUpgrade: return D::HealBallUpgradeMaxLevel;
    case Type::BaseUpgradeLevel2:
    case Type::BaseUpgradeLevel3:
    case Type::BaseUpgradeLevel4: return D::MaxBaseUpgradeLevel;
    default: return 1;
    }
}

Result InventoryManager::AwardPurchase(const std::string& purchaseCode) {
    const ShopItem* row = ShopConfig::GetShopItemById(purchaseCode);
    if (!row) {
        engine::Log::Info("InventoryManager: no store item \"" + purchaseCode + "\"; purchase cancelled");
        return Result::Cancelled;
    }
    // A new PurchaseType needs a case here to be sold; without one it falls to default and answers
    // Cancelled with no coins taken.
    switch (row->ItemType) {
    case Type::PowerUpRefill: return AwardRefillPowerUpPurchase(*row);
    case Type::QuantityUpgrade: return AwardQuantityUpgradePurchase(*row);
    case Type::DurationUpgrade: return AwardDurationUpgradePurchase(*row);
    case Type::HealBallRepariUpgrade: return AwardHealBallRepairUpgradePurchase(*row);
    case Type::BaseUpgradeLevel2: return UpgradeBaseToLevel2(*row);
    case Type::BaseUpgradeLevel3: return UpgradeBaseToLevel3(*row);
    case Type::BaseUpgradeLevel4: return UpgradeBaseToLevel4(*row);
    case Type::SecondSlot: return AwardNumSlots(*row, 2);
    case Type::ThirdSlot: return AwardNumSlots(*row, 3);
    default: return Result::Cancelled;
    }
}

Result InventoryManager::AwardRefillPowerUpPurchase(const ShopItem& shopItem) {
    // The coin check comes first: a full refill with too few coins reads as
    // too few coins.
    if (GetCoinAmount() < shopItem.CoinPrice) return Refuse(Result::NotEnoughCoins);
    // The test is >= and not ==, since the stored amount may lie above the maximum, and a refill
    // would then lower it.
    if (GetBallAmount(shopItem.PowerUpType) >= GetPowerBallMaxAmount(shopItem.PowerUpType))
        return Refuse(Result::ItemFull);
    // Pay subtracts, so a negative price in a row would add coins; it is raised to 0 first.
    Pay(std::max(shopItem.CoinPrice, 0));
    RefillBallAmount(shopItem.PowerUpType);
    PlayCoinSound();
    return Result::Success;
}

Result InventoryManager::AwardQuantityUpgradePurchase(const ShopItem& shopItem) {
    // Level, maximum and raise must belong to the same upgrade track: AwardUpgrade prices the
    // level it is given and raises whatever the function pointer names.
    return AwardUpgrade(GetMaxQuantityUpgradeLevel(shopItem.PowerUpType), D::BallMaxQtyUpgradeMaxLevel,
                        shopItem.CoinPrice, &IncreaseMaxQuantityUpgradeLevel, shopItem.PowerUpType);
}

Result InventoryManager::AwardDurationUpgradePurchase(const ShopItem& shopItem) {
    return AwardUpgrade(GetDurationUpgradeLevel(shopItem.PowerUpType), D::BallDurationUpgradeMaxLevel,
                        shopItem.CoinPrice, &IncreaseDurationUpgradeLevel, shopItem.PowerUpType);
}

Result InventoryManager::AwardHealBallRepairUpgradePurchase(const ShopItem& shopItem) {
    // The heal track has one level for all kinds, and its increase takes no argument; the lambda
    // drops the PowerUps value to fit the pointer type. It captures nothing, which is what lets it
    // convert to a plain function pointer.
    return AwardUpgrade(GetHealRepairUpgradeLevel(), D::HealBallUpgradeMaxLevel, shopItem.CoinPrice,
                        [](PowerUps) { IncreaseHealRepairUpgradeLevel(); }, shopItem.PowerUpType);
}

Result InventoryManager::AwardNumSlots(const ShopItem& shopItem, int numSlots) {
    if (GetNumSlots() >= numSlots) return Refuse(Result::ItemFull);
    if (GetCoinAmount() < shopItem.CoinPrice) return Refuse(Result::NotEnoughCoins);
    Pay(std::max(shopItem.CoinPrice, 0));
    SetNumSlots(numSlots);
    PlayCoinSound();
    return Result::Success;
}

Result InventoryManager::UpgradeBaseToLevel2(const ShopItem& shopItem) {
    return AwardOneTime(IsBaseLevelTwo(), std::max(shopItem.CoinPrice, 0), &SetIsBaseLevelTwo);
}
Result InventoryManager::UpgradeBaseToLevel3(const ShopItem& shopItem) {
    return AwardOneTime(IsBaseLevelThree(), std::max(shopItem.CoinPrice, 0), &SetIsBaseLevelThree);
}
Result InventoryManager::UpgradeBaseToLevel4(const ShopItem& shopItem) {
    return AwardOneTime(IsBaseLevelFour(), std::max(shopItem.CoinPrice, 0), &SetIsBaseLevelFour);
}

// Drops the reference only; the stored inventory stays as it is.
void InventoryManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
