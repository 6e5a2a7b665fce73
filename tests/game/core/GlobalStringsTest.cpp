/*
 * Checks the shared text tables of GlobalStrings: how many lines the lists hold, which mission
 * text belongs to which BadgeType, and the exact characters of selected texts. The tables are
 * mutable statics shared by the whole process, so the fixture calls ResetStatics before and after
 * each test. The last test writes to them on purpose and shows that ResetStatics brings the
 * initial contents back, which is what the isolation of the other tests rests on.
 */
#include "game/core/GlobalStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GlobalDeclarations.h"

namespace orvane {
namespace {

using GS = GlobalStrings;
using Badge = GlobalDeclarations::BadgeType;

class GlobalStringsTest : public ::testing::Test {
protected:
    // Resets on entry as well, so a text changed earlier in the same process by a test under
    // another fixture cannot alter what is compared here.
    void SetUp() override { GS::ResetStatics(); }
    // Runs even when an ASSERT ends a test body early, so overwritten texts do not leak into later
    // tests.
    void TearDown() override { GS::ResetStatics(); }
};

TEST_F(GlobalStringsTest, ArraysHaveOneEntryPerLineOrKind) {
    const struct {
        const char* name;
        // A reference ties the row to the static list itself, where a value member would copy the
        // whole vector of strings.
        const std::vector<std::string>& lines;
        std::size_t expected;
    } cases[] = {
        {"MissionTexts", GS::MissionTexts, 9},
        {"MissionStatusTexts", GS::MissionStatusTexts, 9},
        {"MissionCompleteTexts", GS::MissionCompleteTexts, 9},
        {"Level1Tutorial", GS::Level1Tutorial, 14},
        {"ControlsTutorial", GS::ControlsTutorial, 6},
        {"MissionSelectTutorial", GS::MissionSelectTutorial, 5},
        {"PowerUpUsageTutorial", GS::PowerUpUsageTutorial, 7},
        {"HealBallUsageTutorial", GS::HealBallUsageTutorial, 6},
        {"PowerUpEquipTutorial", GS::PowerUpEquipTutorial, 7},
        {"FireRobotThanks", GS::FireRobotThanks, 4},
        {"ExplainObjectivesTutorial", GS::ExplainObjectivesTutorial, 4},
        {"MissionExplainTutorial", GS::MissionExplainTutorial, 8},
        {"FireRobotHostageTutorial", GS::FireRobotHostageTutorial, 5},
        {"FireBallTutorial", GS::FireBallTutorial, 6},
        {"AlienQueenStoryScene", GS::AlienQueenStoryScene, 6},
        {"MissionDescription", GS::MissionDescription, 6},
    };
    // All rows share this one EXPECT line, so the name in the message is what identifies the list
    // that failed.
    for (const auto& c : cases) EXPECT_EQ(c.lines.size(), c.expected) << c.name;
    // One mission entry per kind; None has none.
    EXPECT_EQ(GS::MissionTexts.size(), static_cast<std::size_t>(Badge::None));
}

// The enum value is the index into three parallel lists. Inserting a line into one list, or
// reordering BadgeType, would pair missions with the wrong texts while the sizes could still look
// right.
TEST_F(GlobalStringsTest, MissionListsAreIndexedByBadgeType) {
    // at() throws for a kind without an entry. None has the value 9 and the lists have nine
    // entries, 0 to 8, so looking it up would fail the test instead of reading past the end.
    auto at = [](const std::vector<std::string>& list, Badge kind) { return list.at(static_cast<std::size_t>(kind)); };
    EXPECT_EQ(at(GS::MissionTexts, Badge::HitTargets), "HIT ALL THE {0} TARGETS");
    EXPECT_EQ(at(GS::MissionTexts, Badge::GetPoints), "");
    EXPECT_EQ(at(GS::MissionTexts, Badge::SecretMission), "");
    EXPECT_EQ(at(GS::MissionStatusTexts, Badge::CollectEnergy), "{0}% energy collected");
    EXPECT_EQ(at(GS::MissionStatusTexts, Badge::ClearTheater), "{0} seats left");
    EXPECT_EQ(at(GS::MissionCompleteTexts, Badge::GetPoints), "GET 500.000 POINTS: COMPLETE");
    EXPECT_EQ(at(GS::MissionCompleteTexts, Badge::DefeatWorm), "MALWORM DEFEATED - CHANGING MODE");
    EXPECT_EQ(at(GS::MissionCompleteTexts, Badge::SecretMission), "GUARDIANS ACTIVATED: BEWARE");
    // These three kinds show the general reward line instead of a {0} progress text. The
    // comparison is with the static itself, so rewording it means changing these list entries too.
    for (Badge kind : {Badge::GetPoints, Badge::DefeatWorm, Badge::SecretMission})
        EXPECT_EQ(at(GS::MissionStatusTexts, kind), GS::CurrentMissionRewardText) << static_cast<int>(kind);
}

// Spaces and line breaks are part of the contract because texts get joined: the filled
// RewardsTextTemplate followed by LanesRestoredText must read "+1000 points ", a line break, then
// "outlane covers restored".
TEST_F(GlobalStringsTest, TextsKeepTheirSpacesQuotesAndLineBreaks) {
    const struct {
        const char* name;
        const std::string& text;
        const char* expected;
    } cases[] = {
        {"RewardsTextTemplate", GS::RewardsTextTemplate, "+{0} points"},
        {"LanesRestoredText", GS::LanesRestoredText, " \noutlane covers restored"},
        {"RewardText", GS::RewardText, " FOR 2X REWARD"},
        {"OptionalObjectiveText", GS::OptionalObjectiveText, " (optional)"},
        {"MissionFailed", GS::MissionFailed, "MISSION FAILED: TIME'S UP"},
        {"MissionFailedSubtitle", GS::MissionFailedSubtitle, "Assigning new mission..."},
        {"NoButtonText", GS::NoButtonText, "naaah..."},
        {"TapToStartMission", GS::TapToStartMission, "TAP here to start the MISSION."},
        {"PlayerRankAndLevelTemplate", GS::PlayerRankAndLevelTemplate, "LEVEL {0} {1}"},
        {"MaxLevel", GS::MaxLevel, "MAX LEVEL"},
        {"PurchaseUpgradeMaxDescription", GS::PurchaseUpgradeMaxDescription,
         "You've reached MAX level for this upgrade."},
        {"KickstarterCampaignTitle", GS::KickstarterCampaignTitle, "Special offer - 2x1!"},
        {"SecretMissionBadgeEffectTemplate", GS::SecretMissionBadgeEffectTemplate, "+{0}% points. For Everything."},
        {"HealBallRepairLevelUpgradeDescription", GS::HealBallRepairLevelUpgradeDescription,
         "Increase Heal Ball Restoration power by 1 per level"},
    };
    // c.text is a std::string, so this compares characters and not the pointer held in expected.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;

    // Spot checks at the start, inside and at the end of lists catch lines that have shifted
    // although the count is still right.
    EXPECT_EQ(GS::Level1Tutorial.front(), "Beep... Boop... you must be the new recruit. I was expecting you!");
    EXPECT_EQ(GS::Level1Tutorial[2], "..... ..... .....!?");
    EXPECT_EQ(GS::ControlsTutorial.back(), "Nice! Now let me explain how to LAUNCH a BALL.");
    EXPECT_EQ(GS::FireRobotHostageTutorial[4],
              "That enemy looks tough. I wonder what will happen if you hit it's TAIL.");
    EXPECT_EQ(GS::AlienQueenStoryScene.back(), "COMING SOON!!!");
    EXPECT_EQ(GS::MissionDescription[2], "Score {0} points");
}

// Covers three sorts of write: a single string replaced, a whole list emptied and one element of a
// list changed.
TEST_F(GlobalStringsTest, ResetStaticsRestoresWrittenTexts) {
    GS::CurrentMissionRewardText = "changed";
    GS::MissionStatusTexts.clear();
    GS::Level1Tutorial[0] = "changed";

    GS::ResetStatics();

    EXPECT_EQ(GS::CurrentMissionRewardText, "Complete mission for a 2X Reward!");
    // An ASSERT, because indexing entry 4 of a list that stayed empty would be undefined
    // behaviour.
    ASSERT_EQ(GS::MissionStatusTexts.size(), 9u);
    // This entry has the same wording as CurrentMissionRewardText, so it also shows that the list
    // is not rebuilt from the overwritten "changed" value.
    EXPECT_EQ(GS::MissionStatusTexts[4], "Complete mission for a 2X Reward!");
    EXPECT_EQ(GS::Level1Tutorial[0], "Beep... Boop... you must be the new recruit. I was expecting you!");
}

}  // namespace
}  // namespace orvane
