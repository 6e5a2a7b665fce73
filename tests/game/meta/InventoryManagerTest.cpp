/*
 * Checks the coins, ball counts, upgrade tracks, slots and base levels against the integer
 * settings that hold them. The fixture resets the static state first; the tests then write stored
 * keys directly, call the static inventory functions, and compare both the answers and the keys
 * left behind. The award table gives one purchase per row, each on a freshly cleared store. The
 * last tests look at when a change reaches the store: a refusal must not mark it dirty, and a
 * success must be readable by a second store one frame later.
 */
#include "game/meta/InventoryManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/ShopConfig.h"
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
    // 200 coins is exactly the price of one refill in the award table below, but a fresh ball
    // already stands at its maximum of 1, so buying that refill would answer ItemFull.
    EXPECT_EQ(IM::GetCoinAmount(), 200);
    for (PowerUps kind : {PowerUps::FireBall, PowerUps::IceBall, PowerUps::SaverBall, PowerUps::HealBall}) {
        EXPECT_EQ(IM::GetBallAmount(kind), 1);
        EXPECT_EQ(IM::GetPowerBallMaxAmount(kind), 1);
        EXPECT_EQ(IM::GetMaxQuantityUpgradeLevel(kind), 1);
        EXPECT_EQ(IM::GetDurationUpgradeLevel(kind), 1);
    }
    EXPECT_EQ(IM::GetHealRepairUpgradeLevel(), 1);
    EXPECT_EQ(IM::GetNumSlots(), 1);
    // Slots 2 and 3 can be asked about before they are owned; they answer NormalBall.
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
    // The rows share one store, so BLvl3 goes from 1 to 2. The last row shows that a base level
    // counts as owned only at exactly 1, not at any non-zero value, and the first that a stored 0
    // overrides the owned-by-default level two.
    for (const Case& c : cases) {
        engine::Settings::SetInt(c.key, c.value);
        EXPECT_EQ(c.read(), c.value == 1) << c.key << "=" << c.value;
    }
    // The saver ball's duration level lives under "MDurUpg4".
    engine::Settings::SetInt("MDurUpg4", 3);
    EXPECT_EQ(IM::GetDurationUpgradeLevel(PowerUps::SaverBall), 3);
    EXPECT_EQ(IM::GetDurationUpgradeLevel(PowerUps::IceBall), 1);
    engine::Settings::SetInt("Slot2", static_cast<int>(PowerUps::FireBall));
    // Slot3 holds 99 and must read as NormalBall, not as the raw number cast to the enum.
    engine::Settings::SetInt("Slot3", 99);
    EXPECT_EQ(IM::GetEquipmentForSlot(2), PowerUps::FireBall);
    EXPECT_EQ(IM::GetEquipmentForSlot(3), PowerUps::NormalBall);
}

TEST_F(InventoryManagerTest, QuantitiesStopAtTheUpgradedMaximum) {
    // Each call raises the level by one, 1 to 2 to 3, and the maximum follows the level. Adding 10
    // to the one ball in stock would make 11, so the amount is cut to 3.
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

    // Adding 100 here would pass the 32-bit limit by 95. The total has to stop at INT32_MAX, since
    // a wrapped sum would turn a fortune into a negative balance.
    IM::SetCoinAmount(INT32_MAX - 5);
    IM::UpdateCoinAmount(100);
    EXPECT_EQ(IM::GetCoinAmount(), INT32_MAX);
}


