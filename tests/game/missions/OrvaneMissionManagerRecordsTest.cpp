/*
 * Checks the static record keeping of OrvaneMissionManager: scores, mission counters and running
 * totals kept in Settings. A finished game's score goes in through one call, which updates the
 * lifetime points, the best score and the signed score that waits for upload; marking it as synced
 * clears the waiting part. Mission counters go up by one and may send an analytics event, while
 * totals go up by a given amount. No manager object is created here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using OMM = OrvaneMissionManager;

class OrvaneMissionManagerRecordsTest : public testing_support::EngineTest {
protected:
    OrvaneMissionManagerRecordsTest() { GlobalDeclarations::ResetStatics(); }

    // Reads the whole log again at each call. A file that does not exist yet gives an empty
    // string, so the first snapshot needs no special case.
    static std::string AnalyticsLog() {
        std::ifstream file(engine::Analytics::FilePath());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(OrvaneMissionManagerRecordsTest, FreshInstallMustSyncWithNothingPending) {
    // With no flag stored the answer is yes, so a caller must also look at the pending score,
    // which is 0 here, before it has something to upload.
    EXPECT_TRUE(OMM::MustSyncHighScore());
    EXPECT_EQ(OMM::GetPendingScore(), 0);
    EXPECT_EQ(OMM::GetHighScoreWithoutContinues(), 0);
}

TEST_F(OrvaneMissionManagerRecordsTest, ScoreOfZeroOrLessChangesNothing) {
    OMM::SaveNewScoreWithoutContinues(0);
    OMM::SaveNewScoreWithoutContinues(-40);
    // It is not enough that the values read as zero: a score that does not count must not create
    // any of these keys.
    for (const std::string* key : {&GlobalDeclarations::TotalPoints, &GlobalDeclarations::MaxScoreWithoutContinues,
                                   &GlobalDeclarations::PendingScoreKey, &GlobalDeclarations::HashPendingScoreKey,
                                   &GlobalDeclarations::MaxScoreWithoutContinuesIsDirty})
        EXPECT_FALSE(engine::Settings::HasKey(*key)) << *key;
}

TEST_F(OrvaneMissionManagerRecordsTest, TalliesKeepTheBestAndSignTheScoreWaitingForUpload) {
    OMM::SaveNewScoreWithoutContinues(3000);
    // The lower score adds to the lifetime points, 3000 + 2000 = 5000, but leaves the best score,
    // the pending score and its signature alone.
    OMM::SaveNewScoreWithoutContinues(2000);
    EXPECT_EQ(OMM::GetTotalPoints(), 5000);
    EXPECT_EQ(OMM::GetHighScoreWithoutContinues(), 3000);
    EXPECT_EQ(OMM::GetPendingScore(), 3000);
    EXPECT_TRUE(OMM::MustSyncHighScore());
    const std::string signature = engine::Settings::GetString(GlobalDeclarations::HashPendingScoreKey);
    // The signature is the hash of the score written as plain decimal text, so it has to be
    // renewed together with the pending score.
    EXPECT_EQ(signature, HelperMethods::CalculateHash("3000"));
    EXPECT_EQ(signature.size(), 32u);

    // After the upload any later positive score is waiting again, even a lower one.
    OMM::SetHighScoreSynced();
    EXPECT_FALSE(OMM::MustSyncHighScore());
    EXPECT_EQ(OMM::GetPendingScore(), 0);
    // Syncing clears the pending score but keeps the old signature, so the presence of a signature
    // does not mean that an upload is waiting.
    EXPECT_EQ(engine::Settings::GetString(GlobalDeclarations::HashPendingScoreKey), signature);
    OMM::SaveNewScoreWithoutContinues(2000);
    EXPECT_EQ(OMM::GetPendingScore(), 2000);
    EXPECT_TRUE(OMM::MustSyncHighScore());
    EXPECT_EQ(engine::Settings::GetString(GlobalDeclarations::HashPendingScoreKey), HelperMethods::CalculateHash("2000"));
    // The pending score can now be lower than the best score: 2000 waits for upload while the
    // record stays at 3000.
    EXPECT_EQ(OMM::GetHighScoreWithoutContinues(), 3000);
    EXPECT_EQ(OMM::GetTotalPoints(), 7000);
}

TEST_F(OrvaneMissionManagerRecordsTest, LifetimePointsSaturate) {
    // Only 10 points fit below the limit. Adding 1000 would overflow a signed integer, which is
    // undefined behavior in C++, so the sum has to stop at the maximum.
    HelperMethods::SetInt(GlobalDeclarations::TotalPoints, INT32_MAX - 10);
    OMM::SaveNewScoreWithoutContinues(1000);
    EXPECT_EQ(OMM::GetTotalPoints(), INT32_MAX);
}

TEST_F(OrvaneMissionManagerRecordsTest, CountersRaiseTheirKeyAndSendTheirEvent) {
    // The keys are written out because they name stored data: renaming one would orphan counts
    // already saved. The same names appear as completion keys in the badge table, which is how a
    // counter reaches its badge.
    struct Case {
        void (*raise)();
        int (*read)();
        const char* key;
        const char* event;  // null: no event
    } cases[] = {
        {&OMM::IncreaseCollectEnergy, &OMM::GetCollectEnergy, "CEnergy", "mission_energy"},
        {&OMM::IncreaseHitTargets, &OMM::GetHitTargets, "HTargets", nullptr},
        {&OMM::IncreaseActivateMultiball, &OMM::GetActivateMultiball, "AMulti", "mission_multiball"},
        {&OMM::IncreaseCollectStars, &OMM::GetCollectStars, "CStars", "mission_stars"},
        {&OMM::IncreaseGetPoints, &OMM::GetPoints, "GPoints", nullptr},
        {&OMM::IncreaseActivateLetters, &OMM::GetActivateLetters, "ALetters", "mission_letters"},
        {&OMM::IncreaseDefeatWorm, &OMM::GetDefeatWorm, "DWorm", "mission_worm"},
        {&OMM::IncreaseClearTheater, &OMM::GetClearTheater, "CTheater", "mission_theater"},
        {&OMM::IncreaseSecretMission, &OMM::GetSecretMission, "SMission", "mission_secret"},
    };
    for (const Case& c : cases) {
        const std::string before = AnalyticsLog();
        c.raise();
        // Raising twice tells a real increment from code that merely stores 1.
        c.raise();
        EXPECT_EQ(engine::Settings::GetInt(c.key), 2) << c.key;
        EXPECT_EQ(c.read(), 2) << c.key;
        // The log is only appended to, so cutting off the earlier length leaves what this case has
        // sent.
        const std::string sent = AnalyticsLog().substr(before.size());
        if (c.event) {
            // The quotes on both sides keep a longer event name from matching. One event is enough
            // to pass; the number sent is not checked.
            EXPECT_NE(sent.find(std::string("\"event\":\"") + c.event + "\""), std::string::npos) << c.key;
        } else {
            EXPECT_TRUE(sent.empty()) << c.key << ": " << sent;
        }
    }
}

TEST_F(OrvaneMissionManagerRecordsTest, TotalsAddTheirAmount) {
    struct Case {
        void (*raise)(int);
        int (*read)();
        const char* key;
    } cases[] = {
        {&OMM::IncreaseTotalStars, &OMM::GetTotalStars, "TStars"},
        {&OMM::IncreaseTotalTargets, &OMM::GetTotalTargets, "TTargets"},
        {&OMM::IncreaseTotalSeats, &OMM::GetTotalSeats, "TSeats"},
        {&OMM::IncreaseTotalBoxes, &OMM::GetTotalBoxes, "TBoxes"},
        {&OMM::IncreaseTotalEnergy, &OMM::GetTotalEnergy, "TEnergy"},
    };
    for (const Case& c : cases) {
        // Different amounts show that the argument is added: 1 + 4 gives 5, where counting calls
        // would give 2.
        c.raise(1);
        c.raise(4);
        EXPECT_EQ(engine::Settings::GetInt(c.key), 5) << c.key;
        EXPECT_EQ(c.read(), 5) << c.key;
    }
}

TEST_F(OrvaneMissionManagerRecordsTest, AnalyticsFailureLeavesTheCounterRaised) {
    // Has to be set before the counter is raised, since it makes the analytics call fail. The
    // failure must end up in the log and not reach the caller, because missing statistics must not
    // cost the player a completed mission.
    engine::Settings::SetString("Platform.Analytics.FailWith", "service down");
    OMM::IncreaseCollectStars();
    EXPECT_EQ(OMM::GetCollectStars(), 1);
    EXPECT_TRUE(LogContains("Analytics Error: "));
}

}  // namespace
}  // namespace orvane
