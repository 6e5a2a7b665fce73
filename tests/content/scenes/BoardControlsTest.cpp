// The board's controls as a player meets them on the real board scene: the
// cannon aims the way the finger drags, the flipper keys only flip, and the
// tilt key and the HUD's TILT button nudge the ball up once the bar is full.
#include <gtest/gtest.h>

#include <functional>

#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/TiltBar.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using namespace orvane;

class BoardControlsTest : public game_test::PlayedBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        // The board starts itself behind its opening iris.
        Seconds(2.0);
        ASSERT_EQ(GameLogic2d::Instance->State, GlobalDeclarations::STATE::Game);
        ASSERT_TRUE(StepUntil([] { return RobotArmAnimation::Instance->IsTouchRegistered(); }, 12.0))
            << "the arm never armed";
        // Shots from this moment keep clear of the board's hand-overs, which
        // hold every ball still for a moment (a held ball takes no tilt).
        Seconds(2.0);
    }

    static int BallsInPlay() { return BallGenerator2d::Instance->GetNumActiveBalls(); }
    static engine::Rigidbody2D* MainBallBody() {
        engine::GameObject* ball = GameLogic2d::Instance->GetMainBall();
        return ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
    }
    // Charges, drags `reports` times by `step` pixels, and fires.
    void LaunchDragging(float step, int reports) {
        const Vector2 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
        input().InjectTouch(kFinger, TouchPhase::Began, at);
        Seconds(0.5);
        Vector2 finger = at;
        for (int i = 0; i < reports; ++i) {
            finger.x += step;
            input().InjectTouch(kFinger, TouchPhase::Moved, finger);
            Frames(1);
        }
        input().InjectTouch(kFinger, TouchPhase::Ended, finger);
        ASSERT_TRUE(StepUntil([] { return BallsInPlay() == 1; }, 1.0)) << "no ball left the cannon";
    }
};

// Dragging to one side aims the shot to that side, whichever way the cannon
// was swinging when the charge began.
TEST_F(BoardControlsTest, TheShotGoesTheWayTheFingerDrags) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0.0f ? "drag right" : "drag left");
        if (side < 0.0f) {
            // The next ball: once the saver is down, put this one into the
            // drain if it is still up (left to itself on this table it can
            // stay up for minutes) and wait for the arm again.
            Seconds(16.0);
            if (engine::Rigidbody2D* first = MainBallBody()) {
                first->transform()->SetPosition({content::board::kDrainCentre.x, content::board::kDrainCentre.y, 0.0f});
                first->SetVelocity({0.0f, -2.0f});
            }
            ASSERT_TRUE(StepUntil([] { return BallsInPlay() == 0; }, 5.0)) << "the ball never drained";
            ASSERT_TRUE(StepUntil([] { return RobotArmAnimation::Instance->IsTouchRegistered(); }, 12.0));
        }
        LaunchDragging(side * 60.0f, 6);
        engine::Rigidbody2D* body = MainBallBody();
        ASSERT_NE(body, nullptr);
        Frames(1);
        EXPECT_GT(body->velocity().x * side, 2.0f) << "velocity " << body->velocity().x << ", " << body->velocity().y;
    }
}

// While a ball waits in the cannon the flipper keys raise their flippers and
// nothing else; Space charges it.
TEST_F(BoardControlsTest, FlipperKeysFlipWhileABallWaitsAndOnlySpaceCharges) {
    RobotArmAnimation* launcher = RobotArmAnimation::Instance.Get();
    Flipper2d* left = BoardStateManager::Instance->FlipperLeft.Get();
    ASSERT_NE(left, nullptr);
    const engine::Transform* moving = left->FlipperTransformRoot.Get();
    const float rest = (moving ? moving : left->transform())->eulerAngles().z;
    for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Z, KeyCode::M}) {
        input().InjectKey(key, true);
        Seconds(1.0);
        EXPECT_FALSE(launcher->IsChargeInitiated()) << static_cast<int>(key);
        input().InjectKey(key, false);
        Seconds(0.3);
        EXPECT_EQ(BallsInPlay(), 0) << static_cast<int>(key);
    }
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled) << "the entrance keeps the flippers locked";
    EXPECT_FLOAT_EQ((moving ? moving : left->transform())->eulerAngles().z, rest);

    input().InjectKey(KeyCode::Space, true);
    Seconds(0.7);
    EXPECT_TRUE(launcher->IsChargeInitiated());
    input().InjectKey(KeyCode::Space, false);
    EXPECT_TRUE(StepUntil([] { return BallsInPlay() == 1; }, 1.0)) << "Space fires the ball";
}

// Once the tilt bar is full, T and the TILT button each give the main ball
// the tilt's push up; right after a tilt the button is dim and does nothing.
TEST_F(BoardControlsTest, TheTiltKeyAndTheTiltButtonNudgeTheBallUp) {
    LaunchDragging(0.0f, 0);
    // Clear of the cannon, whose shot carries the ball for its first moments.
    Seconds(1.0);
    engine::GameObject* buttonObject = engine::GameObject::Find("TiltButton");
    ASSERT_NE(buttonObject, nullptr);
    const engine::Button* button = buttonObject->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    const float push = GlobalDeclarations::TiltForce.y;

    // A press and its release, a frame apart (a button clicks on the release).
    struct Way {
        const char* name;
        std::function<void(bool)> press;
    };
    const Way ways[] = {
        {"T", [this](bool down) { input().InjectKey(KeyCode::T, down); }},
        {"TILT button",
         [this, buttonObject](bool down) {
             input().InjectTouch(kFinger, down ? TouchPhase::Began : TouchPhase::Ended, ScreenCentre(buttonObject));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(StepUntil([] { return TiltBar::Instance->IsTiltReady(); }, 4.0));
        Frames(1);
        EXPECT_TRUE(button->interactable());
        engine::Rigidbody2D* body = MainBallBody();
        ASSERT_NE(body, nullptr);
        // A hand-over between targets and worm holds every ball, and a held
        // ball takes no push: it goes back where it was held.
        const Ball2d* held = body->gameObject()->GetComponent<Ball2d>();
        ASSERT_NE(held, nullptr);
        ASSERT_TRUE(StepUntil([held] { return !held->IsPaused(); }, 3.0));
        // Measured in the open between the top bumpers, where nothing the ball
        // could meet in two frames takes a share of the push.
        body->transform()->SetPosition({0.0f, 5.2f, 0.0f});
        body->SetVelocity({0.0f, 0.0f});
        Frames(1);
        const float before = body->velocity().y;
        way.press(true);
        Frames(1);
        way.press(false);
        Frames(1);
        // Some of the push goes to gravity and to whatever the ball rests on.
        EXPECT_GT(body->velocity().y - before, 0.4f * push / body->mass()) << "from " << before;
        EXPECT_FALSE(TiltBar::Instance->IsTiltReady());
        Frames(2);
        EXPECT_FALSE(button->interactable()) << "dim while the bar fills";
    }
}

}  // namespace
