/*
 * Drives the scripted player with made-up table views and checks the touches and menu requests it
 * answers with. Most tests go through Play, which moves the clock on one frame at a time, calls
 * Decide and collects what comes out with its frame number. The player keeps state between calls,
 * so a test that goes on with the same player must also go on with the frame numbers. Choices vary
 * with the seed, so tests of varied behaviour run many seeds and check the spread, while the
 * others fix one seed. The view stays as the test set it unless the test changes it, which is why
 * a ball can hang still or a panel can stay up for seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "bench/sim/ScriptedPlayer.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using sim::BallSample;
using sim::MenuRequest;
using sim::PlayerActions;
using sim::ScriptedPlayer;
using sim::TableView;

constexpr double kFrame = 1.0 / 30.0;

// The board's flippers: pivots at (±3.3, -10.05), tips 2.7 further at -30°.
TableView Board() {
    TableView v;
    // The tip follows from the pivot: 2.7 × cos 30° is 2.34 and 2.7 × sin 30° is 1.35, so (-3.3 +
    // 2.34, -10.05 - 1.35) gives (-0.96, -11.4).
    v.left = {true, {-3.3f, -10.05f}, {-0.96f, -11.4f}};
    v.right = {true, {3.3f, -10.05f}, {0.96f, -11.4f}};
    v.inPlay = true;
    return v;
}

// Runs the player over `frames` frames of the same view (its clock moving on)
// and keeps every touch and menu request, with the frame it came in.
struct Recorded {
    std::vector<std::pair<int, sim::TouchCommand>> touches;
    std::vector<std::pair<int, MenuRequest>> menus;
    int Count(int finger, TouchPhase phase) const {
        int n = 0;
        for (const auto& [frame, t] : touches) n += t.finger == finger && t.phase == phase;
        return n;
    }
};

// The view is a copy, so the caller's clock is left alone, but the player is the caller's own and
// remembers earlier calls. Pass firstFrame to continue: 3 frames from 0 are followed by a run from
// 3, or time would jump back.
Recorded Play(ScriptedPlayer& player, TableView view, int frames, int firstFrame = 0) {
    Recorded out;
    PlayerActions actions;
    for (int f = firstFrame; f < firstFrame + frames; ++f) {
        view.time = f * kFrame;
        // The same actions object goes in every frame, so the counts are right only if Decide
        // drops what the last frame left in it.
        player.Decide(view, actions);
        for (const auto& t : actions.touches) out.touches.push_back({f, t});
        if (actions.menu != MenuRequest::None) out.menus.push_back({f, actions.menu});
    }
    return out;
}

TEST(ScriptedPlayer, DistanceToBar) {
    struct Case {
        Vector2 p;
        float distance;
    };
    const Vector2 a{0.0f, 0.0f}, b{4.0f, 0.0f};
    // Beyond an end the distance runs to that end, not to the endless line: (-3, 4) is 3 left of a
    // and 4 up, so 5, and (7, -4) is 3 past b and 4 down, also 5.
    const Case cases[] = {{{2, 3}, 3.0f}, {{-3, 4}, 5.0f}, {{7, -4}, 5.0f}, {{1, 0}, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ScriptedPlayer::DistanceToBar(c.p, a, b), c.distance);
    // Projecting onto a bar of no length would divide by zero, so this has to come out as the
    // distance to the point: 5 for (3, 4).
    EXPECT_FLOAT_EQ(ScriptedPlayer::DistanceToBar({3, 4}, a, a), 5.0f);  // a bar of no length
}

TEST(ScriptedPlayer, FlipsTheSideWhoseFlipperTheBallComesTo) {
    struct Case {
        const char* what;
        BallSample ball;
        int leftPresses;
        int rightPresses;
    };
    // Near the tips (past the farthest aim) a ball is always struck at once.
    const Case cases[] = {
        {"falling onto the left flipper's tip", {1, {-1.1f, -11.0f}, {0.0f, -6.0f}, false}, 1, 0},
        {"resting on the raised right flipper: let it roll", {1, {2.0f, -10.3f}, {0.0f, 0.0f}, false}, 0, 0},
        {"rolling down the right flipper to its tip", {1, {1.2f, -10.9f}, {-1.5f, -1.0f}, false}, 0, 1},
        {"resting on the left pivot", {1, {-3.3f, -9.1f}, {0.0f, 0.0f}, false}, 0, 0},
        {"up the table", {1, {0.0f, 5.0f}, {0.0f, -6.0f}, false}, 0, 0},
        {"flying off the left flipper", {1, {-1.1f, -11.0f}, {2.0f, 20.0f}, false}, 0, 0},
        {"held on the left flipper", {1, {-1.1f, -11.0f}, {0.0f, 0.0f}, true}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new player for each case, so that no finger is still down and no reaction is pending
        // from the case before.
        ScriptedPlayer player(5, false);
        TableView view = Board();
        const std::vector<BallSample> balls{c.ball};
        view.balls = balls;
        // Three frames: enough for the reaction, too few for the release.
        const Recorded r = Play(player, view, 3);
        // Both fingers are counted, so a press on the wrong side fails the case as surely as a
        // missing one.
        EXPECT_EQ(r.Count(ScriptedPlayer::kLeftFinger, TouchPhase::Began), c.leftPresses) << c.what;
        EXPECT_EQ(r.Count(ScriptedPlayer::kRightFinger, TouchPhase::Began), c.rightPresses) << c.what;
        for (const auto& [frame, t] : r.touches) {
            // Each half is pressed in its own half of the screen.
            const bool leftHalf = t.position.x < view.screen.x * 0.5f;
            EXPECT_EQ(leftHalf, t.finger == ScriptedPlayer::kLeftFinger) << c.what;
        }
    }
}

TEST(ScriptedPlayer, AimsFromAPointOfItsOwnForEachBallSoShotsSpread) {
    // A ball rolling down the left flipper from its pivot to its tip: where
    // along the flipper it is struck differs from ball to ball.
    std::vector<float> struckAt;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ScriptedPlayer player(seed, false);
        TableView view = Board();
        PlayerActions actions;
        for (int f = 0; f < 60; ++f) {
            // Runs from 0.05 to 0.05 + 0.02 × 59 = 1.23, so the ball passes the tip at 1.0 well
            // before the frames run out.
            const float along = 0.05f + 0.02f * static_cast<float>(f);
            const Vector2 at = view.left.pivot + (view.left.tip - view.left.pivot) * along + Vector2(0.0f, 0.5f);
            const std::vector<BallSample> balls{{1, at, {2.0f, -1.2f}, false}};
            view.balls = balls;
            view.time = f * kFrame;
            player.Decide(view, actions);
            const bool pressed = std::any_of(actions.touches.begin(), actions.touches.end(), [](const auto& t) {
                return t.finger == ScriptedPlayer::kLeftFinger && t.phase == TouchPhase::Began;
            });
            if (!pressed) continue;
            // Measured with the player's own function, so the result can be compared with its aim
            // limits below.
            struckAt.push_back(ScriptedPlayer::AlongFlipper(at, view.left));
            // Only the first press counts. With at most one entry a seed, a size of 12 proves that
            // no ball got away.
            break;
        }
    }
    ASSERT_EQ(struckAt.size(), 12u) << "every ball is struck before it leaves the tip";
    const auto [low, high] = std::minmax_element(struckAt.begin(), struckAt.end());
    // The ball moves 0.02 of the flipper a frame, so the slack of 0.05 allows for about two frames
    // of lateness.
    EXPECT_GE(*low, ScriptedPlayer::kAimMin - 0.05f);
    EXPECT_LE(*high, ScriptedPlayer::kTipFraction + 0.05f);
    EXPECT_GT(*high - *low, 0.3f) << "early and late shots both";
}

TEST(ScriptedPlayer, CatchesSomeFallingBallsAndLetsThemDropOnceCradled) {
    // Falling towards the left flipper's far half, still out of reach of a strike.
    const BallSample falling{1, {-1.5f, -8.6f}, {0.0f, -8.0f}, false};
    const BallSample cradled{1, {-3.1f, -9.1f}, {0.0f, 0.0f}, false};
    int catches = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ScriptedPlayer player(seed, false);
        TableView view = Board();
        std::vector<BallSample> balls{falling};
        view.balls = balls;
        const Recorded early = Play(player, view, 3);
        // No press within three frames means this seed chose not to catch, so there is nothing to
        // hold or release.
        if (early.Count(ScriptedPlayer::kLeftFinger, TouchPhase::Began) == 0) continue;
        ++catches;
        // Held up while the ball rolls back...
        balls = {BallSample{1, {-2.4f, -9.2f}, {-2.0f, -0.5f}, false}};
        view.balls = balls;
        // Twenty frames are about 0.67 s, longer than the 0.40 s or so that an ordinary flip is
        // held, so a finger still down shows a catch and not a strike.
        EXPECT_EQ(Play(player, view, 20, 3).Count(ScriptedPlayer::kLeftFinger, TouchPhase::Ended), 0) << seed;
        // ...and let go once it lies in the cradle.
        balls = {cradled};
        view.balls = balls;
        // Frames 23 and 24 follow on from the twenty that began at 3. The lift must come within
        // these two, and only once.
        EXPECT_EQ(Play(player, view, 2, 23).Count(ScriptedPlayer::kLeftFinger, TouchPhase::Ended), 1) << seed;
    }
    // Whether a ball is caught depends on the seed, so only a wide band is checked: 3 to 17 of the
    // 20.
    EXPECT_GT(catches, 2);
    EXPECT_LT(catches, 18) << "some balls are struck as they come";
}

TEST(ScriptedPlayer, ABallThatStaysPutByAFlipperIsRolledOnAfterAFewSeconds) {
    ScriptedPlayer player(3, false);
    TableView view = Board();
    // The same resting place by the left pivot that draws no press within three frames above; here
    // only the passing of time can bring one.
    const std::vector<BallSample> balls{{1, {-3.3f, -9.1f}, {0.0f, 0.0f}, false}};
    view.balls = balls;
    const Recorded r = Play(player, view, static_cast<int>(10.0 / kFrame));
    ASSERT_GE(r.Count(ScriptedPlayer::kLeftFinger, TouchPhase::Began), 1);
    // Reading the front is allowed because the assertion before it guarantees at least one touch.
    const int first = r.touches.front().first;
    EXPECT_GE(first * kFrame, ScriptedPlayer::kNudgeMin - kFrame);
    EXPECT_LE(first * kFrame, ScriptedPlayer::kNudgeMax + 0.1);
    EXPECT_EQ(r.Count(ScriptedPlayer::kRightFinger, TouchPhase::Began), 0);
}

TEST(ScriptedPlayer, AFlipIsHeldAMomentAndLifted) {
    ScriptedPlayer player(9, false);
    TableView view = Board();
    const std::vector<BallSample> balls{{1, {-1.1f, -11.0f}, {0.0f, -6.0f}, false}};
    view.balls = balls;
    const Recorded r = Play(player, view, 30);
    // The ball stays put, so the player flips again and again; every press lifts.
    const int presses = r.Count(ScriptedPlayer::kLeftFinger, TouchPhase::Began);
    const int lifts = r.Count(ScriptedPlayer::kLeftFinger, TouchPhase::Ended);
    EXPECT_GE(presses, 2);
    // The run may stop while the last press is still down, so one lift may be missing but there
    // can never be one too many.
    EXPECT_GE(lifts, presses - 1);
    EXPECT_LE(lifts, presses);
    int down = -1;
    for (const auto& [frame, t] : r.touches) {
        if (t.finger != ScriptedPlayer::kLeftFinger) continue;
        if (t.phase == TouchPhase::Began) down = frame;
        if (t.phase == TouchPhase::Ended) {
            ASSERT_GE(down, 0);
            // At 30 frames a second 0.12 s is 3.6 frames, so a press lasts at least four. The 1e-9
            // takes up rounding in the product.
            EXPECT_GE((frame - down) * kFrame, 0.12 - 1e-9);  // held, not tapped
            EXPECT_LE((frame - down) * kFrame, 0.40 + kFrame);
        }
    }
}

TEST(ScriptedPlayer, ChargesAimsAndFiresTheArmedLauncher) {
    ScriptedPlayer player(3, false);
    TableView view = Board();
    view.launcherArmed = true;
    const Recorded r = Play(player, view, 150);
    ASSERT_GE(player.launchAttempts(), 1);
    // Every charge is one finger: down, perhaps dragged sideways, then up.
    int began = -1;
    Vector2 start{0.0f};
    for (const auto& [frame, t] : r.touches) {
        if (t.finger != ScriptedPlayer::kLauncherFinger) continue;
        if (t.phase == TouchPhase::Began) {
            // began is -1 while the finger is up and is set back at each lift, so a press that
            // finds another value would overlap the last one.
            EXPECT_EQ(began, -1) << "a second finger before the first lifted";
            began = frame;
            start = t.position;
        } else {
            ASSERT_NE(began, -1);
            EXPECT_FLOAT_EQ(t.position.y, start.y);  // aiming drags sideways only
            if (t.phase == TouchPhase::Ended) {
                // The lift can only fall on a frame, so the longest charge of 1.3 s may run over
                // by one.
                EXPECT_LE((frame - began) * kFrame, 1.3 + kFrame);
                began = -1;
            }
        }
    }
    // Not armed: no finger goes to it.
    ScriptedPlayer idle(3, false);
    // Same seed, board and length of run as above, so the unarmed launcher is the only difference.
    EXPECT_EQ(Play(idle, Board(), 150).Count(ScriptedPlayer::kLauncherFinger, TouchPhase::Began), 0);
}

TEST(ScriptedPlayer, TapsAButtonAndFallsBackOnTheMenusWhenItDoesNotAnswer) {
    struct Case {
        bool start;  // the start panel, else the game-over panel
        bool button;
        MenuRequest fallback;
    };
    const Case cases[] = {{true, true, MenuRequest::Play},
                          {true, false, MenuRequest::Play},
                          {false, true, MenuRequest::Restart},
                          {false, false, MenuRequest::Restart}};
    for (const Case& c : cases) {
        ScriptedPlayer player(11, false);
        TableView view;
        const Vector2 at{270.0f, 450.0f};
        if (c.start) {
            view.waitingForStart = true;
            view.startButton = {c.button, at};
        } else {
            view.gameOver = true;
            view.restartButton = {c.button, at};
        }
        // Fifteen seconds of a panel that never goes away.
        const Recorded r = Play(player, view, 450);
        const int taps = r.Count(ScriptedPlayer::kTapFinger, TouchPhase::Began);
        // The button never answers, so the taps stop at three; with no button on show there is
        // nothing to tap and the menu request has to do the work.
        EXPECT_EQ(taps, c.button ? 3 : 0);
        EXPECT_EQ(r.Count(ScriptedPlayer::kTapFinger, TouchPhase::Ended), taps);
        for (const auto& [frame, t] : r.touches) {
            EXPECT_EQ(t.position, at);
            // A tap lifts on the very next frame.
            if (t.phase == TouchPhase::Began) {
                const bool liftedNext = std::any_of(r.touches.begin(), r.touches.end(), [&](const auto& e) {
                    return e.first == frame + 1 && e.second.phase == TouchPhase::Ended;
                });
                EXPECT_TRUE(liftedNext);
            }
        }
        ASSERT_FALSE(r.menus.empty());
        for (const auto& [frame, m] : r.menus) EXPECT_EQ(m, c.fallback);
        // The fallback comes only once the taps are spent, and not every frame.
        if (c.button) {
            // Touches are stored in frame order, so the last one assigned is the latest tap.
            int lastTap = 0;
            for (const auto& [frame, t] : r.touches)
                if (t.phase == TouchPhase::Began) lastTap = frame;
            EXPECT_GT(r.menus.front().first, lastTap);
        }
        // 450 frames with at most six requests means that the player waits between them.
        EXPECT_LE(r.menus.size(), 6u);
    }
}

TEST(ScriptedPlayer, SoakTouchesStayOnScreenAndPausesAreResumed) {
    ScriptedPlayer player(21, true);
    TableView view = Board();
    PlayerActions actions;
    std::map<int, bool> down;
    int pauses = 0, resumes = 0;
    // Five minutes of play at 30 frames a second, 9000 frames.
    for (int f = 0; f < 30 * 300; ++f) {
        view.time = f * kFrame;
        player.Decide(view, actions);
        for (const auto& t : actions.touches) {
            // Lower finger numbers belong to the player's deliberate touches, which follow other
            // rules.
            if (t.finger < ScriptedPlayer::kFirstSoakFinger) continue;
            EXPECT_GE(t.position.x, 0.0f);
            EXPECT_LT(t.position.x, view.screen.x);
            EXPECT_GE(t.position.y, 0.0f);
            EXPECT_LT(t.position.y, view.screen.y);
            // A finger not seen before is entered as up, so its first touch must be a Began. After
            // that, a Began while down or any other phase while up fails the next check.
            const bool wasDown = down[t.finger];
            EXPECT_EQ(wasDown, t.phase != TouchPhase::Began);
            down[t.finger] = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved;
        }
        // The game takes a pause (by either road) at once and a resume likewise.
        if (actions.menu == MenuRequest::Pause || (actions.menu == MenuRequest::BackKey && !view.paused)) {
            // The back key works both ways: it pauses a running game and resumes a paused one, so
            // its meaning depends on the view's state before this frame.
            EXPECT_FALSE(view.paused);
            // Written back into the view, so the next Decide sees the pause; otherwise the player
            // would have nothing to resume.
            view.paused = true;
            ++pauses;
        } else if (actions.menu == MenuRequest::Resume || actions.menu == MenuRequest::BackKey) {
            EXPECT_TRUE(view.paused);
            view.paused = false;
            ++resumes;
        }
    }
    EXPECT_GE(player.randomTouches(), 100);
    EXPECT_GE(pauses, 5);
    // The soak may end during a pause, which leaves the last one without its resume.
    EXPECT_GE(resumes, pauses - 1);
    EXPECT_EQ(player.pauses(), pauses);
}

TEST(ScriptedPlayer, AForeignPauseIsLiftedAfterAWhile) {
    ScriptedPlayer player(2, true);
    TableView view = Board();
    // Set by the test and not requested by the player, which must still find its way out.
    view.paused = true;
    const Recorded r = Play(player, view, 30 * 10);
    ASSERT_FALSE(r.menus.empty());
    EXPECT_EQ(r.menus.front().second, MenuRequest::Resume);
    // At least eight seconds must pass, less a frame for rounding, and the ten-second run sets the
    // upper end.
    EXPECT_GE(r.menus.front().first * kFrame, 8.0 - kFrame);
}

}  // namespace
