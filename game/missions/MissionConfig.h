#pragma once
// The compiled-in level table: one row per numbered level, shared by every
// reader and never changed after it is built.

#include <array>

#include "game/missions/LevelConfig.h"

namespace orvane {

class MissionConfig {
public:
    MissionConfig() = delete;

    static const LevelConfig Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
        Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level20;

    // Entry n - 1 is the row of level n, for n from 1 to 16. Level17 and
    // Level20 are built but are not entries.
    static const std::array<const LevelConfig*, 16> LevelConfiguration;

    // The row of a level number, or none for a number without an entry.
    static const LevelConfig* GetLevelConfig(int levelNumber);
};

}  // namespace orvane
