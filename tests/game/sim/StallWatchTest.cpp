#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bench/sim/StallWatch.h"

namespace {

using sim::BallSample;
using sim::StallWatch;

BallSample Ball(std::uint64_t id, float x, float y, bool held = false) { return BallSample{id, {x, y}, {0.0f, 0.0f}, held}; }

// Feeds one ball's path, a frame every 0.1 s of game time, from `from`.
double Feed(StallWatch& w, std::uint64_t id, double from, double seconds, float x0, float dxPerSecond,
            bool held = false) {
    double t = from;
    for (int i = 0; t < from + seconds - 1e-9; ++i, t = from + 0.1 * i)
        w.Record(std::vector{Ball(id, x0 + dxPerSecond * static_cast<float>(t - from), 0.0f, held)}, t);
    return t;
}

TEST(StallWatch, AStallIsTenSecondsWithinHalfAUnitAndLastsUntilTheBallMovesOn) {
    struct Case {
        const char* what;
        float drift;          // units per second while resting
        double restSeconds;   // how long it rests before rolling away
        int stalls;
        double seconds;       // the stall's length
    };
    const Case cases[] = {
        {"rests 9.5 s: no stall", 0.0f, 9.5, 0, 0.0},
        {"rests 25 s", 0.0f, 25.0, 1, 25.0},
        {"creeps 0.4 units in 10 s", 0.04f, 12.0, 1, 12.0},
        {"creeps 0.6 units in 10 s: not a stall", 0.06f, 30.0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StallWatch w;
        double t = Feed(w, 1, 0.0, c.restSeconds, 0.0f, c.drift);
        // Then it rolls away fast.
        Feed(w, 1, t, 2.0, 0.0f + c.drift * static_cast<float>(c.restSeconds), 5.0f);
        EXPECT_EQ(w.stalls(), c.stalls);
        EXPECT_NEAR(w.stallSeconds(), c.seconds, 0.25);
        EXPECT_NEAR(w.longestStallSeconds(), c.seconds, 0.25);
        ASSERT_EQ(w.firstStalls().size(), static_cast<std::size_t>(c.stalls));
        if (c.stalls > 0) {
            EXPECT_EQ(w.firstStalls()[0].ball, 1u);
            EXPECT_NEAR(w.firstStalls()[0].since, 0.0, 1e-9);
            EXPECT_FLOAT_EQ(w.firstStalls()[0].position.x, 0.0f);
        }
    }
}

TEST(StallWatch, HeldBallsAndBallsThatLeaveEndTheStretch) {
    StallWatch w;
    // Held by the game for 30 s (a hole, the launcher): not a stall.
    double t = Feed(w, 1, 0.0, 30.0, 2.0f, 0.0f, true);
    EXPECT_EQ(w.stalls(), 0);
    // Then free and still for 15 s: the stall counts from its release.
    t = Feed(w, 1, t, 15.0, 2.0f, 0.0f);
    EXPECT_EQ(w.stalls(), 1);
    EXPECT_NEAR(w.stallSeconds(), 15.0, 0.15);
    // A still running stall is reported as it stands; the ball drains and it ends.
    w.Record(std::vector<BallSample>{}, t + 5.0);
    EXPECT_NEAR(w.stallSeconds(), 20.0, 0.15);
    EXPECT_NEAR(w.firstStalls()[0].seconds, 20.0, 0.15);
    // A new board takes its balls with it.
    Feed(w, 2, t + 5.0, 12.0, -1.0f, 0.0f);
    w.Forget(t + 20.0);
    EXPECT_EQ(w.stalls(), 2);
    EXPECT_NEAR(w.longestStallSeconds(), 20.0, 0.15);
}

TEST(StallWatch, KeepsTheFirstTenInDetailAndCountsTheRest) {
    StallWatch w;
    double t = 0.0;
    for (std::uint64_t id = 1; id <= 12; ++id) {
        t = Feed(w, id, t, 11.0, static_cast<float>(id), 0.0f);
        w.Record(std::vector<BallSample>{}, t);
    }
    EXPECT_EQ(w.stalls(), 12);
    ASSERT_EQ(w.firstStalls().size(), StallWatch::kStallRecords);
    EXPECT_EQ(w.firstStalls().back().ball, 10u);
    EXPECT_NEAR(w.stallSeconds(), 12 * 11.0, 1.5);
}

}  // namespace
