// The coin store as the player meets it: the real "MainMenu" scene, SHOP
// pressed, the tabs built from the catalogue and kept in step with the
// inventory frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/AdManager.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/PurchaseItem.h"
#include "game/meta/RidarudTabbedMenu.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreIcons.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "tests/game/support/MainMenuFixtures.h"

namespace orvane {
namespace {

using FC = GlobalDeclarations::StoreFramesIndexColors;
constexpr double kFrame = 1.0 / 30.0;

// Each test prepares levels, coins or upgrades first and then calls OpenShop, because the tabs are
// built from that state. Changes made afterwards go through taps, or through a stored value
// followed by a frame.
class StoreFrontTest : public game_test::RealMainMenuTest {
protected:
    // Loads the menu and presses SHOP, as a player does.
    StoreFront* OpenShop() {
        EXPECT_TRUE(rt().LoadSceneNow("MainMenu"));
        menu_ = OrvaneMainMenuManager::Instance.Get();
        EXPECT_NE(menu_, nullptr);
        // A function that returns a value cannot use ASSERT, so a missing menu returns null here
        // and the tests assert on the result before using it.
        if (!menu_) return nullptr;
        Step(2, kFrame);
        Tap(engine::GameObject::Find("ShopButton"));
        // Twenty frames at 1/30 s give the pop-up about 0.67 s to open before it is required to be
        // active together with all its parents.
        Step(20, kFrame);
        EXPECT_TRUE(menu_->MiniShopPopUp->activeInHierarchy());
        return StoreFront::Instance.Get();
    }
    // The entries of a tab, row by row, in building order.
    static std::vector<engine::GameObject*> Entries(engine::GameObject* tab, int* rows = nullptr) {
        std::vector<engine::GameObject*> out;
        int rowCount = 0;
        for (engine::Transform* row : tab->transform()->children()) {
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test. Both prefixes are needed, since "StoreUpgradeRow" does not begin with
            // "StoreRow"; other children of the tab are skipped.
            if (row->gameObject()->name().rfind("StoreRow", 0) != 0 &&
                row->gameObject()->name().rfind("StoreUpgradeRow", 0) != 0)
                continue;
            ++rowCount;
            for (engine::Transform* entry : row->children()) out.push_back(entry->gameObject());
        }
        // The row count is optional; callers that only want the entries leave the pointer null.
        if (rows) *rows = rowCount;
        return out;
    }
    static std::string TextAt(engine::GameObject* entry, const std::string& path) {
        engine::Transform* t = entry->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Reads the child's own flag, whatever its parents' state, so it also works for entries on a
    // hidden tab. A missing child reads as inactive too, which means a false result alone does not
    // prove that the path exists.
    static bool ActiveAt(engine::GameObject* entry, const std::string& path) {
        engine::Transform* t = entry->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // The entry itself must carry an Image. The sprite pointer is compared with the StoreIcons
    // arrays, so it is the identity of the frame that is checked.
    static engine::Sprite* Frame(engine::GameObject* entry) {
        return entry->GetComponent<engine::Image>()->sprite();
    }
    // Titles must match in full: "SAVER BALL" does not find "SAVER BALL QUANTITY". The first match
    // in building order is returned, or null when the tab lists no such entry.
    static engine::GameObject* EntryTitled(engine::GameObject* tab, const std::string& title) {
        for (engine::GameObject* entry : Entries(tab))
            if (TextAt(entry, "Title") == title) return entry;
        return nullptr;
    }

    // Filled by OpenShop and null before it, so tests may use it only after the store has been
    // opened.
    OrvaneMainMenuManager* menu_ = nullptr;
};

// With nothing stored, the player has 200 coins and a single redeem entry, which is already
// bought: it shows the purchased button and the blue frame in place of a buy button.
TEST_F(StoreFrontTest, AFreshPlayerSeesTheOwnedBaseLevelAndNoUpgrades) {
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->TokenLabel->text(), "200");
    const auto entries = Entries(store->RedeemTab.Get());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(TextAt(entries[0], "Title"), "BASE LEVEL 2");
    EXPECT_FALSE(ActiveAt(entries[0], "BuyButton"));
    EXPECT_TRUE(ActiveAt(entries[0], "PurchasedButton"));
    EXPECT_EQ(TextAt(entries[0], "PurchasedButton/PurchasedText"), "PURCHASED");
    EXPECT_EQ(Frame(entries[0]), StoreIcons::Instance->StoreVerticalFrames[static_cast<int>(FC::Blue)]);
    EXPECT_EQ(entries[0]->transform()->Find("ItemIcon")->gameObject()->GetComponent<engine::Image>()->sprite(),
              StoreIcons::Instance->StoreIconsSprites[14]);

    Tap(store->UpgradesTabButton.Get());
    EXPECT_TRUE(store->UpgradesTab->activeSelf());
    EXPECT_FALSE(store->RedeemTab->activeSelf());
    EXPECT_TRUE(ActiveAt(store->UpgradesTabButton.Get(), "Active"));
    EXPECT_FALSE(ActiveAt(store->RedeemTabButton.Get(), "Active"));
    // No upgrade is unlocked yet, so the tab opens without entries, which is a valid state.
    EXPECT_TRUE(Entries(store->UpgradesTab.Get()).empty());
}

// Stored stars open the store's rows in the main menu, where no level
// buttons exist: level 10 with stars unlocks level 11.
TEST_F(StoreFrontTest, StoredStarsUnlockRowsWithoutTheMap) {
    // The level number in the key is padded to three digits. No level override is set in this
    // test, so the unlocked rows can come only from these stored stars.
    engine::Settings::SetInt("Level.010.StarsCount", 2);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> titles;
    for (engine::GameObject* entry : Entries(store->RedeemTab.Get())) titles.push_back(TextAt(entry, "Title"));
    // The vectors are compared element by element, so the building order of the entries is checked
    // along with which ones are listed.
    EXPECT_EQ(titles, (std::vector<std::string>{"SAVER BALL", "HEAL BALL", "EXTRA SLOT", "BASE LEVEL 2"}));
}

TEST_F(StoreFrontTest, LevelSeventeenListsSevenRedeemEntriesInThreeRowsAndSixUpgrades) {
    // The override has to come before OpenShop, since the entries are chosen for the highest
    // unlocked level while the tabs are built.
    LevelsMap::OverrideMaxUnlockedLevel(17);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    int rows = 0;
    const auto entries = Entries(store->RedeemTab.Get(), &rows);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(rows, 3);
    // Three entries fill a row, 200 units apart, and x is relative to the row. Seven entries
    // therefore make rows of 3, 3 and 1: index 4 is the second in its row at 200, and index 6
    // starts the third row at 0.
    const float offsets[] = {0.0f, 200.0f, 400.0f, 0.0f, 200.0f, 400.0f, 0.0f};
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_FLOAT_EQ(entries[i]->transform()->localPosition().x, offsets[i]) << i;
    EXPECT_EQ(TextAt(entries[0], "ItemQty"), "1/1");
    EXPECT_EQ(TextAt(entries[6], "Title"), "BASE LEVEL 3");

    Tap(store->UpgradesTabButton.Get());
    EXPECT_EQ(Entries(store->UpgradesTab.Get()).size(), 6u);
}

// The third slot passes through three states: locked in red while the extra slot is missing, for
// sale in green once two slots are owned, and purchased in blue at three.
TEST_F(StoreFrontTest, TheThirdSlotEntryFollowsTheSlotsBought) {
    LevelsMap::OverrideMaxUnlockedLevel(17);
    // Exactly the price of the extra slot, so the balance reads 0 after the purchase.
    engine::Settings::SetInt("CoinAmmount", 500);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    engine::GameObject* third = EntryTitled(store->RedeemTab.Get(), "THIRD SLOT");
    engine::GameObject* extra = EntryTitled(store->RedeemTab.Get(), "EXTRA SLOT");
    ASSERT_NE(third, nullptr);
    ASSERT_NE(extra, nullptr);
    const auto& frames = StoreIcons::Instance->StoreVerticalFrames;
    EXPECT_EQ(TextAt(third, "PurchasedButton/PurchasedText"), "LOCKED");
    EXPECT_FALSE(ActiveAt(third, "BuyButton"));
    EXPECT_EQ(Frame(third), frames[static_cast<int>(FC::Red)]);

    // The extra slot is bought through its own button.
    Tap(extra->transform()->Find("BuyButton")->gameObject());
    EXPECT_EQ(InventoryManager::GetNumSlots(), 2);
    EXPECT_EQ(store->TokenLabel->text(), "0");
    // This is the same object that was locked above, so the entry changes its state in place and
    // the pointers taken before the purchase stay usable.
    EXPECT_TRUE(ActiveAt(third, "BuyButton"));
    EXPECT_FALSE(ActiveAt(third, "PurchasedButton"));
    EXPECT_EQ(Frame(third), frames[static_cast<int>(FC::Green)]);
    EXPECT_EQ(TextAt(extra, "PurchasedButton/PurchasedText"), "PURCHASED");
    EXPECT_FALSE(menu_->PurchaseStatusPopUp->activeSelf());  // a success opens no dialog

    // No coins are left for the third slot, so the count is written directly; the entry picks it
    // up on the next frame.
    InventoryManager::SetNumSlots(3);
    Step(1, kFrame);
    EXPECT_EQ(TextAt(third, "PurchasedButton/PurchasedText"), "PURCHASED");
    EXPECT_EQ(Frame(third), frames[static_cast<int>(FC::Blue)]);
}

// A new player already holds as many saver balls as the limit allows, so the purchase is refused
// with ItemFull although the entry offers its buy button. The balance of 200 must stay untouched
// in the inventory and on the label.
TEST_F(StoreFrontTest, ARefusedPurchaseOpensTheResultDialogAndKeepsTheCoins) {
    LevelsMap::OverrideMaxUnlockedLevel(4);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    engine::GameObject* saver = EntryTitled(store->RedeemTab.Get(), "SAVER BALL");
    ASSERT_NE(saver, nullptr);
    Tap(saver->transform()->Find("BuyButton")->gameObject());
    EXPECT_TRUE(menu_->PurchaseStatusPopUp->activeSelf());
    EXPECT_EQ(InventoryManager::GetCoinAmount(), 200);
    EXPECT_EQ(store->TokenLabel->text(), "200");
    EXPECT_TRUE(LogContains("Purchase result: ItemFull"));
}

TEST_F(StoreFrontTest, UpgradeEntriesShowTheNextStepAndCompleteInBlue) {
    LevelsMap::OverrideMaxUnlockedLevel(4);
    // Three of the five quantity steps are stored as bought, so the entry must offer the fourth.
    engine::Settings::SetInt("MQtyUpg4", 3);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    Tap(store->UpgradesTabButton.Get());
    engine::GameObject* quantity = EntryTitled(store->UpgradesTab.Get(), "SAVER BALL QUANTITY");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(TextAt(quantity, "BuyButton/BuyText"), "3000");
    // One bar segment is lit per step bought: Level1 to Level3 are active, Level4 and Level5 are
    // not.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ActiveAt(quantity, "UpgradeBar/Level" + std::to_string(i)), i <= 3) << i;

    // Five is the last step. The value changes behind the open store, so one frame must be enough
    // for the entry to swap its buy button for the purchased one and turn blue.
    engine::Settings::SetInt("MQtyUpg4", 5);
    Step(1, kFrame);
    EXPECT_FALSE(ActiveAt(quantity, "BuyButton"));
    EXPECT_TRUE(ActiveAt(quantity, "PurchasedButton"));
    EXPECT_EQ(Frame(quantity), StoreIcons::Instance->StoreHorizontalFrames[static_cast<int>(FC::Blue)]);
}

TEST_F(StoreFrontTest, RidarudEntriesUnlockWithTheMapAndItsSubTabsSwap) {
    // Level 11 is high enough for the saver and heal balls but not for fire and ice, so one tab
    // shows both open and locked entries.
    LevelsMap::OverrideMaxUnlockedLevel(11);
    StoreFront* store = OpenShop();
    ASSERT_NE(store, nullptr);
    Tap(store->RidarudTabButton.Get());
    ASSERT_TRUE(store->RidarudTab->activeSelf());
    auto* menu = store->RidarudTab->GetComponent<RidarudTabbedMenu>();
    ASSERT_NE(menu, nullptr);
    const std::pair<const char*, bool> power[] = {
        {"SAVER BALL", true}, {"HEAL BALL", true}, {"FIRE BALL", false}, {"ICE BALL", false}};
    for (const auto& [name, open] : power) {
        engine::Transform* entry = menu->PowerBallsTab->transform()->Find(name);
        ASSERT_NE(entry, nullptr) << name;
        // The item background and the lock icon exclude each other; checking both catches an entry
        // that shows the two together or neither.
        EXPECT_EQ(ActiveAt(entry->gameObject(), "ItemBg"), open) << name;
        EXPECT_EQ(ActiveAt(entry->gameObject(), "LockIcon"), !open) << name;
    }
    EXPECT_TRUE(menu->PowerBallsTab->activeSelf());
    // Each sub-tab has a content object and a separate highlight, and the tap must swap both
    // pairs.
    Tap(engine::GameObject::Find("SpecialBallsButton"));
    EXPECT_TRUE(menu->SpecialBallsTab->activeSelf());
    EXPECT_TRUE(menu->SpecialBallsActiveTab->activeSelf());
    EXPECT_FALSE(menu->PowerBallsTab->activeSelf());
    EXPECT_FALSE(menu->PowerBallsActiveTab->activeSelf());
}

}  // namespace
}  // namespace orvane
