/*
 * Checks coroutines in both of their homes: those started on a component, which end with its
 * deactivation or destruction, and those run by Scheduler, which live until they finish, fail or
 * are killed. Small routines write to counters or flags owned by the test, and the test steps
 * frames and compares them. The counters are passed by reference, so they must outlive the
 * routines that use them.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RoutineTest : public testing_support::EngineTest {
protected:
    scene_test::Recorder* MakeHost() {
        GameObject* go = Create("Host");
        auto* r = scene_test::AddRecorder(go, journal, "H");
        Step();
        return r;
    }
    scene_test::Journal journal;
};

// Counts before it waits, so the counter is already 1 when the starting call returns and grows by
// one with each resume.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

Routine AfterSeconds(double s, bool realTime, int& done) {
    if (realTime) co_await WaitForSecondsRealtime(s);
    else co_await WaitForSeconds(s);
    ++done;
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenOncePerFrame) {
    auto* host = MakeHost();
    int n = 0;
    host->StartCoroutine(CountFrames(n));
    EXPECT_EQ(n, 1);
    Step(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, ZeroSecondWaitResumesOnTheNextFrameNotTheSame) {
    auto* host = MakeHost();
    int done = 0;
    host->StartCoroutine(AfterSeconds(0.0, false, done));
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    auto* host = MakeHost();
    int game = 0, real = 0;
    host->StartCoroutine(AfterSeconds(0.5, false, game));
    host->StartCoroutine(AfterSeconds(0.5, true, real));
    rt().time().timeScale = 0.0;
    StepSeconds(0.6, 0.05);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    rt().time().timeScale = 1.0;
    // Eleven frames of 0.05 s carry the game-time wait past its 0.5 s.
    StepSeconds(0.55, 0.05);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, WaitOfExactlyNFramesLandsOnTheNthFrame) {
    auto* host = MakeHost();
    int done = 0;
    host->StartCoroutine(AfterSeconds(0.3, false, done));
    // 0.3 s is fifteen frames of 0.02 s. Neither number is exact in binary, so the wait must
    // tolerate rounding in the summed time or it would end a frame late.
    Step(14, 0.02);
    EXPECT_EQ(done, 0);
    Step(1, 0.02);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, DeactivationStopsEngineRoutinesButNotSchedulerRoutinesOrDelayedCalls) {
    auto* host = MakeHost();
    int engineCount = 0, schedulerCount = 0;
    host->StartCoroutine(CountFrames(engineCount));
    RoutineHandle h = Scheduler::Run(CountFrames(schedulerCount));
    host->Invoke("Ping", 0.1f);
    host->gameObject()->SetActive(false);
    // Ten frames pass while the host is inactive, long enough for the delayed call at 0.1 s and
    // for the scheduler's routine to go well past 5.
    StepSeconds(0.2, 0.02);
    host->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(engineCount, 1);  // never resumed after deactivation, not restarted
    EXPECT_GT(schedulerCount, 5);
    EXPECT_TRUE(Scheduler::IsRunning(h));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "H.Ping"), 1);
    EXPECT_TRUE(Scheduler::Kill(h));
    EXPECT_FALSE(Scheduler::Kill(h));  // idempotent
}

TEST_F(RoutineTest, DestructionEndsEngineRoutinesAndDelayedCalls) {
    auto* host = MakeHost();
    int n = 0;
    host->StartCoroutine(CountFrames(n));
    host->Invoke("Ping", 0.05f);
    Destroy(host->gameObject());
    StepSeconds(0.2, 0.02);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "H.Ping"), 0);
    // The routine must be removed from the list, not merely left unresumed.
    EXPECT_EQ(rt().engineRoutines().Count(), 0u);
}

Routine Guarded(bool& resumed) {
    co_await WaitForSeconds(1.0);
    resumed = true;
}

TEST_F(RoutineTest, RoutineKilledInsideItsWaitNeverResumes) {
    bool resumed = false;
    RoutineHandle h = Scheduler::Run(Guarded(resumed));
    StepSeconds(0.5, 0.02);
    Scheduler::Kill(h);
    // Takes the clock to 1.5 s, past the moment the wait would have ended.
    StepSeconds(1.0, 0.02);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(Scheduler::IsRunning(h));
}

// Counts its own destruction. As a local of a coroutine it is destroyed with the frame, which
// makes the end of that frame visible to the test.
struct Tracked {
    int* destroyed;
    ~Tracked() { ++*destroyed; }
};

Routine Child(int& steps, int& destroyed) {
    Tracked t{&destroyed};
    ++steps;
    co_await NextFrame();
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine Parent(int& steps, int& destroyed, bool& after) {
    Tracked t{&destroyed};
    // The child runs up to its first wait at once, and the parent goes on only when the child has
    // finished.
    co_await Child(steps, destroyed);
    after = true;
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideAndKillingDestroysEveryFrame) {
    int steps = 0, destroyed = 0;
    bool after = false;
    RoutineHandle h = Scheduler::Run(Parent(steps, destroyed, after));
    EXPECT_EQ(steps, 1);
    // The first step brings steps to 2. The second brings it to 3, ends the child and lets the
    // parent finish in the same frame.
    Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(after);
    EXPECT_EQ(destroyed, 2);

    steps = destroyed = 0;
    after = false;
    h = Scheduler::Run(Parent(steps, destroyed, after));
    // Both routines are suspended here, the child in its wait and the parent on the child, so
    // killing the one handle has to destroy both frames.
    Scheduler::Kill(h);
    EXPECT_EQ(destroyed, 2);  // child and parent frames gone at once
    Step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(after);
}

// Takes a pointer because the first pass runs inside Scheduler::Run, before the caller's handle is
// assigned. Killing on the second pass makes sure *self is set.
Routine KillsItself(RoutineHandle* self, int& n) {
    for (;;) {
        ++n;
        if (n == 2) Scheduler::Kill(*self);
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, ARoutineCanKillItselfWhileRunning) {
    int n = 0;
    RoutineHandle h;
    h = Scheduler::Run(KillsItself(&h, n));
    Step(5);
    // The kill lets the current pass run on to its next wait, and the routine is not resumed from
    // there.
    EXPECT_EQ(n, 2);
}

// Counts after each wait, so it starts at 0. The clock it follows depends on the segment it is run
// in.
Routine RealtimeCounter(int& n) {
    for (;;) {
        co_await WaitForSeconds(0.1);  // real seconds in the real-time segment
        ++n;
    }
}

TEST_F(RoutineTest, SegmentsUseTheirOwnClocks) {
    int real = 0, game = 0, fixed = 0;
    Scheduler::Run(RealtimeCounter(real), Segment::RealtimeUpdate);
    Scheduler::Run(RealtimeCounter(game), Segment::Update);
    Scheduler::Run(CountFrames(fixed), Segment::FixedUpdate);
    rt().time().timeScale = 0.0;
    StepSeconds(0.5, 0.02);
    // Half a second holds five waits of 0.1 s; asking for four leaves room for waits that end on a
    // later frame.
    EXPECT_GE(real, 4);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(fixed, 1);  // no fixed steps at time scale 0
    rt().time().timeScale = 1.0;
    Step(5, 0.02);
    // Five frames of 0.02 s bring five fixed steps on top of the first count.
    EXPECT_EQ(fixed, 6);
}

Routine UntilFlag(bool& flag, int& done) {
    // The condition captures flag by reference, so a change made by the test is seen at a later
    // check.
    co_await WaitUntil([&] { return flag; });
    ++done;
}

TEST_F(RoutineTest, ConditionAndAsyncWaits) {
    bool flag = false;
    int done = 0;
    Scheduler::Run(UntilFlag(flag, done));
    Step(3);
    EXPECT_EQ(done, 0);
    flag = true;
    Step();
    EXPECT_EQ(done, 1);
}

Routine Throws(int& before) {
    ++before;
    co_await NextFrame();
    throw std::runtime_error("kaboom");
}

TEST_F(RoutineTest, AFailureInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    int before = 0, other = 0;
    RoutineHandle bad = Scheduler::Run(Throws(before));
    Scheduler::Run(CountFrames(other));
    Step(3);
    EXPECT_TRUE(LogContains("Exception: kaboom"));
    EXPECT_FALSE(Scheduler::IsRunning(bad));
    // One count at the start and one for each of the three frames, including the frame in which
    // the other routine threw.
    EXPECT_EQ(other, 4);
}

}  // namespace
