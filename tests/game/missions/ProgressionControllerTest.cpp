/*
 * Checks how stored numbers turn into levels, ranks and bonus factors. Lifetime points are looked
 * up in an experience table to give the player level, which is cached until a caller forces a
 * refresh; badge levels come straight from the stored mission counters. The tests write those
 * numbers with HelperMethods::SetInt and then query static functions, mostly without a controller
 * in the scene. Since the cache is static, the fixture clears it before and after a test.
 */
#include "game/missions/ProgressionController.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/MissionBadge.h"
#include "game/missions/BadgesConfig.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using BadgeType = GlobalDeclarations::BadgeType;
using Ranks = GlobalDeclarations::PlayerRanks;

class ProgressionControllerTest : public testing_support::EngineTest {
protected:
    ProgressionControllerTest() {
        GlobalDeclarations::ResetStatics();
        ProgressionController::ResetStatics();
    }
    ~ProgressionControllerTest() override { ProgressionController::ResetStatics(); }

    static void SetLifetimePoints(int points) { HelperMethods::SetInt(GlobalDeclarations::TotalPoints, points); }
};

TEST_F(ProgressionControllerTest, ExperienceTableIsRoundedToHundreds) {
    // The table can be read as soon as the component is added, with no frame in between.
    Create("Progression")->AddComponent<ProgressionController>();
    const std::vector<int>& xp = ProgressionController::PerLevelXP;
    ASSERT_EQ(xp.size(), 100u);
    const std::vector<int> first(xp.begin(), xp.begin() + 10);
    EXPECT_EQ(first, (std::vector<int>{0, 5000, 15400, 31200, 52600, 79700, 112500, 151100, 195500, 245700}));
    EXPECT_EQ(xp[50], 7567100);
    EXPECT_EQ(xp[99], 30391000);
}

TEST_F(ProgressionControllerTest, LevelRankAndBonusFollowTheLifetimePoints) {
    // The level is the number of table entries reached: 15400 reaches 0, 5000 and 15400 and gives
    // level 3. The last entry is special, going from level 99 straight to 101. The bonus is one
    // percent per level from level 2 on, so level 2 gives 1.02 while levels 0 and 1 give 1.0.
    struct Case {
        int points;
        int level;
        Ranks rank;
        float multiplier;
    } cases[] = {
        {0, 1, Ranks::Recruit, 1.0f},           {4999, 1, Ranks::Recruit, 1.0f},
        {5000, 2, Ranks::Recruit, 1.02f},       {15400, 3, Ranks::Recruit, 1.03f},
        {30390999, 99, Ranks::Captain, 1.99f},  {30391000, 101, Ranks::Admiral, 2.01f},
        {-5, 0, Ranks::Recruit, 1.0f},
    };
    for (const Case& c : cases) {
        SetLifetimePoints(c.points);
        // The forced read has to come first, because the bonus below is worked out from the cached
        // level.
        EXPECT_EQ(ProgressionController::GetCurrentLevel(true), c.level) << c.points;
        EXPECT_EQ(ProgressionController::GetCurrentRank(), c.rank) << c.points;
        EXPECT_FLOAT_EQ(ProgressionController::PerLevelMultiplier(), c.multiplier) << c.points;
    }
}

TEST_F(ProgressionControllerTest, CachedLevelChangesOnlyWhenForced) {
    SetLifetimePoints(5000);
    // This first query fills the cache, so the unforced one after the change still answers 2
    // although 15400 points are worth level 3.
    EXPECT_EQ(ProgressionController::GetCurrentLevel(), 2);
    SetLifetimePoints(15400);
    // Bonuses during a game use the level reached before it.
    EXPECT_EQ(ProgressionController::GetCurrentLevel(), 2);
    EXPECT_FLOAT_EQ(ProgressionController::PerLevelMultiplier(), 1.02f);
    EXPECT_EQ(ProgressionController::GetCurrentLevel(true), 3);
}

