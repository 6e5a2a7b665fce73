#include "game/board/MultiBallGate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/PowerPanelController.h"
#include "game/table/SaverBall.h"
#include "tests/game/board/SwitchTestKit.h"

namespace switch_test {
namespace {

constexpr Vector2 kGateAt{0.0f, 3.0f};

// The open gate over an empty board, a saver waiting to be raised, and the
// game clock read from the frame a ball goes into the gate.
class MultiBallGateTest : public SwitchBoardTest {
protected:
    void BuildBoard(bool open = true) {
        BuildManagers();
        rt().BeginBuild();
        gate = MakeGate(kGateAt);
        saver = Create("SaverRoot");
        rt().EndBuild();
        saver->SetActive(false);
        orvane::PowerPanelController::SaverBallRoot = saver;
        Step();
        if (open) gate->OpenGate();
    }

    // Steps until the gate takes a ball (or a second passes); the entry time.
    bool WaitForEntry() {
        for (int i = 0; i < 50 && gate->IsOpen(); ++i) Step(1, 0.02);
        entry = engine::Time::time();
        return !gate->IsOpen();
    }
    // Steps until `seconds` of game time have passed since the entry.
    void StepTo(double seconds) {
        while (engine::Time::time() - entry < seconds) Step(1, 0.02);
    }
    std::string GateClip() const {
        return std::string(gate->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name());
    }

    orvane::MultiBallGate* gate = nullptr;
    GameObject* saver = nullptr;
    double entry = 0.0;
};

TEST_F(MultiBallGateTest, MultiballRunsItsTimelineFromTheEntry) {
    BuildBoard();
    orvane::Ball2d* main = ServeBall({kGateAt.x, kGateAt.y - 1.5f}, {0.0f, 8.0f});
    ASSERT_TRUE(WaitForEntry());
    // The saver is raised for its base time as the ball goes in.
    EXPECT_TRUE(saver->activeSelf());
    EXPECT_FLOAT_EQ(orvane::SaverBall::Duration, GlobalDeclarations::BaseSaverBallDuration);

    struct Sample {
        double at;
        int balls;
        bool multiBall;
        const char* clip;
        int completions;
    } timeline[] = {
        {0.45, 1, false, "Open", 0},  {0.55, 1, true, "Close", 0}, {1.45, 1, true, "Close", 0},
        {1.55, 1, true, "Open", 0},   {1.85, 1, true, "Open", 0},  {1.95, 2, true, "Open", 0},
        {2.45, 2, true, "Open", 0},   {2.55, 3, true, "Open", 0},  {3.25, 3, true, "Open", 0},
        {3.35, 3, true, "Close", 1},  {5.0, 3, true, "Close", 1},
    };
    for (const Sample& s : timeline) {
        StepTo(s.at);
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        EXPECT_EQ(generator->GetNumActiveBalls(), s.balls);
        EXPECT_EQ(generator->IsMultiBall, s.multiBall);
        EXPECT_EQ(GateClip(), s.clip);
        EXPECT_EQ(orvane::OrvaneMissionManager::GetActivateMultiball(), s.completions);
        EXPECT_FALSE(gate->IsOpen());
    }
    // The camera pulled back onto the board's middle and stays there.
    EXPECT_NEAR(camera->orthographicSize(), GlobalDeclarations::MultiBallOrthoSize, 1e-3f);
    ASSERT_EQ(follow->cameraTargets().size(), 1u);
    EXPECT_EQ(follow->cameraTargets()[0].target.Get(), cameraCenter->transform());
    EXPECT_TRUE(main->gameObject()->activeInHierarchy());
}

TEST_F(MultiBallGateTest, TheMainBallIsSwallowedWhicheverBallGoesIn) {
    BuildBoard();
    // The main ball is the first served; the second one goes into the gate.
    orvane::Ball2d* main = ServeBall({-5.0f, -5.0f});
    ServeBall({kGateAt.x, kGateAt.y - 1.5f}, {0.0f, 8.0f});
    ASSERT_TRUE(WaitForEntry());
    const Vector3 centre = gateCenter->transform()->position();

    StepTo(0.35);
    EXPECT_NEAR(main->transform()->position().x, centre.x, 1e-3f);
    EXPECT_NEAR(main->transform()->position().y, centre.y, 1e-3f);
    EXPECT_TRUE(main->rigidbody2D()->isKinematic());
    StepTo(1.45);
    EXPECT_NEAR(main->transform()->localScale().x, 0.0f, 1e-3f);
    EXPECT_TRUE(main->rigidbody2D()->isKinematic());
    // Back at full size and in play again once the gate opens.
    StepTo(1.75);
    EXPECT_NEAR(main->transform()->localScale().x, GlobalDeclarations::BallScale.x, 1e-3f);
    EXPECT_FALSE(main->rigidbody2D()->isKinematic());
}

TEST_F(MultiBallGateTest, TwoBallsInTheSameFrameStartOneMultiball) {
    BuildBoard();
    ServeBall({kGateAt.x - 0.25f, kGateAt.y - 1.5f}, {0.0f, 8.0f});
    ServeBall({kGateAt.x + 0.25f, kGateAt.y - 1.5f}, {0.0f, 8.0f});
    ASSERT_TRUE(WaitForEntry());
    StepTo(4.0);
    EXPECT_EQ(generator->GetNumActiveBalls(), 4);
    EXPECT_EQ(orvane::OrvaneMissionManager::GetActivateMultiball(), 1);
}

// What may cross the gate without starting multiball.
enum class Crossing { BallWhileClosed, SomethingElseWhileOpen, UnservedBallWhileOpen };

class MultiBallGateCrossingTest : public MultiBallGateTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(MultiBallGateCrossingTest, LeavesTheGateAsItWas) {
    const Crossing crossing = GetParam();
    const bool open = crossing != Crossing::BallWhileClosed;
    BuildBoard(open);
    if (crossing == Crossing::BallWhileClosed) {
        ServeBall({kGateAt.x, kGateAt.y - 1.5f}, {0.0f, 8.0f});
    } else {
        // A body the generator does not know: a rock, or a ball it never served.
        GameObject* body = Create("Crossing");
        body->SetTag(crossing == Crossing::UnservedBallWhileOpen ? "BALL" : "BOUNDARY");
        body->SetLayer(GlobalDeclarations::Layers::Ball);
        body->transform()->SetPosition({kGateAt.x, kGateAt.y - 1.5f, 0.0f});
        body->AddComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 8.0f});
        body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    }
    StepSeconds(4.0, 0.02);
    EXPECT_EQ(gate->IsOpen(), open);
    EXPECT_EQ(arrow->activeSelf(), open);
    EXPECT_FALSE(generator->IsMultiBall);
    EXPECT_FALSE(saver->activeSelf());
    EXPECT_EQ(orvane::OrvaneMissionManager::GetActivateMultiball(), 0);
    EXPECT_EQ(generator->GetNumActiveBalls(), crossing == Crossing::BallWhileClosed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Crossings, MultiBallGateCrossingTest,
                         ::testing::Values(Crossing::BallWhileClosed, Crossing::SomethingElseWhileOpen,
                                           Crossing::UnservedBallWhileOpen));

}  // namespace
}  // namespace switch_test
