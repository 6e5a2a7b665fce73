/*
 * Checks calls scheduled by method name on a host component. Each test schedules "Ping", steps the
 * clock and counts the matching journal entries.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DelayedCallTest : public testing_support::EngineTest {
protected:
    // Steps one frame and clears the journal, so entries from the host's start-up are gone before
    // a test begins.
    scene_test::Recorder* MakeHost() {
        auto* r = scene_test::AddRecorder(Create("Host"), journal, "H");
        Step();
        journal.clear();
        return r;
    }
    long Pings() const { return std::count(journal.begin(), journal.end(), "H.Ping"); }
    scene_test::Journal journal;
};

TEST_F(DelayedCallTest, PendingTwiceUnderOneNameCallsTwice) {
    auto* host = MakeHost();
    host->Invoke("Ping", 0.1f);
    host->Invoke("Ping", 0.2f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // 0.15 s lies between the two due times, so just the first call has run.
    StepSeconds(0.15, 0.01);
    EXPECT_EQ(Pings(), 1);
    StepSeconds(0.1, 0.01);
    EXPECT_EQ(Pings(), 2);
    EXPECT_FALSE(host->IsInvoking("Ping"));
}

TEST_F(DelayedCallTest, CancelByNameCancelsEveryPendingCallOfThatName) {
    auto* host = MakeHost();
    host->Invoke("Ping", 0.1f);
    host->Invoke("Ping", 0.2f);
    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking());
    StepSeconds(0.5);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(DelayedCallTest, RunInGameTimeAndSurviveDisabling) {
    auto* host = MakeHost();
    host->Invoke("Ping", 0.2f);
    host->SetEnabled(false);
    // A full second passes here, but none of it is game time, so the 0.2 s delay does not shrink.
    rt().time().timeScale = 0.0;
    StepSeconds(1.0);
    EXPECT_EQ(Pings(), 0);
    rt().time().timeScale = 1.0;
    StepSeconds(0.25);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(DelayedCallTest, RepeatingCallsKeepTheirPeriod) {
    auto* host = MakeHost();
    host->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5; stopping at 0.55 keeps clear of the sixth.
    StepSeconds(0.55, 0.01);
    EXPECT_EQ(Pings(), 5);
    host->CancelInvoke();
    StepSeconds(0.5, 0.01);
    EXPECT_EQ(Pings(), 5);
}

TEST_F(DelayedCallTest, UnknownNameLogsAndDoesNothing) {
    auto* host = MakeHost();
    host->Invoke("NoSuchMethod", 0.0f);
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_TRUE(LogContains("NoSuchMethod"));
    EXPECT_FALSE(host->CallMethod("AlsoMissing"));
    EXPECT_TRUE(host->CallMethod("Ping"));
    // CallMethod runs at once, with no step in between.
    EXPECT_EQ(Pings(), 1);
}

}  // namespace
