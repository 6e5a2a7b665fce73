#include "game/missions/MissionSystem.h"

#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/MissionConfig.h"
#include "game/table/ScoreManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using MissionType = GlobalDeclarations::MissionType;
using VictoryType = GlobalDeclarations::VictoryType;

class MissionSystemTest : public testing_support::EngineTest {
protected:
    MissionSystemTest() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        MissionSystem::ResetStatics();
        ScoreManager::ResetStatics();
    }
    ~MissionSystemTest() override {
        MissionSystem::ResetStatics();
        ScoreManager::ResetStatics();
    }

    // The objectives layer set up for one row of the level table.
    static void ConfigureLevel(const LevelConfig& row) {
        MissionSystem::Missions = row.LevelObjectives;
        MissionSystem::RequiredObjectives = row.ObjectiveRequired;
        MissionSystem::TargetScore = row.ScoreTarget;
        MissionSystem::VictoryType = row.VictoryCondition;
        MissionSystem::StartMission();
    }
};

TEST_F(MissionSystemTest, LevelFiveRowGivesTwoOpenObjectivesAndTheirTexts) {
    Create("Objectives")->AddComponent<MissionSystem>();
    ConfigureLevel(MissionConfig::Level5);
    EXPECT_EQ(MissionSystem::NumberOfIncompleteGoals(), 2);
    EXPECT_FALSE(MissionSystem::IsObjectiveComplete(0));
    EXPECT_FLOAT_EQ(MissionSystem::ObjectiveCompletion(1), 0.0f);
    EXPECT_EQ(MissionSystem::FormatMissionText(MissionType::Default, true), "Defeat all the enemies");
    EXPECT_EQ(MissionSystem::FormatMissionText(MissionType::MakeXPoints, false), "Score 40000 points (optional)");
    EXPECT_EQ(MissionSystem::FormatMissionText(std::nullopt, false), "");
    // Reads outside the lists are bounded.
    EXPECT_FALSE(MissionSystem::IsObjectiveComplete(2));
    EXPECT_FALSE(MissionSystem::IsObjectiveComplete(-1));
    EXPECT_FLOAT_EQ(MissionSystem::ObjectiveCompletion(5), 0.0f);
}

TEST_F(MissionSystemTest, WakingClearsCountersButKeepsTheConfiguration) {
    ConfigureLevel(MissionConfig::Level6);
    MissionSystem::KillCount = 4;
    MissionSystem::KillCamShown = true;
    MissionSystem::AddCurrencyBlock(Create("Coins"));
    Create("Objectives")->AddComponent<MissionSystem>();
    EXPECT_EQ(MissionSystem::KillCount, 0);
    EXPECT_FALSE(MissionSystem::KillCamShown);
    EXPECT_EQ(MissionSystem::CurrencyBlockCount(), 0);
    EXPECT_EQ(MissionSystem::Missions.size(), 2u);
    // Until StartMission the completion lists are empty and the reads stay safe.
    EXPECT_EQ(MissionSystem::NumberOfIncompleteGoals(), 0);
    EXPECT_FALSE(MissionSystem::IsMissionAccomplished());
}

TEST_F(MissionSystemTest, KillTargetAndCurrencyBlockCounts) {
    Create("Objectives")->AddComponent<MissionSystem>();
    MissionSystem::VictoryType = VictoryType::Missions;
    MissionSystem::AddToKillAmmountIfNeeded(12);
    EXPECT_EQ(MissionSystem::KillAllAmmount, 12);
    MissionSystem::VictoryType = VictoryType::KillAmmount;
    MissionSystem::AddToKillAmmountIfNeeded(12);
    EXPECT_EQ(MissionSystem::KillAllAmmount, 12);
    MissionSystem::KillCount = 5;
    EXPECT_EQ(MissionSystem::RemainingInvadersFromCurrentGroup(), 7);

    engine::GameObject* coins = Create("Coins");
    engine::GameObject* energy = Create("Energy");
    MissionSystem::AddCurrencyBlock(coins);
    MissionSystem::AddCurrencyBlock(energy);
    MissionSystem::RemoveCurrencyBlock(coins);
    MissionSystem::RemoveCurrencyBlock(coins);  // not in the list any more: nothing
    EXPECT_EQ(MissionSystem::CurrencyBlockCount(), 2);
    ASSERT_EQ(MissionSystem::CurrencyBlocks().size(), 1u);
    EXPECT_EQ(MissionSystem::CurrencyBlocks().front().Get(), energy);
}

TEST_F(MissionSystemTest, WillAchieveScoreOnlyWhenTheHitCarriesTheScoreAcrossTheTarget) {
    Create("Objectives")->AddComponent<MissionSystem>();
    auto* score = Create("Score")->AddComponent<ScoreManager>();
    ConfigureLevel(MissionConfig::Level7);  // one objective, 70000 points
    struct Case {
        int current;
        int added;
        bool defeatRemaining;
        bool expected;
    } cases[] = {
        {60000, 10001, false, true}, {60000, 10000, false, false}, {60000, 20000, true, false},
        {69999, 2, false, true},     {70000, 500, false, false},
    };
    int shown = 0;
    for (const Case& c : cases) {
        score->AddScore(c.current - shown);
        shown = c.current;
        MissionSystem::DefeatRemainingEnemies = c.defeatRemaining;
        EXPECT_EQ(MissionSystem::WillAchieveScore(c.added), c.expected) << c.current << " + " << c.added;
        EXPECT_EQ(MissionSystem::WillCompleteMission(c.added, false), c.expected) << c.current << " + " << c.added;
    }
    // A second open objective keeps the points from finishing the level.
    ConfigureLevel(MissionConfig::Level5);
    EXPECT_FALSE(MissionSystem::WillAchieveScore(1000000));
}

TEST_F(MissionSystemTest, GoalStateReportChangesNothing) {
    Create("Objectives")->AddComponent<MissionSystem>();
    ConfigureLevel(MissionConfig::Level7);
    for (bool check : {false, true}) MissionSystem::SetGoalState(check);
    EXPECT_FALSE(MissionSystem::IsMissionAccomplished());
    EXPECT_EQ(MissionSystem::NumberOfIncompleteGoals(), 1);
}

}  // namespace
}  // namespace orvane
