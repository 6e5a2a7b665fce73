/*
 * Checks how the ball generator serves, freezes, loses and transforms balls, and how those events
 * move the game flow on to the next ball. The fixture builds camera, menus, game flow and
 * generator in one go and starts a game; tests then serve balls through Launch or SpawnBall and
 * report losses by calling OnBallLost directly, with the game-over line too far down to interfere.
 * Pausing makes balls kinematic, and the generator refuses to lose a kinematic ball, which is why
 * some tests switch one back to dynamic by hand.
 */
#include "game/table/BallGenerator2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/CameraController2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/MissionSystem.h"
#include "game/table/Ball2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/game/support/LeastBall.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// A board with a followed main camera, the menus, the game flow and the
// generator; the first ball of a game has been served.
class BallGenerator2dTest : public testing_support::EngineTest {
protected:
    BallGenerator2dTest() {
        GD::ResetStatics();
        GameLogic2d::ResetStatics();
        BallGenerator2d::ResetStatics();
        Ball2d::ResetStatics();
        MenuLogic2d::ResetStatics();
        MissionSystem::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        GameOverZone::ResetStatics();
        // Has to follow the GameOverZone reset, which would otherwise be free to overwrite it.
        GameOverZone::GameOverPosition = {0.0f, -1000.0f, 0.0f};
        game_test::RegisterLeastBall(rt().registry());

        // The components are added and the generator's fields filled before EndBuild, so the
        // generator already has its prefab and pool size when it wakes.
        rt().BeginBuild();
        engine::GameObject* cameraObject = Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<engine::CameraController2D>();
        engine::GameObject* managers = Create("Managers");
        menus = managers->AddComponent<MenuLogic2d>();
        logic = managers->AddComponent<GameLogic2d>();
        generator = managers->AddComponent<BallGenerator2d>();
        generator->ballPrefab = rt().registry().FindTemplate(game_test::kLeastBallTemplate);
        // One pooled ball is enough for most tests; those with two balls in play also make the
        // generator go beyond its pool.
        generator->BallPoolSize = 1;
        rt().EndBuild();
        Step();
        // Set after the first frame, so the game starts at normal speed whatever time scale the
        // waking objects left behind.
        engine::Time::SetTimeScale(1.0f);
        logic->GameStart(true);
    }

