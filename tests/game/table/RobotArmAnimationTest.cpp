// The robot-arm launcher on its HUD content: charging, refusing a weak
// release, firing with the charge's impulse, aiming, the order of its
// instruction texts and the fingers it listens to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/RobotArmAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using orvane::BallGenerator2d;
using orvane::GlobalDeclarations;
using orvane::GlobalStrings;
using orvane::RobotArmAnimation;

// One physics step per frame, so a hold of n frames fills the gauge by n/40.
constexpr double kFrame = 0.02;
const Vector2 kFingerA{270.0f, 600.0f};
const Vector2 kFingerB{120.0f, 300.0f};

class RobotArmAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        RobotArmAnimation::ResetStatics();
        BallGenerator2d::ResetStatics();
        orvane::GameLogic2d::ResetStatics();
        orvane::Ball2d::ResetStatics();
        content::RegisterBallTemplates(rt().registry());
        content::RegisterHud(rt().registry());

        engine::GameObject* camera = Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(13.7f);

        // The generator wakes when it is switched on, with its ball template set.
        engine::GameObject* generator = Create("BallGenerator");
        generator->SetActive(false);
        generator->AddComponent<BallGenerator2d>()->ballPrefab = engine::Resources::Load("Table/Ball");
        generator->SetActive(true);

        engine::Instantiate(*rt().registry().FindTemplate("UI/Launcher"));
        launcher_ = RobotArmAnimation::Instance.Get();
        // Launched balls stay in play however low they fall.
        orvane::GameOverZone::GameOverPosition = {0.0f, -1000.0f, 0.0f};
        ASSERT_NE(launcher_, nullptr);
    }

    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    void Frames(int n) { Step(n, kFrame); }
    void Seconds(double s) { StepSeconds(s, kFrame); }

    // The arm in, armed and swinging.
    void Arm() {
        launcher_->StartRobotPlunger();
        Seconds(1.6);
        ASSERT_TRUE(launcher_->IsTouchRegistered());
    }
    void Touch(int finger, TouchPhase phase, Vector2 at) {
        input().InjectTouch(finger, phase, at);
        Frames(1);
    }
    // Holds a finger for `frames` frames after the one it lands in.
    void Hold(int finger, int frames) {
        Touch(finger, TouchPhase::Began, kFingerA);
        Frames(frames);
    }
    float Fill() const { return launcher_->PowerGauge->fillAmount(); }
    float CannonAngle() const {
        float z = launcher_->CannonRoot->transform()->eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    std::string Shown() const { return launcher_->LaunchText->text(); }
    float MuzzleX() const { return RobotArmAnimation::WorldPositionOf(launcher_->BallHolder->gameObject()).x; }
    int BallsInPlay() const { return BallGenerator2d::Instance->GetNumActiveBalls(); }
    orvane::Ball2d* LaunchedBall() const {
        for (const auto& ball : BallGenerator2d::Instance->ballInGameList)
            if (ball) return ball.Get();
        return nullptr;
    }

    RobotArmAnimation* launcher_ = nullptr;
};

struct ReleaseCase {
    const char* name;
    int holdFrames;
    bool launches;
};

