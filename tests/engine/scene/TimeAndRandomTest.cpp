/*
 * These tests cover the clock, the random numbers, the log listeners and the per-frame hooks. The
 * time tests feed Step with chosen frame lengths and compare the fixed updates or deltas that come
 * out. The random and log tests use no engine fixture and work on state shared by the whole
 * process, so they seed the generator or remove their listeners themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TimeTest : public testing_support::EngineTest {
protected:
    scene_test::Journal j;
};

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    auto* r = scene_test::AddRecorder(Create("R"), j, "R");
    Step();  // Start
    const int before = r->fixedUpdates;
    // Five steps in 0.1 s mean a fixed step of 0.02 s. At scale 0 none are added; at scale 2 a
    // frame of 0.1 s counts as 0.2 s and adds ten, which makes 15.
    Step(10, 0.01);  // 0.1 s of game time: 5 fixed steps
    EXPECT_EQ(r->fixedUpdates - before, 5);
    rt().time().timeScale = 0.0;
    Step(10, 0.05);
    EXPECT_EQ(r->fixedUpdates - before, 5);
    rt().time().timeScale = 2.0;
    Step(1, 0.1);  // 0.2 s of game time
    EXPECT_EQ(r->fixedUpdates - before, 15);
}

TEST_F(TimeTest, RealDeltaIsCappedAtAThirdOfASecond) {
    // The five-second frame stands for a long stall; the cap keeps it from reaching the game as
    // one huge step.
    Step(1, 5.0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 3.0, 1e-6);
    rt().time().timeScale = 0.5;
    // The scale affects deltaTime only: 0.1 s at 0.5 gives 0.05 s, while the unscaled delta stays
    // at 0.1 s.
    Step(1, 0.1);
    EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1, 1e-6);
}

TEST(RandomTest, FloatRangeIncludesBothEndsIntRangeExcludesTheSecond) {
    Random::InitState(42);
    struct Case {
        int first, second;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {5, 2, {5, 4, 3}},  // reversed bounds still exclude the second
        {-2, 1, {-2, -1, 0}},
        {4, 4, {4}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // With three possible values, 2000 draws practically cannot miss one, and the fixed seed
        // makes the outcome repeatable. Equal bounds leave no range to exclude from and give the
        // bound itself.
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.first, c.second));
        EXPECT_EQ(seen, c.expected) << c.first << ".." << c.second;
    }
    // Both start at the opposite end, so the first draws replace them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(7);
    std::vector<float> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0.0f, 100.0f));
    Random::InitState(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)], Random::Range(0.0f, 100.0f));
}

TEST(LogTest, ListenersHearMessageAndTypeAndMayLogThemselves) {
    Log::SetEcho(false);
    std::vector<std::pair<std::string, LogType>> heard;
    // The listener's own message is not handed back to it, so heard ends with two entries, one for
    // each message logged by the test.
    const int id = Log::AddListener([&](const std::string& m, const std::string&, LogType t) {
        heard.emplace_back(m, t);
        Log::Info("from inside a listener");  // must not recurse forever
    });
    Log::Warning("careful");
    Log::Error("broken");
    Log::RemoveListener(id);
    Log::Info("unheard");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("careful"), LogType::Warning));
    EXPECT_EQ(heard[1].second, LogType::Error);
}

TEST(LogTest, AThrowingOrSelfRemovingListenerSilencesNobody) {
    Log::SetEcho(false);
    int heard = 0;
    int selfId = 0;
    const int thrower = Log::AddListener([](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("listener broke");
    });
    // selfId is captured by reference because the id is known only once AddListener has returned.
    // The listener removes itself while the first message is being delivered.
    selfId = Log::AddListener([&](const std::string&, const std::string&, LogType) { Log::RemoveListener(selfId); });
    // Registered last, so each message has to get past the throwing listener, and the first one
    // past the removal too, before it is counted.
    const int counter = Log::AddListener([&](const std::string&, const std::string&, LogType) { ++heard; });
    Log::Info("one");
    Log::Info("two");
    // The listeners refer to local variables, so they must be gone before the test returns.
    Log::RemoveListener(thrower);
    Log::RemoveListener(counter);
    EXPECT_EQ(heard, 2);
}

}  // namespace

namespace {

class HookTest : public testing_support::EngineTest {};

TEST_F(HookTest, HooksAddedOrRemovedWhileHooksRunTakeEffectAfterThePass) {
    int early = 0, late = 0, removedRuns = 0;
    int owner = 0;
    // The address of owner serves as a tag under which RemoveHooks later finds this hook. Its
    // order 0 puts it ahead of the hook with order 5, so it still runs once in the frame that
    // removes it.
    rt().AddHook(Phase::AfterUpdate, 0, [&] { ++removedRuns; }, &owner);
    // On its first run this hook adds an entry that sorts before it and removes one that has
    // already run. Applied during the pass, either change would shift the list and could run this
    // hook twice or skip one.
    rt().AddHook(Phase::AfterUpdate, 5, [&] {
        ++late;
        if (late == 1) {
            // A module created from inside a hook adds its own, earlier ones.
            rt().AddHook(Phase::AfterUpdate, -1, [&] { ++early; });
            rt().RemoveHooks(&owner);
        }
    });
    Step(3);
    EXPECT_EQ(late, 3);        // never run twice in one pass
    EXPECT_EQ(early, 2);       // from the next frame on
    EXPECT_EQ(removedRuns, 1); // ran in the first frame only
}

}  // namespace