    // Relies on the generator adding the new ball at the end of its list. The list must not be
    // empty here, as back() on an empty one is undefined.
    Ball2d* Launch(float x = 0.0f) {
        generator->SpawnBallAtPosition({x, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
        return generator->ballInGameList.back().Get();
    }

    engine::CameraController2D* camera = nullptr;
    MenuLogic2d* menus = nullptr;
    GameLogic2d* logic = nullptr;
    BallGenerator2d* generator = nullptr;
};

TEST_F(BallGenerator2dTest, LastBallLostDuringAPauseEndsWhenTheBallsResume) {
    Ball2d* ball = Launch();
    generator->PauseAllBalls();
    // A ball the pause did not hold (it was switched back to dynamic) drains.
    ball->rigidbody2D()->SetIsKinematic(false);
    // The result is the number of balls still in play. Zero would normally end the ball, but
    // during the pause the loss is only remembered: the ball number stays 1 and 4 balls remain
    // even after a frame.
    EXPECT_EQ(generator->OnBallLost(ball), 0);
    Step();
    EXPECT_EQ(logic->GetBallNumber(), 1);
    EXPECT_EQ(generator->GetRemainingBalls(), 4);

    // Resuming settles the remembered loss within the call, with no frame stepped: the ball number
    // goes from 1 to 2 and the remaining balls from 4 to 3.
    generator->ResumeAllBalls();
    EXPECT_EQ(logic->GetBallNumber(), 2);
    EXPECT_EQ(generator->GetRemainingBalls(), 3);

    // The game goes on: the next ball plays and drains as usual.
    EXPECT_EQ(generator->OnBallLost(Launch()), 0);
    EXPECT_EQ(logic->GetBallNumber(), 3);
}

TEST_F(BallGenerator2dTest, ABallServedDuringThePauseCancelsTheRememberedLoss) {
    Ball2d* first = Launch();
    generator->PauseAllBalls();
    first->rigidbody2D()->SetIsKinematic(false);
    generator->OnBallLost(first);

    // Still frozen while the pause lasts.
    Ball2d* second = Launch(1.0f);
    EXPECT_TRUE(second->rigidbody2D()->isKinematic());
    generator->ResumeAllBalls();
    EXPECT_FALSE(second->rigidbody2D()->isKinematic());
    EXPECT_EQ(generator->GetNumActiveBalls(), 1);
    // The second ball is in play when the pause ends, so the remembered loss must not advance the
    // ball number.
    EXPECT_EQ(logic->GetBallNumber(), 1);
}

TEST_F(BallGenerator2dTest, FrozenBallIsNeverLost) {
    Ball2d* ball = Launch();
    generator->PauseAllBalls();
    // The ball is still kinematic, so the loss is refused and the count stays at 1. Nothing is
    // remembered either, so the ball number is unchanged after the resume.
    EXPECT_EQ(generator->OnBallLost(ball), 1);
    EXPECT_EQ(generator->GetMainBall(), ball->gameObject());
    generator->ResumeAllBalls();
    EXPECT_EQ(logic->GetBallNumber(), 1);
}

TEST_F(BallGenerator2dTest, LosingOneOfTwoBallsEndsMultiballOnly) {
    Ball2d* first = Launch(-1.0f);
    Ball2d* second = Launch(1.0f);
    // Set by hand, so the test does not depend on how multiball starts. Losing one of two balls
    // must clear it without ending the turn.
    generator->IsMultiBall = true;

    EXPECT_EQ(generator->OnBallLost(first), 1);
    EXPECT_FALSE(generator->IsMultiBall);
    EXPECT_EQ(logic->GetBallNumber(), 1);
    // Asserted rather than expected, because the next line indexes the first target. The lost ball
    // must have left the camera's targets.
    ASSERT_EQ(camera->cameraTargets().size(), 1u);
    EXPECT_EQ(camera->cameraTargets()[0].target.Get(), second->transform());
}

TEST_F(BallGenerator2dTest, RainbowTakenAgainRestartsItsSixtySeconds) {
    generator->TransformRainbowBalls();
    StepSeconds(30.0, 0.1);
    generator->TransformRainbowBalls();

    // The first rainbow's end (61.5 s after it began) no longer comes.
    StepSeconds(40.0, 0.1);
    // 70 s after the first rainbow began, past its end at 61.5 s. The second began at 30 s and so
    // ends at 91.5 s; the next check comes at 92 s.
    EXPECT_TRUE(generator->IsRainbowBalls());
    StepSeconds(22.0, 0.1);
    EXPECT_FALSE(generator->IsRainbowBalls());
}

TEST_F(BallGenerator2dTest, LastBallLostEndsTheRainbowForGood) {
    Ball2d* ball = Launch();
    generator->TransformRainbowBalls();
    StepSeconds(2.0, 0.1);
    generator->OnBallLost(ball);
    EXPECT_FALSE(generator->IsRainbowBalls());

    // A later rainbow keeps its full time: the cancelled end does not cut it short.
    StepSeconds(20.0, 0.1);
    generator->TransformRainbowBalls();
    StepSeconds(50.0, 0.1);
    // The first rainbow began at 0 s and would have ended at 61.5 s. The second began at 22 s, so
    // this check at 72 s lies past the cancelled end but before the new one at 83.5 s.
    EXPECT_TRUE(generator->IsRainbowBalls());
}

TEST_F(BallGenerator2dTest, BallAtTheOriginTakesASpawnPointAndKeepsItsVelocity) {
    engine::GameObject* point = Create("SpawnPoint");
    point->transform()->SetPosition({3.0f, 4.0f, 0.0f});
    // With a single spawn point the outcome is certain, however the generator chooses among
    // several.
    generator->spawnPoints.emplace_back(point->transform());

    Ball2d* placed = generator->SpawnBall({-2.0f, 6.0f, 0.0f}, GD::PowerUps::NormalBall);
    EXPECT_EQ(placed->transform()->position(), engine::Vector3(-2.0f, 6.0f, 0.0f));
    EXPECT_EQ(placed->rigidbody2D()->velocity(), engine::Vector2(0.0f, 0.0f));

    // The pooled ball is already in play as the first ball, so this spare is the one the next
    // serve takes. Its velocity is set beforehand to show that serving leaves it alone.
    engine::GameObject* spare = generator->InstantiateBall();
    spare->GetComponent<engine::Rigidbody2D>()->SetVelocity({1.0f, 2.0f});
    // A zero position means that no place was asked for, so the generator uses a spawn point
    // instead.
    Ball2d* atPoint = generator->SpawnBall(GD::VECTOR_ZERO, GD::PowerUps::NormalBall);
    EXPECT_EQ(atPoint->gameObject(), spare);
    EXPECT_EQ(atPoint->transform()->position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(atPoint->rigidbody2D()->velocity(), engine::Vector2(1.0f, 2.0f));
}

}  // namespace
}  // namespace orvane