class RobotArmReleaseTest : public RobotArmAnimationTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A release at or below the minimum charge is refused and the swing goes on;
// above it the ball leaves the cannon with the impulse of the charge.
TEST_P(RobotArmReleaseTest, FiresOnlyAboveTheMinimumCharge) {
    const ReleaseCase& c = GetParam();
    Arm();
    Hold(0, c.holdFrames);
    const float fill = Fill();
    ASSERT_EQ(fill > launcher_->minFill, c.launches) << "fill at release " << fill;
    const float angle = CannonAngle();
    const engine::Vector3 muzzle = RobotArmAnimation::WorldPositionOf(launcher_->BallHolder->gameObject());

    Touch(0, TouchPhase::Ended, kFingerA);
    // The squash of the ball in the cannon takes 0.1 s.
    for (int i = 0; i < 10 && BallsInPlay() == 0; ++i) Frames(1);

    if (!c.launches) {
        EXPECT_EQ(BallsInPlay(), 0);
        EXPECT_FALSE(launcher_->IsChargeInitiated());
        EXPECT_TRUE(launcher_->IsTouchRegistered());
        Seconds(0.3);
        EXPECT_EQ(Shown(), GlobalStrings::NotEnoughCharge);
        EXPECT_FLOAT_EQ(Fill(), 0.0f);
        const float before = CannonAngle();
        Seconds(0.2);
        EXPECT_NE(CannonAngle(), before) << "the swing resumes";
        Seconds(1.0);
        EXPECT_EQ(Shown(), GlobalStrings::TouchToCharge);
        return;
    }

    ASSERT_EQ(BallsInPlay(), 1);
    EXPECT_FALSE(launcher_->IsTouchRegistered());
    orvane::Ball2d* ball = LaunchedBall();
    ASSERT_NE(ball, nullptr);
    engine::Rigidbody2D* body = ball->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    Frames(1);  // one physics step: the impulse, and a step of gravity on y only
    const Vector2 momentum = body->velocity() * body->mass();
    const float gravityStep = -engine::Physics2D::gravity().y * body->gravityScale() * static_cast<float>(kFrame) * body->mass();
    // Upwards the charge alone, sideways the aim times the charge.
    EXPECT_NEAR(momentum.y + gravityStep, fill * GlobalDeclarations::MaxBallLauncherForce, 0.5f);
    const float sideways = -std::sin(angle * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(momentum.x, sideways * fill * GlobalDeclarations::MaxBallLauncherForce, 0.5f);
    EXPECT_LT(glm::distance(Vector2(ball->transform()->position()), Vector2(muzzle)), 1.5f);

    // The arm leaves and hides about 1.15 s after the shot.
    Seconds(1.3);
    EXPECT_FALSE(launcher_->ArmRoot->gameObject()->activeSelf());
    EXPECT_FALSE(launcher_->InstructionsRoot->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Charges, RobotArmReleaseTest,
                         ::testing::Values(ReleaseCase{"Tap", 4, false}, ReleaseCase{"JustBelow", 14, false},
                                           ReleaseCase{"JustAbove", 15, true}, ReleaseCase{"Full", 45, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobotArmAnimationTest, PlaceholdersShowTheRemainingBallsAndTheLastFliesIn) {
    launcher_->StartRobotPlunger();
    // The generator holds four balls for a game.
    EXPECT_EQ(launcher_->LastActivePlaceholder(), launcher_->Ball4.Get());
    for (engine::Image* ball : {launcher_->Ball1.Get(), launcher_->Ball2.Get(), launcher_->Ball3.Get()})
        EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(launcher_->BallHolder->rectTransform()->sizeDelta().y, 0.0f);
    Seconds(2.1);
    EXPECT_FALSE(launcher_->Ball4->gameObject()->activeSelf());
    EXPECT_GT(launcher_->BallHolder->rectTransform()->sizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(launcher_->LaserPointer->fillAmount(), 1.0f);
}

struct AimCase {
    const char* name;
    float dxQuarters;  // the drag, in quarters of the screen width
    float expectedTurn;  // degrees towards the drag (negative: away), before the clamp
};

class RobotArmAimTest : public RobotArmAnimationTest, public ::testing::WithParamInterface<AimCase> {};

// Once the charge passes the minimum, each report of the charging finger turns
// the cannon by a share of 25 degrees (5 % to 40 %) towards the drag, up to
// 25: the muzzle moves the way the finger does.
TEST_P(RobotArmAimTest, DragsTurnTheCannonTowardsTheDragWithinTheLimits) {
    const AimCase& c = GetParam();
    Arm();
    Hold(0, 20);
    const float start = CannonAngle();
    Frames(2);
    ASSERT_FLOAT_EQ(CannonAngle(), start) << "a held finger stops the swing";
    const float muzzleBefore = MuzzleX();

    const float dx = c.dxQuarters * static_cast<float>(launcher_->FullMovement());
    Touch(0, TouchPhase::Moved, kFingerA + Vector2(dx, 0.0f));
    // Our cannon points up: an anticlockwise turn swings its muzzle left.
    ASSERT_EQ(launcher_->TurnSignTowardsRight(), -1.0f);
    const float towardsDrag = dx > 0.0f ? -1.0f : 1.0f;
    const float expected = std::clamp(start + towardsDrag * c.expectedTurn, -25.0f, 25.0f);
    EXPECT_NEAR(CannonAngle(), expected, 0.05f);
    if (c.expectedTurn > 0.0f && std::fabs(expected) < 25.0f) {
        EXPECT_GT((MuzzleX() - muzzleBefore) * dx, 0.0f) << "the muzzle follows the finger";
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, RobotArmAimTest,
                         ::testing::Values(AimCase{"Tiny", 0.008f, 0.0f}, AimCase{"Small", 0.02f, 1.25f},
                                           AimCase{"Fifth", -0.2f, 5.0f}, AimCase{"Large", 0.9f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobotArmAnimationTest, DragsStopAtTheAimLimit) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0.0f ? "right" : "left");
        Arm();
        Hold(0, 20);
        for (int i = 0; i < 6; ++i)
            Touch(0, TouchPhase::Moved,
                  kFingerA + Vector2(side * static_cast<float>(launcher_->FullMovement()) * (i + 1), 0.0f));
        // Right is clockwise for a cannon pointing up.
        EXPECT_FLOAT_EQ(CannonAngle(), -25.0f * side);
        // Released below nothing: a full gauge fires, the next entrance starts clean.
        Touch(0, TouchPhase::Ended, kFingerA);
        Seconds(1.5);
    }
}

// On a desktop the flipper keys hold fingers of their own; they only flip,
// while the launcher keys and the mouse charge.
TEST_F(RobotArmAnimationTest, FlipperKeysNeverChargeTheLauncher) {
    struct Case {
        engine::KeyCode key;
        bool charges;
    };
    const Case cases[] = {{engine::KeyCode::LeftArrow, false}, {engine::KeyCode::Z, false},
                          {engine::KeyCode::RightShift, false}, {engine::KeyCode::M, false},
                          {engine::KeyCode::Space, true},      {engine::KeyCode::DownArrow, true}};
    Arm();
    for (const Case& c : cases) {
        input().InjectKey(c.key, true);
        Frames(10);
        EXPECT_EQ(launcher_->IsChargeInitiated(), c.charges) << static_cast<int>(c.key);
        // Let go straight away: a short charge is refused and the arm stays armed.
        input().InjectKey(c.key, false);
        Frames(3);
        EXPECT_EQ(BallsInPlay(), 0);
        ASSERT_TRUE(launcher_->IsTouchRegistered());
    }
}

struct TextCase {
    const char* name;
    int retouchHold;   // frames of a new charge right after the refusal; 0 for none
    bool fireAfter;    // release the new charge above the minimum
    const char* shownAfterASecond;
};

class RobotArmTextTest : public RobotArmAnimationTest, public ::testing::WithParamInterface<TextCase> {};

// After a refusal "touch and hold to charge" is due a second later; a charge
// begun meanwhile asks for newer texts, which that late one must not replace.
TEST_P(RobotArmTextTest, ALateInstructionNeverReplacesANewerOne) {
    const TextCase& c = GetParam();
    Arm();
    Hold(0, 6);
    Touch(0, TouchPhase::Ended, kFingerA);
    ASSERT_EQ(launcher_->CurrentTextSet(), GlobalStrings::TouchToCharge);
    if (c.retouchHold > 0) {
        Hold(0, c.retouchHold);
        if (c.fireAfter) Touch(0, TouchPhase::Ended, kFingerA);
    }
    // Well past the second after the refusal.
    StepSeconds(1.4 - kFrame * (c.retouchHold + 8), kFrame);
    EXPECT_EQ(Shown(), c.shownAfterASecond);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RobotArmTextTest,
                         ::testing::Values(TextCase{"LeftAlone", 0, false, "touch and hold to charge"},
                                           TextCase{"ChargedAgain", 30, false, "release to launch"},
                                           TextCase{"FiredMeanwhile", 25, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobotArmAnimationTest, TwoFingersInOneFrameStartOneChargeForTheFirst) {
    Arm();
    input().InjectTouch(0, TouchPhase::Began, kFingerA);
    input().InjectTouch(1, TouchPhase::Began, kFingerB);
    Frames(25);
    EXPECT_TRUE(launcher_->IsChargeInitiated());
    EXPECT_EQ(launcher_->ActivatedFingerId(), 0);

    // The second finger's lift is not the charge's.
    Touch(1, TouchPhase::Ended, kFingerB);
    Frames(10);
    EXPECT_EQ(BallsInPlay(), 0);
    EXPECT_TRUE(launcher_->IsChargeInitiated());

    Touch(0, TouchPhase::Ended, kFingerA);
    Frames(10);
    EXPECT_EQ(BallsInPlay(), 1);
}

TEST_F(RobotArmAnimationTest, FingersDuringTheEntranceOrAChargeAreIgnored) {
    launcher_->StartRobotPlunger();
    Seconds(0.5);
    // Down before the arm is armed: never seen, even once it is.
    Touch(0, TouchPhase::Began, kFingerA);
    Seconds(1.5);
    EXPECT_TRUE(launcher_->IsTouchRegistered());
    EXPECT_FALSE(launcher_->IsChargeInitiated());
    Touch(0, TouchPhase::Ended, kFingerA);

    // A second finger landing during a charge neither restarts it nor fires.
    Hold(2, 10);
    const float fill = Fill();
    Touch(3, TouchPhase::Began, kFingerB);
    Frames(5);
    EXPECT_GT(Fill(), fill);
    EXPECT_EQ(launcher_->ActivatedFingerId(), 2);
    Touch(3, TouchPhase::Ended, kFingerB);
    EXPECT_EQ(BallsInPlay(), 0);
}

TEST_F(RobotArmAnimationTest, ATouchAgainAfterARefusalChargesFromEmpty) {
    Arm();
    Hold(0, 12);
    Touch(0, TouchPhase::Ended, kFingerA);
    Touch(0, TouchPhase::Began, kFingerA);
    EXPECT_TRUE(launcher_->IsChargeInitiated());
    Frames(4);
    EXPECT_LT(Fill(), 0.05f) << "the refused charge is gone";
    Frames(40);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

}  // namespace
