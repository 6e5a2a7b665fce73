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

namespace orvane {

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

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
