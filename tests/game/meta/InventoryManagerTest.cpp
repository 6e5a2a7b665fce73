#include "game/meta/InventoryManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using PowerUps = GlobalDeclarations::PowerUps;
using IM = InventoryManager;

class InventoryManagerTest : public testing_support::EngineTest {
protected:
    InventoryManagerTest() {
        GlobalDeclarations::ResetStatics();
        IM::ResetStatics();
    }
};

TEST_F(InventoryManagerTest, FreshStoreDefaults) {
    EXPECT_EQ(IM::GetCoinAmount(), 200);
    for (PowerUps kind : {PowerUps::FireBall, PowerUps::IceBall, PowerUps::SaverBall, PowerUps::HealBall}) {
        EXPECT_EQ(IM::GetBallAmount(kind), 1);
        EXPECT_EQ(IM::GetPowerBallMaxAmount(kind), 1);
        EXPECT_EQ(IM::GetMaxQuantityUpgradeLevel(kind), 1);
        EXPECT_EQ(IM::GetDurationUpgradeLevel(kind), 1);
    }
    EXPECT_EQ(IM::GetHealRepairUpgradeLevel(), 1);
    EXPECT_EQ(IM::GetNumSlots(), 1);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(IM::GetEquipmentForSlot(slot), PowerUps::NormalBall);
    EXPECT_TRUE(IM::IsBaseLevelTwo());
    EXPECT_FALSE(IM::IsBaseLevelThree());
    EXPECT_FALSE(IM::IsBaseLevelFour());
    EXPECT_EQ(IM::GetBaseDurability(), 2);
}

TEST_F(InventoryManagerTest, ReadsTheStoredKeysTheBoardRelies) {
    struct Case {
        const char* key;
        int value;
        bool (*read)();
    } cases[] = {{"BLvl2", 0, &IM::IsBaseLevelTwo}, {"BLvl3", 1, &IM::IsBaseLevelThree}, {"BLvl4", 1, &IM::IsBaseLevelFour},
                 {"BLvl3", 2, &IM::IsBaseLevelThree}};
    for (const Case& c : cases) {
        engine::Settings::SetInt(c.key, c.value);
        EXPECT_EQ(c.read(), c.value == 1) << c.key << "=" << c.value;
    }
    // The saver ball's duration level lives under "MDurUpg4".
    engine::Settings::SetInt("MDurUpg4", 3);
    EXPECT_EQ(IM::GetDurationUpgradeLevel(PowerUps::SaverBall), 3);
    EXPECT_EQ(IM::GetDurationUpgradeLevel(PowerUps::IceBall), 1);
    engine::Settings::SetInt("Slot2", static_cast<int>(PowerUps::FireBall));
    engine::Settings::SetInt("Slot3", 99);
    EXPECT_EQ(IM::GetEquipmentForSlot(2), PowerUps::FireBall);
    EXPECT_EQ(IM::GetEquipmentForSlot(3), PowerUps::NormalBall);
}

TEST_F(InventoryManagerTest, QuantitiesStopAtTheUpgradedMaximum) {
    IM::IncreaseMaxQuantityUpgradeLevel(PowerUps::IceBall);
    IM::IncreaseMaxQuantityUpgradeLevel(PowerUps::IceBall);
    EXPECT_EQ(IM::GetPowerBallMaxAmount(PowerUps::IceBall), 3);
    IM::IncreaseBallAmount(PowerUps::IceBall, 10);
    EXPECT_EQ(IM::GetBallAmount(PowerUps::IceBall), 3);
    IM::UpdateBallInventory(PowerUps::IceBall);
    EXPECT_EQ(IM::GetBallAmount(PowerUps::IceBall), 2);
    IM::RefillBallAmount(PowerUps::IceBall);
    EXPECT_EQ(IM::GetBallAmount(PowerUps::IceBall), 3);
    // Other kinds keep their own tracks.
    EXPECT_EQ(IM::GetPowerBallMaxAmount(PowerUps::FireBall), 1);

    IM::SetCoinAmount(INT32_MAX - 5);
    IM::UpdateCoinAmount(100);
    EXPECT_EQ(IM::GetCoinAmount(), INT32_MAX);
}

}  // namespace
}  // namespace orvane