TEST_F(ProgressionControllerTest, ProgressWithinALevelAndAtTheTop) {
    int current = 0;
    int next = 0;
    SetLifetimePoints(10000);
    ProgressionController::GetCurrentLevel(true);
    // 10000 points lie between level 2 at 5000 and level 3 at 15400, so 5000 of the 10400 points
    // in this level are done, about 48 %.
    EXPECT_NEAR(ProgressionController::GetProgressToNextLevel(current, next), 5000.0f / 10400.0f, 1e-6);
    EXPECT_EQ(current, 5000);
    EXPECT_EQ(next, 10400);

    SetLifetimePoints(40000000);
    ProgressionController::GetCurrentLevel(true);
    EXPECT_FLOAT_EQ(ProgressionController::GetProgressToNextLevel(current, next), 1.0f);
    // At the top both outputs are -1, which callers have to treat as no further level and not as
    // amounts to display.
    EXPECT_EQ(current, -1);
    EXPECT_EQ(next, -1);
    EXPECT_EQ(ProgressionController::GetNextXPFromCurrentLevel(1), 5000);
    // Level 1 needs the step from entry 0 to entry 1. Level 100 has no entry after it, so it
    // answers with the last step in the table, and beyond that the answer is 0.
    EXPECT_EQ(ProgressionController::GetNextXPFromCurrentLevel(100), 30391000 - ProgressionController::PerLevelXP[98]);
    EXPECT_EQ(ProgressionController::GetNextXPFromCurrentLevel(101), 0);
}

TEST_F(ProgressionControllerTest, BadgeLevelAndBonusComeFromTheStoredCounter) {
    // A badge level is reached at 1, 3, 7, 15 and 25 completions and adds 20 % each time, so 24
    // completions give level 4 and 1 + 4 * 0.2 = 1.8. Progress is the total count, not the count
    // since the last level, and both outputs turn to -1 at the highest level.
    struct Case {
        int completions;
        int level;
        float multiplier;
        int progress;
        int threshold;
    } cases[] = {
        {0, 0, 1.0f, 0, 1},  {1, 1, 1.2f, 1, 3},   {2, 1, 1.2f, 2, 3},    {3, 2, 1.4f, 3, 7},
        {7, 3, 1.6f, 7, 15}, {15, 4, 1.8f, 15, 25}, {24, 4, 1.8f, 24, 25}, {25, 5, 2.0f, -1, -1},
    };
    const MissionBadge& stars = *BadgesConfig::GetMissionBadgeByType(BadgeType::CollectStars);
    for (const Case& c : cases) {
        // The new count takes effect at once; unlike the player level, a badge level needs no
        // forced refresh.
        HelperMethods::SetInt("CStars", c.completions);
        int progress = 0;
        int threshold = 0;
        EXPECT_EQ(ProgressionController::GetBadgeLevel(BadgeType::CollectStars), c.level) << c.completions;
        EXPECT_EQ(ProgressionController::GetBadgeLevel(stars, progress, threshold), c.level) << c.completions;
        EXPECT_EQ(progress, c.progress) << c.completions;
        EXPECT_EQ(threshold, c.threshold) << c.completions;
        EXPECT_FLOAT_EQ(ProgressionController::GetBadgeEffectMultiplier(BadgeType::CollectStars), c.multiplier)
            << c.completions;
    }
    // Other kinds keep their own counters; None has no badge at all.
    EXPECT_EQ(ProgressionController::GetBadgeLevel(BadgeType::HitTargets), 0);
    EXPECT_FLOAT_EQ(ProgressionController::GetBadgeEffectMultiplier(BadgeType::None), 1.0f);
}

TEST_F(ProgressionControllerTest, ALaterControllerDestroysItselfAndTheFirstKeepsTheCache) {
    auto* first = Create("First")->AddComponent<ProgressionController>();
    SetLifetimePoints(5000);
    EXPECT_EQ(ProgressionController::GetCurrentLevel(), 2);
    // Changed before the second controller arrives, so a cache that it cleared or recalculated
    // would show as level 3 at the end.
    SetLifetimePoints(15400);
    engine::Ref<engine::GameObject> secondObject = Create("Second");
    secondObject->AddComponent<ProgressionController>();
    // Gives the second controller a frame in which to go. Its whole object disappears, not just
    // the component, and the reference then tests as empty.
    Step();
    EXPECT_EQ(ProgressionController::Instance.Get(), first);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ProgressionController::GetCurrentLevel(), 2);
}

}  // namespace
}  // namespace orvane
