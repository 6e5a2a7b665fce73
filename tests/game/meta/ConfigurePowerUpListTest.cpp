// The power-up loadout in the real store: the selection pop-up opened from
// the loadout row of the main menu's SHOP, its entries, the slots it fills,
// and the level-start slots' locks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/AdManager.h"
#include "game/meta/BoosterButton.h"
#include "game/meta/ConfigurePowerUpList.h"
#include "game/meta/EquipButton.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/meta/LevelStartMenuBoosterButton.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreIcons.h"
#include "game/missions/PowerUpEquipTutorial.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "tests/game/support/MainMenuFixtures.h"

namespace orvane {
namespace {

using PU = GlobalDeclarations::PowerUps;
// Steps are counted in frames of this length: 12 steps are 0.4 seconds and 20 are about 0.67.
constexpr double kFrame = 1.0 / 30.0;

class ConfigurePowerUpListTest : public game_test::RealMainMenuTest {
protected:
    // The menu with its SHOP open.
    void OpenShop() {
        // The ASSERT macros return from the enclosing function and need it to be void, so the list
        // is left in list_ instead of being returned.
        ASSERT_TRUE(rt().LoadSceneNow("MainMenu"));
        Step(2, kFrame);
        OrvaneMainMenuManager::Instance->OpenMiniShopPopUp();
        Step(20, kFrame);
        list_ = engine::FindObjectOfType<ConfigurePowerUpList>(true);
        ASSERT_NE(list_, nullptr);
    }
    // The pop-up opened from the first level-start slot.
    void OpenSelection() {
        OpenShop();
        LevelStartMenuBoosterButton* first = LevelStartSlot(1);
        ASSERT_NE(first, nullptr);
        first->OpenPowerUpSelection();
        Step(12, kFrame);
        ASSERT_TRUE(list_->gameObject()->activeSelf());
    }
    // Slots are numbered from 1, as in the scene object names; the result is null when the object
    // or its component is absent.
    LevelStartMenuBoosterButton* LevelStartSlot(int n) const {
        engine::GameObject* slot = engine::GameObject::Find("LevelStartSlot" + std::to_string(n));
        return slot ? slot->GetComponent<LevelStartMenuBoosterButton>() : nullptr;
    }
    // Takes 1 to 3 and reads the slots from list_, so the shop has to be open first.
    BoosterButton* Slot(int n) const {
        const engine::Ref<engine::GameObject>* slots[] = {&list_->BoosterSlot1, &list_->BoosterSlot2,
                                                          &list_->BoosterSlot3};
        return (*slots[n - 1])->GetComponent<BoosterButton>();
    }
    // The list is two levels deep, rows under the content root and entries under the rows, and is
    // flattened here in that order.
    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* row : list_->ContentListRoot->transform()->children()) {
            // A destroyed row can still hang under the root for a while; counting it would mix old
            // entries with those of a rebuilt list.
            if (row->gameObject()->IsDestroyed()) continue;
            for (engine::Transform* entry : row->children()) out.push_back(entry->gameObject());
        }
        return out;
    }
    // Entries are told apart by the text of their Title child; null means that no entry carries
    // this title.
    EquipButton* Equip(const std::string& title) const {
        for (engine::GameObject* entry : Entries()) {
            engine::Transform* t = entry->transform()->Find("Title");
            if (t && t->gameObject()->GetComponent<engine::Text>()->text() == title)
                return entry->transform()->Find("EquipButton")->gameObject()->GetComponent<EquipButton>();
        }
        return nullptr;
    }
    // A null button counts as not equipped, so looking up an absent entry gives false.
    static bool Equipped(const EquipButton* button) { return button && button->EquippedButtonText->activeSelf(); }

    ConfigurePowerUpList* list_ = nullptr;
};

