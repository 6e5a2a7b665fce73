#pragma once
// The player's inventory, kept entirely in the stored settings: coins, the
// power-up quantities and upgrade levels, the booster slots and the base
// levels. Every operation reads or writes the store when it is called, so
// they are class-level and work in any scene (Instance is set when the
// object wakes, for callers that go through it). Per-item keys are the key
// name followed by the PowerUps number.

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

#include <string>

namespace orvane {

struct ShopItem;

class InventoryManager : public VantorBehaviour2D {
public:
    using PowerUps = GlobalDeclarations::PowerUps;

    static engine::Ref<InventoryManager> Instance;

    // ---- Coins ("CoinAmmount", 200 when none is stored).
    static int GetCoinAmount();
    static void SetCoinAmount(int amount);
    // Stores total + amount (saturating).
    static void UpdateCoinAmount(int amount);

    // ---- Power-up quantities.
    static int GetBallAmount(PowerUps ballType);
    static void SetBallAmount(PowerUps ballType, int amount);
    // The smaller of current + amount and the maximum.
    static void IncreaseBallAmount(PowerUps ballType, int amount);
    static void RefillBallAmount(PowerUps ballType);
    // DefaultPowerUpQty + quantity level - 1.
    static int GetPowerBallMaxAmount(PowerUps ballType);
    // Current quantity minus one, with no lower bound.
    static void UpdateBallInventory(PowerUps ballType);

    // ---- Upgrade levels (1 when none is stored).
    static int GetMaxQuantityUpgradeLevel(PowerUps ballType);
    // "MDurUpg" followed by the kind's number.
    static int GetDurationUpgradeLevel(PowerUps ballType);
    static int GetHealRepairUpgradeLevel();
    static void IncreaseMaxQuantityUpgradeLevel(PowerUps ballType);
    static void IncreaseDurationUpgradeLevel(PowerUps ballType);
    static void IncreaseHealRepairUpgradeLevel();
    // The level of the track a catalogue row upgrades, and that track's
    // maximum (1 and 1 for rows that upgrade nothing).
    static int GetUpgradeCurrentLevel(const ShopItem& shopItem);
    static int GetUpgradeMaxLevel(const ShopItem& shopItem);

    // ---- Booster slots, numbered 1 to 3 (NormalBall: empty).
    static int GetNumSlots();
    static void SetNumSlots(int numSlots);
    static PowerUps GetEquipmentForSlot(int slotNum);
    static void SetEquipmentForSlot(int slotNum, PowerUps ballType);

    // ---- Base levels: the stored flag equals 1 ("BLvl2" owned by default).
    static bool IsBaseLevelTwo();
    static bool IsBaseLevelThree();
    static bool IsBaseLevelFour();
    static void SetIsBaseLevelTwo();
    static void SetIsBaseLevelThree();
    static void SetIsBaseLevelFour();
    static int GetBaseDurability();
    static void IncreaseBaseDurability();

    // ---- Coin-store awards. Each either pays, applies the item, plays the
    // coin sound and answers Success, or changes nothing, plays the refusal
    // sound and answers why. They work on the stored settings alone,
    // so a scene without the object can still sell. An id that names no catalogue row (and a row
    // that sells nothing) answers Cancelled without a sound.
    using PurchaseResult = GlobalDeclarations::PurchaseResult;
    static PurchaseResult AwardPurchase(const std::string& purchaseCode);
    static PurchaseResult AwardRefillPowerUpPurchase(const ShopItem& shopItem);
    static PurchaseResult AwardQuantityUpgradePurchase(const ShopItem& shopItem);
    static PurchaseResult AwardDurationUpgradePurchase(const ShopItem& shopItem);
    static PurchaseResult AwardHealBallRepairUpgradePurchase(const ShopItem& shopItem);
    // Refuses with ItemFull when n or more slots are already unlocked, so a
    // double tap never pays twice nor takes a slot away.
    static PurchaseResult AwardNumSlots(const ShopItem& shopItem, int numSlots);
    // Each refuses with ItemFull when that base level is already owned.
    static PurchaseResult UpgradeBaseToLevel2(const ShopItem& shopItem);
    static PurchaseResult UpgradeBaseToLevel3(const ShopItem& shopItem);
    static PurchaseResult UpgradeBaseToLevel4(const ShopItem& shopItem);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
