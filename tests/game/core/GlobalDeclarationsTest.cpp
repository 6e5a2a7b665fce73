/*
 * Holds the game's shared constants, enumerations and tables to literal values, so an accidental
 * edit shows up as a failed check. Single values are walked as lists of cases, while the larger
 * tables are checked by the rules their rows obey plus a few sample rows. Many of these members
 * can be written at run time, so the fixture resets them before and after each test, and one test
 * overwrites several to prove that the reset works. The offset matrix needs a call of its own: its
 * rows stay empty until InitOffsetMatrix fills them.
 */
#include "game/core/GlobalDeclarations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// The members are static and outlive a test, so a value changed in one would leak into the next.
// Resetting on both sides also protects tests outside this fixture that run later in the same
// process.
class GlobalDeclarationsTest : public ::testing::Test {
protected:
    void SetUp() override { GD::ResetStatics(); }
    void TearDown() override { GD::ResetStatics(); }
};

// The expected number is written out by hand instead of being taken from the enumeration, or the
// comparison would prove nothing. The name is there to tell which row failed, as the loop checks
// them all from one line.
struct EnumCase {
    const char* name;
    int actual;
    int expected;
};

TEST_F(GlobalDeclarationsTest, EnumerationsKeepTheirStoredNumbers) {
    // Stored settings and content hold these as plain ints, so a renumbering
    // would silently change what old saves mean.
    const EnumCase cases[] = {
        {"AdNetworks::MobileAndEngineAds", static_cast<int>(GD::AdNetworks::MobileAndEngineAds), 3},
        {"BadgeType::CollectEnergy", static_cast<int>(GD::BadgeType::CollectEnergy), 0},
        {"BadgeType::GetPoints", static_cast<int>(GD::BadgeType::GetPoints), 4},
        {"BadgeType::SecretMission", static_cast<int>(GD::BadgeType::SecretMission), 8},
        {"BadgeType::None", static_cast<int>(GD::BadgeType::None), 9},
        {"BaseBoardNames::OrvaneBase", static_cast<int>(GD::BaseBoardNames::OrvaneBase), 1},
        {"BlockShardsColor::Blue", static_cast<int>(GD::BlockShardsColor::Blue), 3},
        {"BonusLevelType::CoinShower", static_cast<int>(GD::BonusLevelType::CoinShower), 0},
        {"CancelConfirmType::ReloadScene", static_cast<int>(GD::CancelConfirmType::ReloadScene), 1},
        {"DeathType::DeathByIce", static_cast<int>(GD::DeathType::DeathByIce), 3},
        {"DeathType::EndLevel", static_cast<int>(GD::DeathType::EndLevel), 5},
        {"EnemyCategory::Asteroid", static_cast<int>(GD::EnemyCategory::Asteroid), 1},
        {"EnemyProjectileType::Bomb", static_cast<int>(GD::EnemyProjectileType::Bomb), 1},
        {"HorizontalDirection::Left", static_cast<int>(GD::HorizontalDirection::Left), -1},
        {"HorizontalDirection::Right", static_cast<int>(GD::HorizontalDirection::Right), 1},
        {"InvaderType::Pink", static_cast<int>(GD::InvaderType::Pink), 4},
        {"InvaderType::Violet", static_cast<int>(GD::InvaderType::Violet), 8},
        {"LeaderboardType::Weekly", static_cast<int>(GD::LeaderboardType::Weekly), 2},
        {"LevelBoardNames::OrvaneBoard", static_cast<int>(GD::LevelBoardNames::OrvaneBoard), 8},
        {"LevelSceneNames::Chapter1BaseBoard", static_cast<int>(GD::LevelSceneNames::Chapter1BaseBoard), 0},
        {"MissionType::MakeXPoints", static_cast<int>(GD::MissionType::MakeXPoints), 2},
        {"MissionType::DefeatPinkEnemies", static_cast<int>(GD::MissionType::DefeatPinkEnemies), 5},
        {"PlayerRanks::Recruit", static_cast<int>(GD::PlayerRanks::Recruit), 0},
        {"PlayerRanks::Admiral", static_cast<int>(GD::PlayerRanks::Admiral), 5},
        {"PopUpType::LevelLost", static_cast<int>(GD::PopUpType::LevelLost), 2},
        {"PowerUps::SaverBall", static_cast<int>(GD::PowerUps::SaverBall), 4},
        {"PowerUps::HealBall", static_cast<int>(GD::PowerUps::HealBall), 6},
        {"PowerUps::MetalBall", static_cast<int>(GD::PowerUps::MetalBall), 8},
        {"PurchaseResult::Success", static_cast<int>(GD::PurchaseResult::Success), 2},
        {"PurchaseResult::ExtraBallAwarded", static_cast<int>(GD::PurchaseResult::ExtraBallAwarded), 8},
        {"PurchaseResult::CreditsRefillVideo", static_cast<int>(GD::PurchaseResult::CreditsRefillVideo), 10},
        {"PurchaseResult::VideoSkipped", static_cast<int>(GD::PurchaseResult::VideoSkipped), 13},
        {"PurchaseResult::KickstarterCampaign", static_cast<int>(GD::PurchaseResult::KickstarterCampaign), 15},
        {"PurchaseType::PowerUpRefill", static_cast<int>(GD::PurchaseType::PowerUpRefill), 3},
        {"PurchaseType::RefillCredits", static_cast<int>(GD::PurchaseType::RefillCredits), 12},
        {"PurchaseType::Other", static_cast<int>(GD::PurchaseType::Other), 16},
        {"STATE::GameOver", static_cast<int>(GD::STATE::GameOver), 2},
        {"ServiceStatus::Error", static_cast<int>(GD::ServiceStatus::Error), 3},
        {"StoreFramesIndexColors::Blue", static_cast<int>(GD::StoreFramesIndexColors::Blue), 4},
        {"VerticalDirection::Up", static_cast<int>(GD::VerticalDirection::Up), -1},
        {"VerticalDirection::Down", static_cast<int>(GD::VerticalDirection::Down), 1},
        {"VictoryType::Missions", static_cast<int>(GD::VictoryType::Missions), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // Checked when the test is compiled, so a change of the underlying type to another size stops
    // the build instead of failing at run time.
    static_assert(sizeof(GD::BadgeType) == 4 && sizeof(GD::PurchaseResult) == 4, "enumerations are 32-bit ints");
}

// Lets numbers and strings share one table. Two variants are equal only if they hold the same
// alternative, so the type is checked along with the value: an int 2 does not match a float 2.0f.
// A new row must therefore write its expected value in the member's own type, such as 30.0f for a
// float.
struct ValueCase {
    const char* name;
    std::variant<int, float, std::string> actual;
    std::variant<int, float, std::string> expected;
};

TEST_F(GlobalDeclarationsTest, MembersHoldTheirTableValues) {
    const ValueCase cases[] = {
        // Keys other parts of the game and old saves agree on.
        {"Tutorial1_ControlsComplete", GD::Tutorial1_ControlsComplete, std::string("T1CC")},
        {"Story_FireRobotThanks", GD::Story_FireRobotThanks, std::string("SFRT")},
        {"CoinsKey", GD::CoinsKey, std::string("CoinAmmount")},
        {"MaxDurationUpgradeKey", GD::MaxDurationUpgradeKey, std::string("MDurUpg")},
        {"CameraShakeState", GD::CameraShakeState, std::string("CShake")},
        {"PendingScoreKey", GD::PendingScoreKey, std::string("SScores")},
        {"HashPendingScoreKey", GD::HashPendingScoreKey, std::string("HScores")},
        {"MaxScoreWithoutContinuesIsDirty", GD::MaxScoreWithoutContinuesIsDirty, std::string("MSCoreNoContDirty")},
        {"CollectEnergy", GD::CollectEnergy, std::string("CEnergy")},
        {"SecretMission", GD::SecretMission, std::string("SMission")},
        {"TotalEnergy", GD::TotalEnergy, std::string("TEnergy")},
        {"WeeklyRankKey", GD::WeeklyRankKey, std::string("WeeklyR")},
        {"PostScoreLeaderboardName", GD::PostScoreLeaderboardName, std::string("orv_generalHSKSNOContinues")},
        {"ApiPostScoreMethod", GD::ApiPostScoreMethod, std::string("PostScore")},
        // Template, preset and folder names the content registers.
        {"MainPoolName", GD::MainPoolName, std::string("PoolManager")},
        {"BlockLifeBase", GD::BlockLifeBase, std::string("BlockLife")},
        {"CoinAppearanceParticles", GD::CoinAppearanceParticles, std::string("CoinAppearSparkles")},
        {"InteractableLightsActivate", GD::InteractableLightsActivate, std::string("InteractableLightsCollected")},
        {"WormPrefab", GD::WormPrefab, std::string("WormBoss")},
        {"StoryScareCamShake", GD::StoryScareCamShake, std::string("StoryScare")},
        {"LevelResourcesFolder", GD::LevelResourcesFolder, std::string("LevelResources")},
        // Numbers.
        {"ScoreMultiplierLogarithmicBase", GD::ScoreMultiplierLogarithmicBase, 2},
        {"BumperScore", GD::BumperScore, 100},
        {"PointTarget", GD::PointTarget, 500000},
        {"SecretMissionReward", GD::SecretMissionReward, 25000},
        {"RainbowBallDuration", GD::RainbowBallDuration, 60},
        {"MaxLevel", GD::MaxLevel, 100},
        {"EnemyEntranceSortOrder", GD::EnemyEntranceSortOrder, 500},
        {"BallVelocityAtMaxForce", GD::BallVelocityAtMaxForce, 30.0f},
        {"MinBallForceScale", GD::MinBallForceScale, 0.35f},
        {"AngleAtTop", GD::AngleAtTop, -15.0f},
        {"AngleAtTip", GD::AngleAtTip, 75.0f},
        {"BallSpeedLimit", GD::BallSpeedLimit, 55.0f},
        {"KillCameraTimeScale", GD::KillCameraTimeScale, 0.1f},
        {"InteractiveBlockMaxDownwardsForce", GD::InteractiveBlockMaxDownwardsForce, -20.0f},
        {"XPFactor", GD::XPFactor, 1.05f},
    };
    // Floats are compared exactly here, which works because both sides come from the same literal.
    // A member that is computed may differ in the last bit and would need a tolerance.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(GlobalDeclarationsTest, VectorsAndColoursFollowTheirDefinitions) {
    EXPECT_EQ(GD::VECTOR_DOWN, engine::Vector3(0, -1, 0));
    EXPECT_EQ(GD::VECTOR_LEFT, engine::Vector3(-1, 0, 0));
    EXPECT_EQ(GD::QUATERNION_IDENTITY, engine::QuaternionIdentity());
    // Built from VECTOR_ONE, so it needs VECTOR_ONE assigned before it.
    EXPECT_EQ(GD::BallScale, engine::Vector3(1.6f, 1.6f, 1.6f));
    EXPECT_EQ(GD::FlipperDefaultForce, engine::Vector3(1.0f, 1.4f, 0.0f));
    // A named colour times a factor scales alpha too.
    EXPECT_EQ(GD::IceBlinkColor, engine::Color(0, 0, 0.6f, 0.6f));
    // The same rule as above with another factor: full red and blue with alpha 1, times 0.8, gives
    // 0.8 in all three.
    EXPECT_EQ(GD::MissileBlinkColor, engine::Color(0.8f, 0, 0.8f, 0.8f));
    EXPECT_EQ(GD::StarBlinkColor, engine::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(GD::RadarOriginalColor, engine::Color(0.22f, 1, 0.49f, 1));
}

TEST_F(GlobalDeclarationsTest, ListsHoldTheirEntriesInOrder) {
    using B = GD::BadgeType;
    // Vector equality compares length and order as well as content, so an added, dropped or moved
    // entry fails. The order matters wherever an entry is looked up by its position.
    EXPECT_EQ(GD::ValidMissionTypes, (std::vector<B>{B::ActivateLetters, B::ActivateMultiball, B::ClearTheater,
                                                     B::CollectEnergy, B::CollectStars, B::HitTargets}));
    EXPECT_EQ(GD::BadgeReqPerLevel, (std::vector<int>{1, 3, 7, 15, 25}));
    EXPECT_EQ(GD::MaxYBounds, (std::vector<float>{-20, 52, 100, 0, 0, 0, 0}));

    // The size is asserted first because the loop below would pass without checking anything if
    // the table were empty.
    ASSERT_EQ(GD::RotationOffsets.size(), 16u);
    // The offset shrinks evenly as the key moves away from zero on either side: a key of 0.25 or
    // -0.25 would need 0.75. The comparison allows for rounding, since the subtraction may differ
    // in the last bit from a value written out in the table.
    for (const auto& [key, offset] : GD::RotationOffsets) EXPECT_FLOAT_EQ(offset, 1.0f - std::fabs(key)) << key;
}

// Checks the table in two ways: rules that every row must meet, then single rows compared in full.
// The rules catch a row filed under the wrong key, the samples a wrong angle or power.
TEST_F(GlobalDeclarationsTest, FlipperHitTableHasTwentyConsistentRows) {
    const auto& table = GD::FlipperSettings;
    ASSERT_EQ(table.size(), 20u);
    // The table is ordered by key, so its first and last entries are the lowest and highest, and
    // the keys run from exactly 0 to exactly 1.
    EXPECT_EQ(table.begin()->first, 0.0f);
    EXPECT_EQ(table.rbegin()->first, 1.0f);
    for (const auto& [key, row] : table) {
        // Each row repeats its own key, so the two must be edited together.
        EXPECT_EQ(row.Percentage, key);
        EXPECT_EQ(row.Power.x, row.Power.y) << key;
    }
    // A few rows from both halves of the flipper.
    EXPECT_EQ(table.at(0.18f), (FlipperSetting{-30.0f, 0.18f, {0.4f, 0.4f}}));
    // The lookup needs the exact float, so the key has to be written as the same literal with its
    // f suffix: the double 0.48 is a slightly different number. A key that is not in the table
    // makes at() throw, which fails the test.
    EXPECT_EQ(table.at(0.48f), (FlipperSetting{-1.0f, 0.48f, {1.0f, 1.0f}}));
    EXPECT_EQ(table.at(0.94f), (FlipperSetting{21.0f, 0.94f, {0.72f, 0.72f}}));
    EXPECT_EQ(table.at(1.0f), (FlipperSetting{25.0f, 1.0f, {0.64f, 0.64f}}));
}

TEST_F(GlobalDeclarationsTest, OffsetMatrixRowsAreEmptyUntilBuiltAndRebuiltTheSame) {
    // The nine outer rows exist from the start, but indexing into one before the build would read
    // past its end.
    ASSERT_EQ(GD::OffsetMatrix.size(), 9u);
    for (const auto& row : GD::OffsetMatrix) EXPECT_TRUE(row.empty());

    GD::InitOffsetMatrix();
    // A copy, not a reference, because the matrix is changed and rebuilt below and has to be
    // compared with this first result.
    const auto first = GD::OffsetMatrix;
    ASSERT_EQ(first.size(), 9u);
    int nonZero = 0;
    for (const auto& row : first) {
        ASSERT_EQ(row.size(), 9u);
        for (const auto& entry : row) {
            EXPECT_GE(entry.x, -0.4f);
            EXPECT_LE(entry.x, 0.33f);
            EXPECT_GE(entry.y, -0.4f);
            EXPECT_LE(entry.y, 0.33f);
            if (entry != engine::Vector2(0, 0)) ++nonZero;
        }
    }
    EXPECT_GT(nonZero, 0);
    // The integer division gives 40, so at most 39 of the 81 entries may differ from zero. The
    // lower bound above rules out a build that leaves everything at zero.
    EXPECT_LT(nonZero, 81 / 2);  // most entries are zero

    // The value lies far outside the allowed range, so it cannot pass for a built entry. The
    // second build has to overwrite it, and must not append to the filled rows, which would make
    // them longer than nine.
    GD::OffsetMatrix[4][4] = {5, 5};
    GD::InitOffsetMatrix();
    EXPECT_EQ(GD::OffsetMatrix, first);
}

// Writes to members of different kinds, a number, a string, a vector, a list, a map and the built
// matrix, because a reset could miss any one of them. A new writable member needs to be covered by
// ResetStatics too, or changes to it will carry over between tests.
TEST_F(GlobalDeclarationsTest, ResetStaticsRestoresWrittenMembers) {
    GD::BumperScore = 1;
    GD::CoinsKey = "changed";
    GD::BallScale = {9, 9, 9};
    GD::ValidMissionTypes.clear();
    GD::FlipperSettings.clear();
    // Fills the rows so that the check at the end means something: the reset has to empty them
    // again, not just keep the outer size of nine.
    GD::InitOffsetMatrix();

    GD::ResetStatics();

    EXPECT_EQ(GD::BumperScore, 100);
    EXPECT_EQ(GD::CoinsKey, "CoinAmmount");
    // This value is derived from another member, so it also shows that the reset assigns the two
    // in the right order.
    EXPECT_EQ(GD::BallScale, engine::Vector3(1.6f, 1.6f, 1.6f));
    EXPECT_EQ(GD::ValidMissionTypes.size(), 6u);
    EXPECT_EQ(GD::FlipperSettings.size(), 20u);
    ASSERT_EQ(GD::OffsetMatrix.size(), 9u);
    EXPECT_TRUE(GD::OffsetMatrix[0].empty());
}

// Stands outside the fixture because it reads these lists and changes nothing, so there is nothing
// to restore.
TEST(GlobalDeclarationsFixedLists, LayersTagsSortingLayersAndScenes) {
    using L = GD::Layers;
    const std::pair<int, std::string_view> layers[] = {
        {L::Background, "Background"}, {L::Invader, "Invader"},         {L::Ball, "Ball"},
        {L::SecondFloor, "SecondFloor"}, {L::SecondFloorBall, "SecondFloorBall"}, {L::HigherFloor, "HigherFloor"},
        {L::Death, "Death"},           {L::PreDeath, "PreDeath"},       {L::Entering, "Entering"},
        {L::BallHit, "BallHit"},       {L::Obstacle, "Obstacle"},
    };
    // The names start at the Background layer, not at layer 0, so the layer number has to be
    // shifted before it can be used as an index. Unshifted, it would pick a later name or run past
    // the end.
    for (const auto& [number, name] : layers) EXPECT_EQ(GD::LayerNames[number - L::Background], name) << number;
    EXPECT_EQ(L::Ball, 12);
    EXPECT_EQ(L::BallHit, 30);
    // A mask has one bit set, at the position of the layer number: layer 12 gives 4096.
    EXPECT_EQ(L::Mask(L::Ball), 1u << 12);
    // Obstacle uses the top bit, 31. Read as a signed 32-bit int, that mask is the lowest negative
    // number, so code that tests a mask must compare with zero and not ask whether it is greater.
    EXPECT_EQ(static_cast<std::int32_t>(L::Mask(L::Obstacle)), std::numeric_limits<std::int32_t>::min());
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so Mask has to
    // catch both cases itself and answer with an empty mask.
    EXPECT_EQ(L::Mask(32), 0u);
    EXPECT_EQ(L::Mask(-1), 0u);

    EXPECT_EQ(GD::SortingLayerOrder.front(), "Background");
    // Checks a few positions along with both ends, so an entry inserted or removed in between
    // shifts at least one of them.
    EXPECT_EQ(GD::SortingLayerOrder[4], "Default");
    EXPECT_EQ(GD::SortingLayerOrder[9], "Ball");
    EXPECT_EQ(GD::SortingLayerOrder.back(), "UIPlus1");

    EXPECT_EQ(GD::Tags::Ball, "BALL");
    EXPECT_EQ(GD::Tags::Chapter, "Chapter");
    EXPECT_EQ(GD::AllTags[15], "Chapter");
    EXPECT_EQ(GD::SceneBuildOrder[0], "SplashScreen");
    // Compares the position in the build order with the named constant, so renaming a scene in one
    // place and not the other is caught.
    EXPECT_EQ(GD::SceneBuildOrder[2], GD::Scenes::MainMenu);
    EXPECT_EQ(GD::SceneBuildOrder[3], GD::Scenes::OrvaneBoard);
}

}  // namespace
}  // namespace orvane
