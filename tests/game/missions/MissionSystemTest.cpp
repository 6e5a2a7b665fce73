/*
 * Checks the static objectives layer, from configuring a level to storing its stars. A level's row
 * supplies the objectives, the required flags, the score target and the victory condition;
 * StartMission() then prepares the completion lists, and score changes or SetGoalState() evaluate
 * them. The first fixture covers texts, counters and predictions, while the second adds a score, a
 * flow controller and a level manager so that the ending itself can be observed. All state is
 * static: waking a MissionSystem component clears the counters but keeps the configuration, so the
 * order of creating, configuring and reporting decides what a test sees.
 */
#include "game/missions/MissionSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using MissionType = GlobalDeclarations::MissionType;
using VictoryType = GlobalDeclarations::VictoryType;

class MissionSystemTest : public testing_support::EngineTest {
protected:
    // The strings are reset along with the objectives and the score because the texts built by
    // FormatMissionText() are compared word for word.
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
        // The lists are copied in first and StartMission() is called last, as it prepares one
        // completion entry per listed objective. Until then the completion reads have nothing to
        // look at.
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
    // The flag says whether the objective is required; false adds "(optional)". The 40000 comes
    // from the TargetScore that the row has just set.
    EXPECT_EQ(MissionSystem::FormatMissionText(MissionType::MakeXPoints, false), "Score 40000 points (optional)");
    EXPECT_EQ(MissionSystem::FormatMissionText(std::nullopt, false), "");
    // Reads outside the lists are bounded.
    EXPECT_FALSE(MissionSystem::IsObjectiveComplete(2));
    EXPECT_FALSE(MissionSystem::IsObjectiveComplete(-1));
    EXPECT_FLOAT_EQ(MissionSystem::ObjectiveCompletion(5), 0.0f);
}

TEST_F(MissionSystemTest, WakingClearsCountersButKeepsTheConfiguration) {
    // Configured before the component exists, the reverse of the other tests, to show which values
    // survive its waking.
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
    // Under Missions the 12 enemies are added to the kill target.
    MissionSystem::AddToKillAmmountIfNeeded(12);
    EXPECT_EQ(MissionSystem::KillAllAmmount, 12);
    MissionSystem::VictoryType = VictoryType::KillAmmount;
    // Under KillAmmount the target is fixed by the level, so the same call leaves it at 12 and
    // does not make it 24.
    MissionSystem::AddToKillAmmountIfNeeded(12);
    EXPECT_EQ(MissionSystem::KillAllAmmount, 12);
    MissionSystem::KillCount = 5;
    // 12 to kill less 5 killed leaves 7.
    EXPECT_EQ(MissionSystem::RemainingInvadersFromCurrentGroup(), 7);

    engine::GameObject* coins = Create("Coins");
    engine::GameObject* energy = Create("Energy");
    MissionSystem::AddCurrencyBlock(coins);
    MissionSystem::AddCurrencyBlock(energy);
    MissionSystem::RemoveCurrencyBlock(coins);
    MissionSystem::RemoveCurrencyBlock(coins);  // not in the list any more: nothing
    // The count remembers how many blocks were added and does not drop on removal, while the list
    // holds what is left. Progress can then be measured as removed out of added.
    EXPECT_EQ(MissionSystem::CurrencyBlockCount(), 2);
    ASSERT_EQ(MissionSystem::CurrencyBlocks().size(), 1u);
    EXPECT_EQ(MissionSystem::CurrencyBlocks().front().Get(), energy);
}

TEST_F(MissionSystemTest, WillAchieveScoreOnlyWhenTheHitCarriesTheScoreAcrossTheTarget) {
    Create("Objectives")->AddComponent<MissionSystem>();
    auto* score = Create("Score")->AddComponent<ScoreManager>();
    ConfigureLevel(MissionConfig::Level7);  // one objective, 70000 points
    // The hit has to start below the target and end above it. 60000 + 10001 = 70001 crosses 70000,
    // whereas 60000 + 10000 only reaches it. A score already standing at 70000 is no crossing. The
    // third case would reach 80000, but the remaining enemies still have to be defeated.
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
        // Only the difference is added, and the running total stops at 70000 at most. The points
        // objective therefore stays open through all cases, and each prediction is asked about an
        // unfinished level.
        score->AddScore(c.current - shown);
        shown = c.current;
        MissionSystem::DefeatRemainingEnemies = c.defeatRemaining;
        EXPECT_EQ(MissionSystem::WillAchieveScore(c.added), c.expected) << c.current << " + " << c.added;
        EXPECT_EQ(MissionSystem::WillCompleteMission(c.added, false), c.expected) << c.current << " + " << c.added;
    }
    // A second open objective keeps the points from finishing the level.
    ConfigureLevel(MissionConfig::Level5);
    // Level 5 lists two objectives. Even a hit far past its 40000 points would leave the other one
    // open.
    EXPECT_FALSE(MissionSystem::WillAchieveScore(1000000));
}

