/*
 * Checks the store catalogue as plain data, with no scene or runtime started. Rows are looked up
 * by id, refill ids by ball kind, and both tab lists are walked for unique ids and matching
 * prices. The last test covers an icon request made while no store holds the sprites.
 */
#include "game/meta/ShopConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/meta/StoreIcons.h"

namespace orvane {
namespace {

using PU = GlobalDeclarations::PowerUps;
using PT = GlobalDeclarations::PurchaseType;

TEST(ShopConfigTest, LookupsFindRowsExactlyAndRefillsOnlyByRefillRows) {
    const ShopItem* last = ShopConfig::GetShopItemById("UpgHealBallAmt");
    ASSERT_NE(last, nullptr);
    // Comparing addresses shows that the lookup hands out the catalogue's own row, and that it
    // searches the second list to its very end.
    EXPECT_EQ(last, &ShopConfig::UpgradeTabItems().back());
    // Ids are matched with their case, so the lower-case form of "RefSaverBall" finds nothing.
    EXPECT_EQ(ShopConfig::GetShopItemById("refsaverball"), nullptr);
    EXPECT_EQ(ShopConfig::GetShopItemById(""), nullptr);

    // An empty slot (NormalBall) must not name the extra-slot row: a refill
    // shortcut on it would sell a slot.
    const std::pair<PU, const char*> refills[] = {{PU::HealBall, "RefHealBall"}, {PU::SaverBall, "RefSaverBall"},
                                                  {PU::MetalBall, ""}, {PU::NormalBall, ""}};
    for (const auto& [kind, id] : refills) EXPECT_EQ(ShopConfig::GetPowerUpRefillIdByType(kind), id);
}

TEST(ShopConfigTest, CatalogueRowsAreUniqueAndPricedAsTheirButtonsSay) {
    std::set<std::string> ids;
    ASSERT_EQ(ShopConfig::RedeemTabItems().size(), 9u);
    ASSERT_EQ(ShopConfig::UpgradeTabItems().size(), 8u);
    for (const auto* list : {&ShopConfig::RedeemTabItems(), &ShopConfig::UpgradeTabItems()})
        for (const ShopItem& row : *list) {
            // One set serves both lists, so an id repeated across the two tabs fails just like one
            // repeated within a tab.
            EXPECT_TRUE(ids.insert(row.ItemId).second) << row.ItemId;
            // The price is held twice, as text and as a number: a CoinPrice of 500 needs the text
            // "500", without separators or a currency sign.
            EXPECT_EQ(row.ItemPrice, std::to_string(row.CoinPrice)) << row.ItemId;
            EXPECT_FALSE(row.ItemName.empty()) << row.ItemId;
        }
    const ShopItem* base = ShopConfig::GetShopItemById("BaseRed");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->ItemName, "BASE LEVEL 2");
    EXPECT_EQ(base->FrameColorIndex, GlobalDeclarations::StoreFramesIndexColors::Blue);
    EXPECT_EQ(base->UnlocksAtLevel, 1);
    EXPECT_EQ(ShopConfig::GetShopItemById("SecondSlot")->ItemType, PT::SecondSlot);
}

TEST(ShopConfigTest, StoreIconsOutsideTheArraysReadAsNone) {
    StoreIcons::ResetStatics();
    EXPECT_EQ(StoreIcons::Icon(2), nullptr);  // no store loaded
}

}  // namespace
}  // namespace orvane
