/*
 * Checks that the statistics pop-up copies stored counters into its labels each time it is opened.
 * Values go into Settings under their keys while the pop-up is inactive, and activating it makes
 * it read them. The first test covers every label in its table and then a second opening after
 * counters have risen, and the second covers a player with nothing stored. The fixture resets the
 * global declarations around each test.
 */
#include "game/ui/StatsPopUp.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class StatsPopUpTest : public testing_support::EngineTest {
protected:
    StatsPopUpTest() { GlobalDeclarations::ResetStatics(); }
    ~StatsPopUpTest() override { GlobalDeclarations::ResetStatics(); }
};

TEST_F(StatsPopUpTest, EveryOpeningShowsTheStoredStatisticsAsTheyAreNow) {
    engine::GameObject* popUp = Create("StatsPopUp");
    popUp->SetActive(false);
    auto* stats = popUp->AddComponent<StatsPopUp>();
    // Each label with the stored key it shows and a distinct value.
    struct Row {
        // A pointer to member lets one loop both assign and read the labels. All values differ, so
        // a label showing another label's key fails the comparison.
        engine::Ref<engine::Text> StatsPopUp::*label;
        const char* key;
        int value;
    } rows[] = {
        {&StatsPopUp::HighScoreLabel, "MaxScoreNoCont", 125000},
        {&StatsPopUp::TotalEnergyLabel, "TEnergy", 11},
        {&StatsPopUp::TotalStarsLabel, "TStars", 12},
        {&StatsPopUp::TotalTargetsLabel, "TTargets", 13},
        {&StatsPopUp::TotalSeatsLabel, "TSeats", 14},
        {&StatsPopUp::TotalBoxesLabel, "TBoxes", 15},
        {&StatsPopUp::TotalPointsLabel, "TPoints", 2000000},
        {&StatsPopUp::EnergyMissionsLabel, "CEnergy", 1},
        {&StatsPopUp::StarsMissionsLabel, "CStars", 2},
        {&StatsPopUp::TargetsMissionsLabel, "HTargets", 3},
        {&StatsPopUp::TheaterMissionsLabel, "CTheater", 4},
        {&StatsPopUp::MultiballMissionsLabel, "AMulti", 5},
        {&StatsPopUp::PointsMissionsLabel, "GPoints", 6},
        {&StatsPopUp::LettersMissionsLabel, "ALetters", 7},
        {&StatsPopUp::WormMissionsLabel, "DWorm", 8},
        {&StatsPopUp::SecretMissionsLabel, "SMission", 9},
    };
    for (const Row& row : rows) {
        // The label is assigned through the member pointer before the pop-up is first activated,
        // so the first opening already finds it.
        stats->*row.label = Create(row.key, popUp->transform())->AddComponent<engine::Text>();
        engine::Settings::SetInt(row.key, row.value);
    }

    popUp->SetActive(true);
    for (const Row& row : rows) EXPECT_EQ((stats->*row.label)->text(), std::to_string(row.value)) << row.key;

    // A game between two openings raises a counter and the totals.
    popUp->SetActive(false);
    // The increases go into the same stored keys the labels read: DWorm goes from 8 to 9 and
    // TPoints from 2000000 to 2000500. The high score has a key of its own and must stay as it
    // was.
    OrvaneMissionManager::IncreaseDefeatWorm();
    OrvaneMissionManager::IncreaseTotalPoints(500);
    popUp->SetActive(true);
    EXPECT_EQ(stats->WormMissionsLabel->text(), "9");
    EXPECT_EQ(stats->TotalPointsLabel->text(), "2000500");
    EXPECT_EQ(stats->HighScoreLabel->text(), "125000");
}

TEST_F(StatsPopUpTest, AFreshPlayerSeesZerosAndAnEmptyLabelIsSkipped) {
    engine::GameObject* popUp = Create("StatsPopUp");
    popUp->SetActive(false);
    auto* stats = popUp->AddComponent<StatsPopUp>();
    // Only these two labels are assigned; the rest stay empty and the opening has to pass over
    // them. A key that was never stored reads as 0.
    stats->HighScoreLabel = Create("HighScore", popUp->transform())->AddComponent<engine::Text>();
    stats->SecretMissionsLabel = Create("Secret", popUp->transform())->AddComponent<engine::Text>();
    popUp->SetActive(true);
    EXPECT_EQ(stats->HighScoreLabel->text(), "0");
    EXPECT_EQ(stats->SecretMissionsLabel->text(), "0");
}

}  // namespace
}  // namespace orvane