// ---- Evaluation --------------------------------------------------------------

// The objectives layer on a board with a score, a game flow controller and a
// level manager: the ending is seen through the flow controller switching the
// pause button off when the mission-complete process starts.
class MissionEvaluationTest : public MissionSystemTest {
protected:
    MissionEvaluationTest() {
        GameLogic2d::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        SceneLevelManager::ResetStatics();
        // The component wakes before any test configures a level or sets a counter, so its
        // clearing cannot wipe what the test has set up.
        Create("Objectives")->AddComponent<MissionSystem>();
        score = Create("Score")->AddComponent<ScoreManager>();
        logic = Create("GameLogic")->AddComponent<GameLogic2d>();
        level = Create("LevelManager")->AddComponent<SceneLevelManager>();
        // Fixes the level under which stars are stored, as in the key "Level.007.StarsCount".
        level->levelNumber = 7;
        PauseMenuEnabled::IsPauseMenuEnabled = true;
    }
    ~MissionEvaluationTest() override {
        GameLogic2d::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        SceneLevelManager::ResetStatics();
    }
    // Only meaningful if the flag was true beforehand. The constructor sets it, and a test that
    // looks for a second ending has to set it again first.
    static bool EndingStarted() { return !PauseMenuEnabled::IsPauseMenuEnabled; }
    static std::vector<bool> Flags() {
        std::vector<bool> flags;
        for (std::size_t i = 0; i < MissionSystem::Missions.size(); ++i)
            flags.push_back(MissionSystem::IsObjectiveComplete(static_cast<int>(i)));
        return flags;
    }
    // Registers a live object as a currency block and returns it, so a test can later destroy or
    // remove it.
    engine::GameObject* AddGroup(const char* name) {
        engine::GameObject* group = Create(name);
        MissionSystem::AddCurrencyBlock(group);
        return group;
    }

    ScoreManager* score = nullptr;
    GameLogic2d* logic = nullptr;
    SceneLevelManager* level = nullptr;
};