TEST_F(ConfigurePowerUpListTest, EquipFillsTheFirstFreeUnlockedSlotOrReplacesTheLast) {
    // NormalBall stands for an empty slot. With one slot bought and full, slot 1 is also the last
    // unlocked one, so it is replaced even though slots 2 and 3 hold NormalBall. In the second
    // case slot 2 is the first free one, and in the third nothing is free, so slot 3 gives way.
    struct Case {
        const char* what;
        int slots;
        PU before[3];
        PU equip;
        PU after[3];
    } cases[] = {
        {"one slot holding the saver: the heal ball replaces it", 1,
         {PU::SaverBall, PU::NormalBall, PU::NormalBall}, PU::HealBall,
         {PU::HealBall, PU::NormalBall, PU::NormalBall}},
        {"slots 1 and 3 full: slot 2", 3, {PU::SaverBall, PU::NormalBall, PU::FireBall}, PU::HealBall,
         {PU::SaverBall, PU::HealBall, PU::FireBall}},
        {"three full: slot 3 is replaced", 3, {PU::SaverBall, PU::FireBall, PU::IceBall}, PU::HealBall,
         {PU::SaverBall, PU::FireBall, PU::HealBall}},
    };
    const std::pair<PU, const char*> titles[] = {{PU::HealBall, "HEAL BALL"}, {PU::SaverBall, "SAVER BALL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from cleared statics and settings, and its level, slots and equipment
        // are written before OpenSelection loads the scene, so the menu starts up with them.
        ResetMenuStatics();
        engine::Settings::DeleteAll();
        LevelsMap::OverrideMaxUnlockedLevel(32);
        InventoryManager::SetNumSlots(c.slots);
        for (int s = 0; s < 3; ++s) InventoryManager::SetEquipmentForSlot(s + 1, c.before[s]);
        OpenSelection();
        // Level 32 offers four entries, while the tests that use level 11 see two.
        ASSERT_EQ(Entries().size(), 4u);
        EquipButton* heal = Equip(titles[0].second);
        EquipButton* saver = Equip(titles[1].second);
        ASSERT_NE(heal, nullptr);
        ASSERT_NE(saver, nullptr);
        EXPECT_TRUE(Equipped(saver));
        heal->DoTap();
        Step(1, kFrame);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(InventoryManager::GetEquipmentForSlot(s + 1), c.after[s]) << s + 1;
        EXPECT_TRUE(Equipped(heal));
        // The saver begins in slot 1 in all three cases. Only the first case pushes it out, so
        // only there must its entry lose the equipped mark.
        const bool saverKept = c.after[0] == PU::SaverBall;
        EXPECT_EQ(Equipped(saver), saverKept);
        // Equipping never spends a ball.
        EXPECT_EQ(InventoryManager::GetBallAmount(PU::HealBall), 1);
    }
    // Stored as the board reads it: Slot1 = 6 (the heal ball) in the first case
    // is checked above through the store; the last case leaves Slot3 = 6.
    EXPECT_EQ(engine::Settings::GetInt("Slot3"), 6);
}

TEST_F(ConfigurePowerUpListTest, ReopeningWithoutAFinishedCloseBuildsTheListOnce) {
    LevelsMap::OverrideMaxUnlockedLevel(11);
    OpenSelection();
    EXPECT_EQ(Entries().size(), 2u);  // saver and heal
    // Switching the object off directly skips CloseDialog, so the first list is still there when
    // it is enabled again. A second build on top of it would give four entries.
    list_->gameObject()->SetActive(false);
    list_->gameObject()->SetActive(true);
    Step(2, kFrame);
    EXPECT_EQ(Entries().size(), 2u);
    // Opening again during the closing clip cancels the pending close.
    list_->CloseDialog();
    Step(2, kFrame);
    list_->gameObject()->SetActive(false);
    list_->gameObject()->SetActive(true);
    // A full second is longer than the half second in which a close finishes in the tests below,
    // so a close still pending would have hidden the pop-up by now.
    StepSeconds(1.0, kFrame);
    EXPECT_TRUE(list_->gameObject()->activeSelf());
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(ConfigurePowerUpListTest, TheCloseRunsInRealTimeWhenTheGameIsFrozen) {
    LevelsMap::OverrideMaxUnlockedLevel(11);
    OpenSelection();
    // With a time scale of 0 scaled time stands still, so a close that waited on it would never
    // finish.
    engine::Time::SetTimeScale(0.0f);
    list_->CloseDialog();
    StepSeconds(0.5, kFrame);
    EXPECT_FALSE(list_->gameObject()->activeSelf());
    // A finished close also removes the entries, which is why the next opening builds them anew.
    EXPECT_TRUE(Entries().empty());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ConfigurePowerUpListTest, ReopenedEntriesShowWhatIsEquippedAndSlotsShowTheIcons) {
    LevelsMap::OverrideMaxUnlockedLevel(11);
    InventoryManager::SetNumSlots(2);
    InventoryManager::SetEquipmentForSlot(1, PU::SaverBall);
    OpenSelection();
    // Two slots are bought and the saver sits in slot 1, so the heal ball lands in slot 2.
    Equip("HEAL BALL")->DoTap();
    list_->CloseDialog();
    StepSeconds(0.5, kFrame);
    // Written straight to the store while the pop-up is closed, so the entries can only be right
    // if reopening reads the store again.
    InventoryManager::SetEquipmentForSlot(1, PU::NormalBall);
    LevelStartSlot(1)->OpenPowerUpSelection();
    Step(12, kFrame);
    // The saver was unequipped by hand; the heal ball went to slot 2.
    EXPECT_FALSE(Equipped(Equip("SAVER BALL")));
    EXPECT_TRUE(Equipped(Equip("HEAL BALL")));
    EXPECT_EQ(Slot(2)->PowerUpType, PU::HealBall);
    EXPECT_TRUE(Slot(2)->ItemIcon->activeSelf());
    EXPECT_EQ(Slot(2)->ItemIcon->GetComponent<engine::Image>()->sprite(), StoreIcons::Instance->StoreIconsSprites[13]);
    EXPECT_EQ(Slot(2)->ItemQuantity->text(), "x1");
    EXPECT_FALSE(Slot(1)->ItemIcon->activeSelf());
    EXPECT_TRUE(Slot(1)->UnequippedIcon->activeSelf());

    // The slot's remove button empties it and frees the entry.
    Slot(2)->UnequipPowerBallTap();
    // Removing a ball stores NormalBall, the same value that marks a slot as free for the next
    // equip.
    EXPECT_EQ(InventoryManager::GetEquipmentForSlot(2), PU::NormalBall);
    EXPECT_FALSE(Equipped(Equip("HEAL BALL")));
}

TEST_F(ConfigurePowerUpListTest, TheWaitingEquipLessonIsToldOnce) {
    LevelsMap::OverrideMaxUnlockedLevel(11);
    OpenSelection();
    engine::GameObject* holder = Create("Lesson");
    auto* lesson = holder->AddComponent<PowerUpEquipTutorial>();
    // The waiting lesson is held in a static; the tap has to tell it about the equip and then
    // clear the static, so later taps find no lesson there.
    ConfigurePowerUpList::PowerUpEquipTutorial = lesson;
    Equip("SAVER BALL")->DoTap();
    EXPECT_TRUE(lesson->EquipPressed());
    EXPECT_FALSE(ConfigurePowerUpList::PowerUpEquipTutorial);
}

TEST_F(ConfigurePowerUpListTest, LevelStartSlotsUnlockByMapProgressOrTheDeployLesson) {
    // Two conditions decide a lock. Map level 5 or a seen deploy lesson opens the row, and then
    // only as many slots as were bought are open. Level 4 with three slots therefore shows three
    // locks, while level 1 with the lesson seen and one slot opens just the first.
    struct Case {
        const char* what;
        int level;
        int deployLesson;
        int slots;
        bool locked[3];
    } cases[] = {
        {"level 4, lesson unseen, three slots bought: all locked", 4, 0, 3, {true, true, true}},
        {"level 5, two slots", 5, 0, 2, {false, false, true}},
        {"level 1, lesson seen, one slot", 1, 1, 1, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetMenuStatics();
        engine::Settings::DeleteAll();
        LevelsMap::OverrideMaxUnlockedLevel(c.level);
        // The lesson flag goes in after DeleteAll, which would erase it, and before OpenShop, so
        // the slots see it when the scene loads.
        engine::Settings::SetInt("TDSB", c.deployLesson);
        InventoryManager::SetNumSlots(c.slots);
        OpenShop();
        for (int s = 1; s <= 3; ++s) {
            LevelStartMenuBoosterButton* slot = LevelStartSlot(s);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->LockedBox->activeSelf(), c.locked[s - 1]) << s;
            EXPECT_EQ(slot->AssignButton->activeSelf(), !c.locked[s - 1]) << s;  // empty and open: ASSIGN
            EXPECT_FALSE(slot->RefillButton->activeSelf()) << s;
        }
    }
}

TEST_F(ConfigurePowerUpListTest, TheRefillShortcutOfAnEmptySlotSellsNothing) {
    LevelsMap::OverrideMaxUnlockedLevel(11);
    engine::Settings::SetInt("CoinAmmount", 5000);
    OpenShop();
    // Slot 1 holds nothing, so there is no ball to refill. The shortcut has to end as a cancelled
    // purchase, with the 5000 coins and the single slot unchanged.
    LevelStartSlot(1)->RefillShortCut();
    EXPECT_EQ(InventoryManager::GetCoinAmount(), 5000);
    EXPECT_EQ(InventoryManager::GetNumSlots(), 1);
    EXPECT_TRUE(LogContains("Purchase result: Cancelled"));
}

}  // namespace
}  // namespace orvane
