#include "game/meta/InventoryManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/core/HelperMethods.h"

namespace orvane {

engine::Ref<InventoryManager> InventoryManager::Instance;

namespace {

using D = GlobalDeclarations;

constexpr int kDefaultCoins = 200;

std::string ItemKey(const std::string& name, GlobalDeclarations::PowerUps ballType) {
    return name + std::to_string(static_cast<int>(ballType));
}

int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void InventoryManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

int InventoryManager::GetCoinAmount() { return HelperMethods::GetInt(D::CoinsKey, kDefaultCoins); }
void InventoryManager::SetCoinAmount(int amount) { HelperMethods::SetInt(D::CoinsKey, amount); }
void InventoryManager::UpdateCoinAmount(int amount) { SetCoinAmount(SaturatingAdd(GetCoinAmount(), amount)); }

int InventoryManager::GetBallAmount(PowerUps ballType) {
    return HelperMethods::GetInt(ItemKey(D::PowerUpKey, ballType), D::DefaultPowerUpQty);
}
void InventoryManager::SetBallAmount(PowerUps ballType, int amount) {
    HelperMethods::SetInt(ItemKey(D::PowerUpKey, ballType), amount);
}
void InventoryManager::IncreaseBallAmount(PowerUps ballType, int amount) {
    SetBallAmount(ballType, std::min(SaturatingAdd(GetBallAmount(ballType), amount), GetPowerBallMaxAmount(ballType)));
}
void InventoryManager::RefillBallAmount(PowerUps ballType) { SetBallAmount(ballType, GetPowerBallMaxAmount(ballType)); }
int InventoryManager::GetPowerBallMaxAmount(PowerUps ballType) {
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
    return static_cast<PowerUps>(stored);
}
void InventoryManager::SetEquipmentForSlot(int slotNum, PowerUps ballType) {
    HelperMethods::SetInt(D::SlotEquipmentKey + std::to_string(slotNum), static_cast<int>(ballType));
}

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

void InventoryManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