TEST_F(MissionEvaluationTest, OneReportEvaluatesTheLevelsObjectives) {
    // A row built by hand with a score target of 0, to see what the progress fraction does when
    // there is nothing to divide by.
    const LevelConfig pointsOnly = [] {
        LevelConfig row;
        row.LevelObjectives = {MissionType::MakeXPoints};
        row.ObjectiveRequired = {true};
        row.ScoreTarget = 0;
        return row;
    }();
    // Flag and fraction are separate results. At exactly 70000 of 70000 the fraction is 1 but the
    // flag is false, since the score must pass the target. A target of 0 gives the same pair.
    // 35000 of 70000 is 0.5, and 1000 of 40000 is 0.025. An enemies objective can be met while its
    // fraction reads 0.
    struct Case {
        const char* name;
        const LevelConfig* row;
        int score;
        // With no group registered a coin objective counts as met at once; a single group still
        // standing keeps it at 0.
        int liveGroups;
        // With a kill target of 5 and 3 kills the enemies objective stays open, even when all
        // enemies are reported down.
        int killAll;
        int kills;
        bool defeatRemaining;
        bool allEnemiesDown;
        std::vector<bool> flags;
        std::vector<float> fractions;
        // True when the required objectives are met, whether or not the level may end yet. An
        // unmet optional objective does not hold it back.
        bool internal;
        // Differs from internal in one case: points met while the remaining enemies must still be
        // defeated.
        bool won;
    } cases[] = {
        {"points passed", &MissionConfig::Level7, 70001, 0, 0, 0, false, false, {true}, {1.0f}, true, true},
        {"points reached but not passed", &MissionConfig::Level7, 70000, 0, 0, 0, false, false, {false}, {1.0f},
         false, false},
        {"points half way", &MissionConfig::Level7, 35000, 0, 0, 0, false, false, {false}, {0.5f}, false, false},
        {"optional points unmet", &MissionConfig::Level5, 1000, 0, 0, 0, false, true, {true, false}, {0.0f, 0.025f},
         true, true},
        {"enemies still up", &MissionConfig::Level1, 5000, 0, 0, 0, false, false, {false}, {0.0f}, false, false},
        {"kill target not reached", &MissionConfig::Level1, 5000, 0, 5, 3, false, true, {false}, {0.0f}, false,
         false},
        {"points met, enemies left", &MissionConfig::Level7, 80000, 0, 0, 0, true, false, {true}, {1.0f}, true,
         false},
        {"no coin group registered", &MissionConfig::Level12, 100001, 0, 0, 0, false, false, {true, true},
         {1.0f, 1.0f}, true, true},
        {"a coin group left", &MissionConfig::Level12, 100001, 1, 0, 0, false, false, {false, true}, {0.0f, 1.0f},
         false, false},
        {"no score target", &pointsOnly, 0, 0, 0, 0, false, false, {false}, {1.0f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionSystem::ResetStatics();
        // Each pass wakes a new component on freshly reset statics, before the counters below are
        // set, because waking clears them.
        Create("Objectives")->AddComponent<MissionSystem>();
        // A pass that was won has switched the flag off, which would make EndingStarted() true
        // from the outset in the next.
        PauseMenuEnabled::IsPauseMenuEnabled = true;
        ConfigureLevel(*c.row);
        MissionSystem::DefeatRemainingEnemies = c.defeatRemaining;
        MissionSystem::KillAllAmmount = c.killAll;
        MissionSystem::KillCount = c.kills;
        for (int g = 0; g < c.liveGroups; ++g) AddGroup("CoinGroup");
        // Adding score already evaluates the objectives, so the kill numbers, the groups and
        // DefeatRemainingEnemies have to be set before this line. The difference may be negative:
        // going from 70001 to 70000 adds -1.
        score->AddScore(c.score - score->GetCurrentScore());
        MissionSystem::SetGoalState(c.allEnemiesDown);

        EXPECT_EQ(Flags(), c.flags);
        for (std::size_t i = 0; i < c.fractions.size(); ++i) {
            const float fraction = MissionSystem::ObjectiveCompletion(static_cast<int>(i));
            // Catches an infinite or undefined result from dividing by a target of 0.
            EXPECT_TRUE(std::isfinite(fraction));
            EXPECT_NEAR(fraction, c.fractions[i], 1e-5f) << "objective " << i;
        }
        // Waiting means exactly this gap: the objectives are met but the level has not been won.
        EXPECT_EQ(MissionSystem::WaitingForRemainingEnemiesToBeDefeated(), c.internal && !c.won);
        EXPECT_EQ(MissionSystem::IsMissionAccomplished(), c.won);
        EXPECT_EQ(EndingStarted(), c.won);
    }
}

TEST_F(MissionEvaluationTest, MetObjectivesStayMetAndTheLevelEndsOnce) {
    MissionSystem::Missions = {MissionType::CollectAllCoins, MissionType::MakeXPoints};
    MissionSystem::RequiredObjectives = {true, true};
    MissionSystem::TargetScore = 1000;
    MissionSystem::StartMission();
    engine::GameObject* group = AddGroup("CoinGroup");
    AddGroup("EnergyGroup");
    score->AddScore(2000);
    // The score alone has triggered the evaluation: 2000 is past 1000, while both groups still
    // stand.
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true}));

    // A met objective is not evaluated again, even when its target moves.
    MissionSystem::TargetScore = 1000000;
    engine::Destroy(group);
    MissionSystem::SetGoalState(false);
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true}));
    // The destroyed group was not removed from the list by a call, but it no longer counts as
    // standing: one of two gone gives 0.5. The points stay at 1 although 2000 is now far below the
    // target.
    EXPECT_FLOAT_EQ(MissionSystem::ObjectiveCompletion(0), 0.5f);
    EXPECT_FLOAT_EQ(MissionSystem::ObjectiveCompletion(1), 1.0f);
    EXPECT_FALSE(EndingStarted());

    // The last entry is the energy group, the only one still alive. Removing it completes the coin
    // objective, and the next report ends the level.
    MissionSystem::RemoveCurrencyBlock(MissionSystem::CurrencyBlocks().back().Get());
    MissionSystem::SetGoalState(false);
    EXPECT_TRUE(MissionSystem::IsMissionAccomplished());
    EXPECT_TRUE(EndingStarted());

    // Any later path to victory starts nothing more.
    PauseMenuEnabled::IsPauseMenuEnabled = true;
    MissionSystem::EndMission();
    MissionSystem::CheckVictory(true);
    MissionSystem::SetGoalState(true);
    EXPECT_FALSE(EndingStarted());
}

