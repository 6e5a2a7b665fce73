/*
 * Checks how the score list splits a number into single digits and how it writes its three fixed
 * rows. The digit test calls SlotDigits directly, and the fixture tests build rows of named child
 * objects and let ScoreList find the labels by path. Enabling the holder triggers the filling, so
 * the rows are assigned while it is inactive. Slot objects are numbered from 1 and the digit array
 * from 0, with the ones digit first in both.
 */
#include "game/ui/ScoreList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using Digits = std::array<std::string, ScoreList::SlotCount>;

TEST(ScoreListDigits, EachSlotHoldsOneDigitFromTheRightAndZerosBeyond) {
    // Index 0 is the ones digit: 4500 gives 0, 0, 5, 4 and then zeros up to the seventh slot. For
    // 123456789 the seven lowest digits are kept, 9 down to 3, and the leading 1 and 2 are
    // dropped.
    struct Case {
        int score;
        Digits slots;
    } cases[] = {
        {4500, {"0", "0", "5", "4", "0", "0", "0"}},
        {4300, {"0", "0", "3", "4", "0", "0", "0"}},
        {200, {"0", "0", "2", "0", "0", "0", "0"}},
        {0, {"0", "0", "0", "0", "0", "0", "0"}},
        {9876543, {"3", "4", "5", "6", "7", "8", "9"}},
        // Digits past the seventh have no slot.
        {123456789, {"9", "8", "7", "6", "5", "4", "3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreList::SlotDigits(c.score), c.slots) << c.score;
}

class ScoreListTest : public testing_support::EngineTest {
protected:
    // A row as the scene lays it out: "Name", and "Score" holding the seven
    // "PointsSlot (i)" slots, each with its "Value".
    engine::GameObject* Row(const std::string& name) {
        engine::GameObject* row = Create(name);
        Label("Name", row->transform());
        engine::GameObject* score = Create("Score", row->transform());
        for (int i = 1; i <= ScoreList::SlotCount; ++i) {
            engine::GameObject* slot = Create("PointsSlot (" + std::to_string(i) + ")", score->transform());
            Label("Value", slot->transform());
        }
        return row;
    }
    engine::Text* Label(const std::string& name, engine::Transform* parent) {
        auto* label = Create(name, parent)->AddComponent<engine::Text>();
        // A dash is never a digit, so a label the list didn't write can't pass for a zero.
        label->SetText("-");
        return label;
    }
    static std::string Text(engine::GameObject* row, const std::string& path) {
        // The path must exist below the row, because the result of Find is used directly.
        return row->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static Digits Slots(engine::GameObject* row) {
        Digits digits;
        // Slot (i + 1) goes to index i, so the result compares directly with what SlotDigits
        // returns.
        for (int i = 0; i < ScoreList::SlotCount; ++i)
            digits[i] = Text(row, "Score/PointsSlot (" + std::to_string(i + 1) + ")/Value");
        return digits;
    }
};

TEST_F(ScoreListTest, EveryEnableFillsTheThreeFixedRows) {
    engine::GameObject* holder = Create("ScoreList");
    holder->SetActive(false);
    auto* list = holder->AddComponent<ScoreList>();
    engine::GameObject* rows[] = {Row("FirstScore"), Row("SecondScore"), Row("ThirdScore")};
    list->FirstScore = rows[0];
    list->SecondScore = rows[1];
    list->ThirdScore = rows[2];

    // Activation alone fills the rows; no other call on the list is made.
    holder->SetActive(true);
    EXPECT_EQ(Text(rows[0], "Name"), "Pelna");
    EXPECT_EQ(Slots(rows[0]), (Digits{"0", "0", "5", "4", "0", "0", "0"}));
    EXPECT_EQ(Text(rows[1], "Name"), "Rudovic");
    EXPECT_EQ(Slots(rows[1]), (Digits{"0", "0", "3", "4", "0", "0", "0"}));
    EXPECT_EQ(Text(rows[2], "Name"), "Fesk");
    EXPECT_EQ(Slots(rows[2]), (Digits{"0", "0", "2", "0", "0", "0", "0"}));

    // Whatever changed the labels meanwhile, the next opening writes them again.
    rows[2]->transform()->Find("Score/PointsSlot (3)/Value")->gameObject()->GetComponent<engine::Text>()->SetText("x");
    holder->SetActive(false);
    // Switching off and on again is the next opening. Slot (3) is index 2, the hundreds digit,
    // which is 2 for the third row's 200.
    holder->SetActive(true);
    EXPECT_EQ(Slots(rows[2])[2], "2");
}

TEST_F(ScoreListTest, AMissingRowOrSlotLeavesTheOthersFilled) {
    engine::GameObject* holder = Create("ScoreList");
    holder->SetActive(false);
    auto* list = holder->AddComponent<ScoreList>();
    engine::GameObject* second = Create("SecondScore");
    Label("Name", second->transform());  // no "Score" child
    engine::GameObject* third = Row("ThirdScore");
    // FirstScore is never assigned and the second row has no slots. The third row comes after both
    // gaps, so its texts show that neither stops the filling.
    list->SecondScore = second;
    list->ThirdScore = third;

    holder->SetActive(true);
    EXPECT_EQ(Text(second, "Name"), "Rudovic");
    EXPECT_EQ(Text(third, "Name"), "Fesk");
    EXPECT_EQ(Slots(third)[2], "2");
}

}  // namespace
}  // namespace orvane
