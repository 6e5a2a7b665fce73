#pragma once
// One row of the level table: the objectives of a numbered level, which of
// them are required, its enemy count, score target and victory rule.

#include <string>
#include <vector>

#include "game/core/GlobalDeclarations.h"

namespace orvane {

struct LevelConfig {
    // In display order.
    std::vector<GlobalDeclarations::MissionType> LevelObjectives;
    // Same length as LevelObjectives.
    std::vector<bool> ObjectiveRequired;
    int TotalEnemies = 0;
    // Points needed by a MakeXPoints objective (0 when the level has none).
    int ScoreTarget = 0;
    GlobalDeclarations::VictoryType VictoryCondition = GlobalDeclarations::VictoryType::KillAll;
    // A designer's note; nothing reads it.
    std::string LevelDescription;
};

}  // namespace orvane
