/*
 * Steps simulated time to check how a follower moves an object along a list of points, either as
 * one timed tween or one step per point, and how a carrier takes a tagged ball along its own path.
 * BuildFollower sets up the mover and its points and keeps the component in follower_, which
 * Position reads. The follower tests count their times from the 0.5 s delay and 3 s path time set
 * there.
 */
#include "game/table/FollowPath.h"

#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/PutBallOnPath.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// A follower and three points forming an L: (0,0) → (3,0) → (3,3).
class FollowPathTest : public testing_support::EngineTest {
protected:
    // The default start lies one unit left of the L, so a step follower has some way to go to its
    // first point.
    FollowPath* BuildFollower(bool manual, std::vector<engine::Vector3> points,
                              engine::Vector3 start = {-1.0f, 0.0f, 0.0f}) {
        // No frame runs in here, so the options and the whole path are set before the test's next
        // step. A second call points follower_ at a new mover.
        engine::GameObject* mover = Create("Mover");
        mover->transform()->SetPosition(start);
        follower_ = mover->AddComponent<FollowPath>();
        follower_->OrbitStartTime = 0.5f;
        follower_->OrbitTime = 3.0f;
        follower_->IsManual = manual;
        follower_->Loop = false;
        for (const engine::Vector3& p : points) {
            engine::GameObject* point = Create("Point");
            point->transform()->SetPosition(p);
            follower_->path.push_back(point->transform());
        }
        return follower_;
    }

    engine::Vector3 Position() const { return follower_->transform()->position(); }

    const std::vector<engine::Vector3> kL = {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 0.0f}};
    FollowPath* follower_ = nullptr;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(FollowPathTest, PathTweenWaitsForItsStartThenRunsThroughEveryPointOnce) {
    // Starting on the first point, the path is the L alone.
    BuildFollower(false, kL, kL[0]);
    StepSeconds(0.4);
    ExpectNear(Position(), kL[0], 1e-4f);  // still waiting
    // This makes 2.0 s in all, 1.5 s after the delay. At 6 units in 3 s that is 3 units along the
    // path.
    StepSeconds(0.1 + 1.5);
    // The L is symmetric, so half the time at constant speed is its corner.
    ExpectNear(Position(), {3.0f, 0.0f, 0.0f}, 0.35f);
    StepSeconds(1.6);
    ExpectNear(Position(), {3.0f, 3.0f, 0.0f}, 1e-3f);
    StepSeconds(2.0);  // no loop: it stays at the end
    ExpectNear(Position(), {3.0f, 3.0f, 0.0f}, 1e-3f);
}

TEST_F(FollowPathTest, StepModeEasesOntoEachPointInTurnAndWraps) {
    BuildFollower(true, kL);
    StepSeconds(0.5);
    struct Case {
        double after;  // seconds since the previous row
        engine::Vector3 near;
    };
    // Three points share the 3 s, so a step takes 1 s. The checks fall at 1.52, 2.52, 3.52 and
    // 4.52 s, each 0.02 s after a step ends, and the last row is the wrap.
    const Case cases[] = {{1.02, kL[0]}, {1.0, kL[1]}, {1.0, kL[2]}, {1.0, kL[0]}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        StepSeconds(c.after);
        ExpectNear(Position(), c.near, 0.05f);
    }
}

TEST_F(FollowPathTest, DisablingAStepFollowerFreezesItUntilEnabled) {
    BuildFollower(true, kL);
    StepSeconds(0.5 + 1.05);  // just into the step towards the corner
    follower_->SetEnabled(false);
    const engine::Vector3 frozen = Position();
    EXPECT_LT(frozen.x, 2.0f);
    StepSeconds(2.0);
    ExpectNear(Position(), frozen, 1e-6f);
    follower_->SetEnabled(true);
    // The step had run for 0.05 s, so this brings it to 1.02 s and the corner. Had the 2 s pause
    // counted, the follower would be back at the first point.
    StepSeconds(0.97);
    ExpectNear(Position(), kL[1], 0.05f);
}

TEST_F(FollowPathTest, ReversedStepPathIsKeptReversed) {
    BuildFollower(true, kL);
    follower_->ReversePath = true;
    // Taken before the first step, because the component reorders its own list.
    engine::Transform* last = follower_->path.back().Get();
    StepSeconds(0.5 + 1.02);
    EXPECT_EQ(follower_->path.front().Get(), last);
    ExpectNear(Position(), kL[2], 0.05f);
}

TEST_F(FollowPathTest, EmptyPathLeavesTheObjectWhereItIs) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual);
        BuildFollower(manual, {});
        StepSeconds(5.0);
        ExpectNear(Position(), {-1.0f, 0.0f, 0.0f}, 0.0f);
    }
}

TEST_F(FollowPathTest, CarrierTakesOnlyBallsAlongItsPathOnce) {
    PutBallOnPath* carrier = Create("Carrier")->AddComponent<PutBallOnPath>();
    carrier->PathTime = 1.0f;
    for (const engine::Vector3& p : kL) {
        engine::GameObject* point = Create("Point");
        point->transform()->SetPosition(p);
        carrier->Path.push_back(point->transform());
    }
    engine::GameObject* ball = Create("Ball");
    ball->SetTag(std::string(GlobalDeclarations::Tags::Ball));
    engine::GameObject* rock = Create("Rock");
    // Called by hand, so no physics contact is needed. Both objects have the same collider type;
    // the ball's tag sets it apart.
    carrier->OnTriggerEnter2D(*ball->AddComponent<engine::CircleCollider2D>());
    carrier->OnTriggerEnter2D(*rock->AddComponent<engine::CircleCollider2D>());
    StepSeconds(1.1);
    ExpectNear(ball->transform()->position(), kL[2], 1e-3f);
    ExpectNear(rock->transform()->position(), {0.0f, 0.0f, 0.0f}, 0.0f);
    // At 2.1 s a repeating path would have the ball only a tenth of the way along again.
    StepSeconds(1.0);
    ExpectNear(ball->transform()->position(), kL[2], 1e-3f);
}

}  // namespace
}  // namespace orvane