TEST_F(MissionEvaluationTest, AWaitingLevelIsWonWhenTheLastEnemyFalls) {
    ConfigureLevel(MissionConfig::Level7);
    // Set before the points are added. Otherwise the evaluation that comes with the score would
    // end the level at once, as 90000 is past 70000.
    MissionSystem::DefeatRemainingEnemies = true;
    MissionSystem::KillAllAmmount = 2;
    score->AddScore(90000);
    EXPECT_TRUE(MissionSystem::WaitingForRemainingEnemiesToBeDefeated());
    // With no level total the menus show the formation's count while waiting.
    MissionSystem::UpdateTotalRemainingEnemies();
    // TotalEnemies is 0 here, so the figure comes from the kill target: 2 to kill, none killed.
    EXPECT_EQ(MissionSystem::RemainingInvadersFromCurrentGroup(), 2);
    EXPECT_FALSE(EndingStarted());
    // The report that all enemies are down is enough to end the wait. KillCount is still 0, but
    // the points objective was met earlier and is not judged again.
    MissionSystem::SetGoalState(true);
    EXPECT_TRUE(MissionSystem::IsMissionAccomplished());
    EXPECT_TRUE(EndingStarted());
}

TEST_F(MissionEvaluationTest, OpenEndedBoardIsNeverWon) {
    // No objective list: the reports change nothing, whatever the score.
    score->AddScore(5000000);
    for (bool check : {false, true}) MissionSystem::SetGoalState(check);
    EXPECT_FALSE(MissionSystem::IsMissionAccomplished());
    EXPECT_FALSE(EndingStarted());
}

TEST_F(MissionEvaluationTest, RemainingEnemiesNeverGoBelowZero) {
    // 36 enemies less 40 kills would be -4 and is held at 0. The same goes for kills counted with
    // no total set.
    struct Case {
        int total;
        int kills;
        int remaining;
    } cases[] = {{36, 10, 26}, {36, 36, 0}, {36, 40, 0}, {0, 5, 0}};
    for (const Case& c : cases) {
        MissionSystem::TotalEnemies = c.total;
        MissionSystem::KillCount = c.kills;
        MissionSystem::UpdateTotalRemainingEnemies();
        EXPECT_EQ(MissionSystem::RemaningEnemiesFromLevelTotal(), c.remaining) << c.total << "/" << c.kills;
    }
}

TEST_F(MissionEvaluationTest, StarsAreStoredUnderTheLevelsKeyAndNeverLowered) {
    // The results fit one star to begin with, one more for met objectives and one more for having
    // more than a single ball left: 3 for a win with two balls, 2 when either is lacking.
    struct Case {
        const char* name;
        int storedBefore;
        bool won;
        int balls;
        int stars;
        int storedAfter;
    } cases[] = {
        {"won, all objectives, two balls", 0, true, 2, 3, 3},
        {"won on the last ball", 0, true, 1, 2, 2},
        {"a worse result keeps the best", 3, true, 1, 2, 3},
        {"no objectives and two balls", 1, false, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionSystem::ResetStatics();
        Create("Objectives")->AddComponent<MissionSystem>();
        engine::Settings::SetInt("Level.007.StarsCount", c.storedBefore);
        if (c.won) {
            ConfigureLevel(MissionConfig::Level7);
            // Ends the level directly instead of scoring 70001 points, since only the accomplished
            // state matters for the stars.
            MissionSystem::EndMission();
        }
        logic->SetNumberOfBalls(c.balls);
        EXPECT_EQ(MissionSystem::GetStarNumber(), c.stars);
        // Working out the stars also stores them. In the last case no ending has run, yet the
        // stored value rises from 1 to 2. A stored 3 is kept when the new result is 2.
        EXPECT_EQ(engine::Settings::GetInt("Level.007.StarsCount", -1), c.storedAfter);
    }
}

}  // namespace
}  // namespace orvane
