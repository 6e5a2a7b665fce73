/*
 * Checks two lookup tables: the level rows MissionConfig finds by level number and the badges
 * BadgesConfig finds by kind. Both lookups return a pointer that is null when there is no entry,
 * so the tests cover that answer as well as the rows. The expected values are mostly literals, so
 * a deliberate change to a table has to be repeated here.
 */
#include <gtest/gtest.h>

#include "game/core/GlobalDeclarations.h"
#include "game/missions/BadgesConfig.h"
#include "game/missions/MissionConfig.h"

namespace orvane {
namespace {

using BadgeType = GlobalDeclarations::BadgeType;
using MissionType = GlobalDeclarations::MissionType;

TEST(MissionConfigTable, OnlyLevelsOneToSixteenHaveARow) {
    EXPECT_EQ(MissionConfig::LevelConfiguration.size(), 16u);
    for (int level = 1; level <= 16; ++level)
        EXPECT_EQ(MissionConfig::GetLevelConfig(level), MissionConfig::LevelConfiguration[level - 1]) << level;
    // Level numbers count from 1 while the table counts from 0, so 0 and 17 are the nearest misses
    // on either side. Level 20 has a configuration object of its own, checked below, yet the
    // lookup still answers null for it.
    for (int level : {0, -1, 17, 18, 20, 10000}) EXPECT_EQ(MissionConfig::GetLevelConfig(level), nullptr) << level;
    EXPECT_EQ(MissionConfig::GetLevelConfig(16)->ScoreTarget, 400000);
    EXPECT_EQ(MissionConfig::Level20.LevelObjectives, std::vector<MissionType>{MissionType::DefeatBoss});
}

TEST(MissionConfigTable, SecondObjectiveIsOptionalExceptOnLevelsNineAndTwelve) {
    for (int level = 1; level <= 16; ++level) {
        const LevelConfig& row = *MissionConfig::GetLevelConfig(level);
        // The two lists are read in parallel by index, so a missing flag would make the access to
        // ObjectiveRequired[1] below run past the end.
        ASSERT_EQ(row.LevelObjectives.size(), row.ObjectiveRequired.size()) << level;
        EXPECT_TRUE(row.ObjectiveRequired.front()) << level;
        if (row.LevelObjectives.size() != 2) continue;
        EXPECT_EQ(row.LevelObjectives[1], MissionType::MakeXPoints) << level;
        EXPECT_EQ(row.ObjectiveRequired[1], level == 9 || level == 12) << level;
    }
}

TEST(BadgesConfigTable, EveryKindButNoneHasItsCounterKey) {
    GlobalDeclarations::ResetStatics();
    struct Case {
        BadgeType kind;
        const char* key;
        const char* name;
    } cases[] = {
        {BadgeType::ActivateLetters, "ALetters", "ALPHABETIZER"}, {BadgeType::CollectStars, "CStars", "ASTRONOMER"},
        {BadgeType::CollectEnergy, "CEnergy", "ENERGY EFFICIENT"}, {BadgeType::ActivateMultiball, "AMulti", "JUGGLER"},
        {BadgeType::ClearTheater, "CTheater", "MOVIE CRITIC"},    {BadgeType::GetPoints, "GPoints", "POINTS TYCOON"},
        {BadgeType::HitTargets, "HTargets", "SHARP PINBALLER"},  {BadgeType::DefeatWorm, "DWorm", "WORM SLAYER"},
        {BadgeType::SecretMission, "SMission", "PINBALL VETERAN"},
    };
    for (const Case& c : cases) {
        const MissionBadge* badge = BadgesConfig::GetMissionBadgeByType(c.kind);
        ASSERT_NE(badge, nullptr) << c.key;
        EXPECT_EQ(badge->MissionCompletionKey, c.key);
        EXPECT_EQ(badge->BadgeName, c.name);
        EXPECT_EQ(badge->BadgeEffectPerLevel, 20);
    }
    // None stands for no mission, so callers have to expect a null badge for it.
    EXPECT_EQ(BadgesConfig::GetMissionBadgeByType(BadgeType::None), nullptr);
}

}  // namespace
}  // namespace orvane
