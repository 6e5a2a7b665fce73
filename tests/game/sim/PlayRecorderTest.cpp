/*
 * Feeds a recorder hand-made frames, physics steps and scores, then reads its totals back. Balls
 * are told apart by id and compared with the frame before, so the order of the RecordFrame calls
 * decides what counts as served, lost or escaped. Speeds come in through RecordStep and scores
 * through RecordScore, apart from the frames. No recorder is shared between tests, so no count
 * carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/sim/PlayRecorder.h"

namespace {

using sim::BallSample;
using sim::PlayRecorder;

constexpr float kLimit = 55.0f;

BallSample Ball(std::uint64_t id, float x, float y, bool held = false, float vx = 0.0f, float vy = 0.0f) {
    return BallSample{id, {x, y}, {vx, vy}, held};
}

PlayRecorder Recorder() { return PlayRecorder(sim::TableBounds{}, kLimit, 16); }

TEST(PlayRecorder, CountsBallsServedAndLostFromFrameToFrame) {
    PlayRecorder r = Recorder();
    r.RecordFrame(std::vector<BallSample>{}, 0.001);
    r.RecordFrame(std::vector{Ball(1, 0, 0)}, 0.001);
    r.RecordFrame(std::vector{Ball(1, 0, -1), Ball(2, 1, 1)}, 0.001);
    r.RecordFrame(std::vector{Ball(2, 1, 0)}, 0.001);  // 1 drained
    // Ids 1 and 2 each turn up once as new, and only id 1 goes missing; the first frame is empty,
    // so three of the four have a ball.
    EXPECT_EQ(r.ballsServed(), 2);
    EXPECT_EQ(r.ballsLost(), 1);
    EXPECT_EQ(r.mostBallsInPlay(), 2);
    EXPECT_EQ(r.framesWithBallInPlay(), 3);

    // A new board: its balls went with the old one and drained nowhere.
    r.ForgetBalls();
    // Ball 2 was still in play, so without ForgetBalls this empty frame would raise the losses to
    // 2.
    r.RecordFrame(std::vector<BallSample>{}, 0.001);
    EXPECT_EQ(r.ballsLost(), 1);
    EXPECT_EQ(r.frames(), 5);
}

TEST(PlayRecorder, EscapeNeedsAFreeBallThatWasOnTheTable) {
    struct Case {
        const char* what;
        BallSample first;  // the frame before
        BallSample then;
        int escaped;
        int neverOnTable;  // after the ball then leaves play
    };
    // Bounds ±7.8 × ±13.7 with a margin of 1.
    const Case cases[] = {
        {"inside the margin", Ball(1, 0, 0), Ball(1, 8.7f, -14.6f), 0, 0},
        {"past the side", Ball(1, 0, 0), Ball(1, -8.9f, 0), 1, 0},
        {"past the top", Ball(1, 0, 13), Ball(1, 0, 14.8f), 1, 0},
        {"held outside", Ball(1, 0, 0), Ball(1, 20, 0, true), 0, 0},
        {"not a number", Ball(1, 0, 0), Ball(1, std::nanf(""), 0), 1, 0},
        {"served below and never up", Ball(1, 0, -18), Ball(1, 0, -18.5f), 0, 1},
    };
    for (const Case& c : cases) {
        PlayRecorder r = Recorder();
        r.RecordFrame(std::vector{c.first}, 0.001);
        r.RecordFrame(std::vector{c.then}, 0.001);
        r.RecordFrame(std::vector{c.then}, 0.001);  // still out there: counted once
        r.RecordFrame(std::vector<BallSample>{}, 0.001);
        EXPECT_EQ(r.ballsEscaped(), c.escaped) << c.what;
        EXPECT_EQ(r.ballsNeverOnTable(), c.neverOnTable) << c.what;
        ASSERT_EQ(r.escapes().size(), static_cast<std::size_t>(c.escaped)) << c.what;
        if (c.escaped) {
            // Frames count from 0, so the second RecordFrame is frame 1.
            EXPECT_EQ(r.escapes()[0].frame, 1) << c.what;
        }
    }
}

TEST(PlayRecorder, SpeedsOfFreeBallsOnly) {
    PlayRecorder r = Recorder();
    r.RecordStep(std::vector{Ball(1, 0, 0, false, 30, 40), Ball(2, 0, 0, true, 300, 0)});  // 50; held 300
    r.RecordStep(std::vector{Ball(1, 0, 0, false, 0, -kLimit)});                          // exactly the cap
    r.RecordStep(std::vector{Ball(1, 0, 0, false, 0, -60)});
    EXPECT_EQ(r.fixedSteps(), 3);
    EXPECT_FLOAT_EQ(r.peakBallSpeed(), 60.0f);
    // Only the step at 60 counts: 55 equals the cap and the 300 belongs to a held ball.
    EXPECT_EQ(r.stepsOverSpeedLimit(), 1);
    EXPECT_NEAR(r.meanBallSpeed(), (50.0 + 55.0 + 60.0) / 3.0, 1e-4);
}

TEST(PlayRecorder, BanksEachGamesScore) {
    PlayRecorder r = Recorder();
    for (std::int64_t s : {0, 100, 250, 0, 40, 90, 10}) r.RecordScore(s);
    // A falling score ends a game: 250 to 0 banks 250, 90 to 10 banks 90, and the running 10 is
    // added on top.
    EXPECT_EQ(r.totalScore(), 250 + 90 + 10);
    EXPECT_EQ(r.bestGameScore(), 250);

    PlayRecorder big = Recorder();
    for (std::int64_t s : {INT64_MAX - 1, std::int64_t{0}, INT64_MAX - 1}) big.RecordScore(s);
    // The plain sum would overflow a signed 64-bit integer, so the total has to stop at the
    // maximum.
    EXPECT_EQ(big.totalScore(), INT64_MAX);
}

TEST(PlayRecorder, FrameTimeQuantilesByNearestRank) {
    PlayRecorder r = Recorder();
    EXPECT_EQ(r.FrameSecondsQuantile(0.5), 0.0);
    // 100 frames of 1..100 ms, recorded out of order.
    for (int i = 0; i < 100; ++i) r.RecordFrame(std::vector<BallSample>{}, ((i * 37) % 100 + 1) * 1e-3);
    // 37 and 100 share no factor, so the loop records each of 1 to 100 ms once and the 0.50
    // quantile is the 50th smallest.
    EXPECT_NEAR(r.FrameSecondsQuantile(0.50), 0.050, 1e-7);
    EXPECT_NEAR(r.FrameSecondsQuantile(0.99), 0.099, 1e-7);
    EXPECT_NEAR(r.FrameSecondsQuantile(1.0), 0.100, 1e-7);
    EXPECT_NEAR(r.FrameSecondsQuantile(0.0), 0.001, 1e-7);
}

}  // namespace