// The coin store's award table: what each purchase answers, what it leaves in
// the coin total, and which stored values change.
TEST_F(InventoryManagerTest, AwardPurchaseAnswersAndPaysByTheTable) {
    using R = GlobalDeclarations::PurchaseResult;
    // Upgrades cost 1000 times the current level: 2999 coins are refused at level 3, and level 4
    // takes 4000 of 5000. The damaged level -3 is priced as level 1, yet the stored number itself
    // is raised by one, giving -2.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> setup;
        const char* id;
        R result;
        int coinsAfter;
        std::vector<std::pair<const char*, int>> stored;  // expected stored values afterwards
    } cases[] = {
        {"refill at max, coins cover it", {{"CoinAmmount", 200}}, "RefSaverBall", R::ItemFull, 200, {{"PowerUp4", 1}}},
        {"refill at max, too few coins: coins are checked first", {{"CoinAmmount", 199}}, "RefSaverBall",
         R::NotEnoughCoins, 199, {}},
        {"upgrade at level 5 with no coins: level checked first", {{"CoinAmmount", 0}, {"MQtyUpg4", 5}},
         "UpgSaverBallQty", R::MaxLevel, 0, {{"MQtyUpg4", 5}}},
        {"quantity upgrade from level 1, exactly enough", {{"CoinAmmount", 1000}}, "UpgSaverBallQty", R::Success, 0,
         {{"MQtyUpg4", 2}, {"PowerUp4", 1}}},
        {"refill below the raised maximum", {{"CoinAmmount", 200}, {"MQtyUpg4", 2}}, "RefSaverBall", R::Success, 0,
         {{"PowerUp4", 2}}},
        {"upgrade at level 3 costs 3000", {{"CoinAmmount", 2999}, {"MDurUpg1", 3}}, "UpgFireBallDur",
         R::NotEnoughCoins, 2999, {{"MDurUpg1", 3}}},
        {"heal repair track", {{"CoinAmmount", 5000}, {"MRepUpg", 4}}, "UpgHealBallAmt", R::Success, 1000,
         {{"MRepUpg", 5}}},
        {"second slot with exactly 500", {{"CoinAmmount", 500}}, "SecondSlot", R::Success, 0, {{"NumSlots", 2}}},
        {"second slot already owned: no second payment, no slot taken",
         {{"CoinAmmount", 5000}, {"NumSlots", 3}}, "SecondSlot", R::ItemFull, 5000, {{"NumSlots", 3}}},
        {"third slot", {{"CoinAmmount", 4000}, {"NumSlots", 2}}, "ThirdSlot", R::Success, 0, {{"NumSlots", 3}}},
        {"base level 2 is owned from the start", {{"CoinAmmount", 100}}, "BaseRed", R::ItemFull, 100, {}},
        {"base level 3", {{"CoinAmmount", 4500}}, "BaseYellow", R::Success, 500, {{"BLvl3", 1}}},
        {"base level 4, too few coins", {{"CoinAmmount", 7999}}, "BaseBlue", R::NotEnoughCoins, 7999, {}},
        {"damaged duration level is priced as level 1", {{"CoinAmmount", 1000}, {"MDurUpg4", -3}},
         "UpgSaverBallDur", R::Success, 0, {{"MDurUpg4", -2}}},
        {"unknown id", {{"CoinAmmount", 900}}, "NoSuchItem", R::Cancelled, 900, {}},
        {"ids are case-sensitive", {{"CoinAmmount", 900}}, "refsaverball", R::Cancelled, 900, {{"PowerUp4", 1}}},
    };
    for (const Case& c : cases) {
        // Clearing first keeps one row's purchase out of the next; keys a row does not set up are
        // read as their defaults.
        engine::Settings::DeleteAll();
        for (const auto& [key, value] : c.setup) engine::Settings::SetInt(key, value);
        EXPECT_EQ(IM::AwardPurchase(c.id), c.result) << c.what;
        EXPECT_EQ(IM::GetCoinAmount(), c.coinsAfter) << c.what;
        // The default of 1 means an expected 1 holds both for a key that was never written and for
        // a stored 1.
        for (const auto& [key, value] : c.stored) EXPECT_EQ(engine::Settings::GetInt(key, 1), value) << c.what;
    }
}

TEST_F(InventoryManagerTest, RefusalsAndCancelsLeaveTheStoreUntouched) {
    engine::Settings::SetInt("CoinAmmount", 150);
    Step(1);  // the set-up is written; nothing is pending
    ASSERT_FALSE(engine::Settings::Store()->dirty());
    // With 150 coins every known id here is too dear: the refill costs 200, the quantity upgrade
    // 1000 and the third slot 4000. No frame runs inside the loop, so a write by any of them would
    // still show as dirty.
    for (const char* id : {"RefSaverBall", "NoSuchItem", "UpgIceBallQty", "ThirdSlot", ""}) {
        IM::AwardPurchase(id);
        EXPECT_FALSE(engine::Settings::Store()->dirty()) << id;
    }
    EXPECT_TRUE(LogContains("NoSuchItem"));
}

TEST_F(InventoryManagerTest, UpgradeLevelQueriesFollowTheRowsTrack) {
    engine::Settings::SetInt("MQtyUpg6", 3);
    engine::Settings::SetInt("MDurUpg2", 4);
    engine::Settings::SetInt("MRepUpg", 2);
    struct Case {
        const char* id;
        int level, max;
    } cases[] = {{"UpgHealBallQty", 3, 5}, {"UpgIceBallDur", 4, 5}, {"UpgHealBallAmt", 2, 5},
                 {"UpgSaverBallQty", 1, 5}, {"BaseYellow", 2, 4}, {"SecondSlot", 1, 1}};
    for (const Case& c : cases) {
        const ShopItem* row = ShopConfig::GetShopItemById(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(IM::GetUpgradeCurrentLevel(*row), c.level) << c.id;
        EXPECT_EQ(IM::GetUpgradeMaxLevel(*row), c.max) << c.id;
    }
}

// A purchase is on disk once its frame ends: a process killed right after
// (no quit, no further save) still has it when the store is opened again.
TEST_F(InventoryManagerTest, APurchaseSurvivesAKillRightAfterItsFrame) {
    // The game's own store on its file, as the app opens it.
    ASSERT_TRUE(engine::Settings::Store()->Open(dataDir_.path()));
    // The coins are saved in a frame of their own, so the second step has only the purchase to
    // write. The second store reads the files while the first is still open: 4321 - 500 = 3821.
    engine::Settings::SetInt("CoinAmmount", 4321);
    Step(1);
    ASSERT_EQ(IM::AwardPurchase("SecondSlot"), GlobalDeclarations::PurchaseResult::Success);
    Step(1);
    engine::SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(dataDir_.path()));
    EXPECT_EQ(reopened.GetInt("CoinAmmount"), 3821);
    EXPECT_EQ(reopened.GetInt("NumSlots"), 2);
}

}  // namespace
}  // namespace orvane
