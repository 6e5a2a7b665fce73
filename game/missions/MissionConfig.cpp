/*
 * Builds the table of level rows and looks rows up by level number. The helper Row turns each line
 * of arguments into a LevelConfig during static initialization, and LevelConfiguration points at
 * the rows that GetLevelConfig can return. Callers receive a pointer into this static storage, so
 * they neither own nor free it.
 */
#include "game/missions/MissionConfig.h"

namespace orvane {

namespace {

using MissionType = GlobalDeclarations::MissionType;
using VictoryType = GlobalDeclarations::VictoryType;

// The two lists are matched by position: required[i] belongs to objectives[i], so keep their
// lengths equal when editing a row.
LevelConfig Row(std::vector<MissionType> objectives, std::vector<bool> required, int totalEnemies, int scoreTarget,
                VictoryType victory, const char* description) {
    LevelConfig row;
    row.LevelObjectives = std::move(objectives);
    row.ObjectiveRequired = std::move(required);
    row.TotalEnemies = totalEnemies;
    row.ScoreTarget = scoreTarget;
    row.VictoryCondition = victory;
    row.LevelDescription = description;
    return row;
}

constexpr MissionType Default = MissionType::Default;
constexpr MissionType Points = MissionType::MakeXPoints;

}  // namespace

// Two-objective rows leave their points objective optional, except levels 9
// and 12, which require both.
const LevelConfig MissionConfig::Level1 =
    Row({Default}, {true}, 18, 0, VictoryType::KillAll, "First Level With Controls Tutorial");
const LevelConfig MissionConfig::Level2 = Row({Default}, {true}, 24, 0, VictoryType::KillAll, "Simple formation");
const LevelConfig MissionConfig::Level3 = Row({Default}, {true}, 24, 0, VictoryType::KillAll, "Regular Level");
const LevelConfig MissionConfig::Level4 =
    Row({Default}, {true}, 30, 0, VictoryType::KillAll, "Fourth Level and Saver Ball Usage Tutorial");
// Default is required and the 40000 points are optional, so missing them costs a star in
// MissionSystem::GetStarNumber but not the win.
const LevelConfig MissionConfig::Level5 =
    Row({Default, Points}, {true, false}, 36, 40000, VictoryType::Missions, "Regular Level");
const LevelConfig MissionConfig::Level6 =
    Row({Default, Points}, {true, false}, 36, 70000, VictoryType::Missions, "Regular Level");
// With 0 total enemies, MissionSystem shows INFINITE in place of a count, unless the objectives
// are met and only the remaining enemies are being waited for.
const LevelConfig MissionConfig::Level7 =
    Row({Points}, {true}, 0, 70000, VictoryType::Missions, "First Level with Missions");
const LevelConfig MissionConfig::Level8 =
    Row({Default, Points}, {true, false}, 40, 110000, VictoryType::Missions, "Regular Level");
const LevelConfig MissionConfig::Level9 = Row({MissionType::DefeatPinkEnemies, Points}, {true, true}, 2, 80000,
                                              VictoryType::Missions, "Defeat Pink Enemies");
const LevelConfig MissionConfig::Level10 =
    Row({Default}, {true}, 36, 0, VictoryType::KillAll, "Tenth Level and Spit/Heal Ball Usage Tutorial");
const LevelConfig MissionConfig::Level11 =
    Row({Default, Points}, {true, false}, 43, 75000, VictoryType::Missions, "Regular Level - Rainbow Road");
const LevelConfig MissionConfig::Level12 = Row({MissionType::CollectAllCoins, Points}, {true, true}, 0, 100000,
                                               VictoryType::Missions, "Double Arches Level");
const LevelConfig MissionConfig::Level13 =
    Row({Default, Points}, {true, false}, 42, 70000, VictoryType::Missions, "Space Ensel");
const LevelConfig MissionConfig::Level14 =
    Row({Default, Points}, {true, false}, 28, 50000, VictoryType::Missions, "Regular Level");
// EvaluateMission never reports DefeatBoss as met, so this level is won by a call to EndMission or
// CheckVictory and not through SetGoalState.
const LevelConfig MissionConfig::Level15 =
    Row({MissionType::DefeatBoss}, {true}, 0, 0, VictoryType::Missions, "Worm Boss Level");
const LevelConfig MissionConfig::Level16 = Row({Points}, {true}, 0, 400000, VictoryType::Missions, "Fire Ball Tutorial");
const LevelConfig MissionConfig::Level17 = Row({Default}, {true}, 32, 0, VictoryType::KillAll, "Regular Level");
const LevelConfig MissionConfig::Level20 =
    Row({MissionType::DefeatBoss}, {true}, 0, 0, VictoryType::Missions, "Alien Queen Level");

// Position decides the level number, so inserting or removing an entry in the middle would
// renumber each later level.
const std::array<const LevelConfig*, 16> MissionConfig::LevelConfiguration = {
    &Level1, &Level2,  &Level3,  &Level4,  &Level5,  &Level6,  &Level7,  &Level8,
    &Level9, &Level10, &Level11, &Level12, &Level13, &Level14, &Level15, &Level16};

const LevelConfig* MissionConfig::GetLevelConfig(int levelNumber) {
    // Level 1 maps to index 0 and level 16 to index 15; 0, negative numbers and 17 give null, as
    // does 20 even though a Level20 row exists.
    if (levelNumber < 1 || levelNumber > static_cast<int>(LevelConfiguration.size())) return nullptr;
    return LevelConfiguration[static_cast<std::size_t>(levelNumber - 1)];
}

}  // namespace orvane
