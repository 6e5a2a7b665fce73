/*
 * Tests the saver's life from waking to hiding, with a small root, child and two-clip animator in
 * place of a board. Waking publishes root and child through PowerPanelController's statics and
 * hides both; activating the root then starts a timer that plays the end clip and at last
 * deactivates the root. The timing tests step the clock to just before and just after an expected
 * moment and read the animator's state name. The last tests cover the early end through the power
 * panel, and the claws and lights that follow barrier and input.
 */
#include "game/table/SaverBall.h"

#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TapInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/LevelController.h"
#include "game/table/PowerPanelController.h"
#include "game/table/SaverBallClaw.h"
#include "game/table/SaverBallLight.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// A saver root with its "SaverBall" child and an animator of two clips.
class SaverBallTest : public testing_support::EngineTest {
protected:
    SaverBallTest() {
        GD::ResetStatics();
        SaverBall::ResetStatics();
        PowerPanelController::ResetStatics();
        LevelController::ResetStatics();
        TapInput::ResetStatics();
        // SaverIn is added first and so is clip 0, with SaverOut as clip 1. SaverOut's length of
        // one second matches the last second of the timer.
        controller_.Add(engine::AnimationClip("SaverIn", 0.5f)).Add(engine::AnimationClip("SaverOut", 1.0f));
    }

    SaverBall* BuildSaver() {
        root_ = Create("SaverRoot");
        child_ = Create("SaverBall", root_->transform());
        root_->AddComponent<engine::Animator>()->SetController(&controller_);
        // Added last, because the component wakes at once here and publishes the child while
        // waking, so the child must already exist.
        return root_->AddComponent<SaverBall>();
    }

    std::string_view State() const {
        return root_->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name();
    }

    engine::AnimatorController controller_;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* child_ = nullptr;
};

TEST_F(SaverBallTest, WakingPublishesTheSaverAndHidesIt) {
    SaverBall* saver = BuildSaver();
    EXPECT_EQ(SaverBall::Instance.Get(), saver);
    EXPECT_EQ(PowerPanelController::SaverBallRoot.Get(), root_);
    EXPECT_EQ(PowerPanelController::SaverBall.Get(), child_);
    EXPECT_FALSE(root_->activeSelf());
    EXPECT_FALSE(child_->activeSelf());
}

TEST_F(SaverBallTest, DurationGrowsWithTheStoredUpgradeLevel) {
    struct Case {
        int storedLevel;  // 0: nothing stored
        float duration;
    };
    // Level 1 gives 15 seconds and each level above it 10 more, so level 5 gives 15 + 4 * 10 = 55.
    // A missing setting counts as level 1.
    const Case cases[] = {{0, 15.0f}, {1, 15.0f}, {2, 25.0f}, {5, 55.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        if (c.storedLevel > 0) engine::Settings::SetInt("MDurUpg4", c.storedLevel);
        BuildSaver();
        EXPECT_FLOAT_EQ(SaverBall::Duration, c.duration);
    }
}

TEST_F(SaverBallTest, TimerPlaysTheEndClipOneSecondEarlyThenHides) {
    BuildSaver();
    ASSERT_FLOAT_EQ(SaverBall::Duration, 15.0f);
    child_->SetActive(true);  // what clip 0 does in the scene
    root_->SetActive(true);
    // With 15 seconds the end clip is due at 14 and the hide at 15; the steps stop at 13.9, 14.1
    // and 15.1 to bracket both.
    StepSeconds(13.9);
    EXPECT_TRUE(root_->activeSelf());
    EXPECT_EQ(State(), "SaverIn");
    StepSeconds(0.2);
    EXPECT_TRUE(root_->activeSelf());
    EXPECT_EQ(State(), "SaverOut");
    StepSeconds(1.0);
    EXPECT_FALSE(root_->activeSelf());
    EXPECT_FALSE(child_->activeSelf());
}

TEST_F(SaverBallTest, RaisingAfterAHideRestartsTheFullTimeWithTheCurrentDuration) {
    BuildSaver();
    root_->SetActive(true);
    StepSeconds(10.0);
    root_->SetActive(false);  // removed from outside: at once
    SaverBall::Duration = 5.0f;
    root_->SetActive(true);
    EXPECT_EQ(State(), "SaverIn");
    StepSeconds(4.9);
    EXPECT_TRUE(root_->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(SaverBallTest, DurationOfOneSecondOrLessEndsAtOnce) {
    BuildSaver();
    // 0.5 minus the one-second lead is below zero, so the end clip starts without a wait. The
    // saver still shows for about a second, because the end clip's second is not shortened.
    SaverBall::Duration = 0.5f;
    root_->SetActive(true);
    Step(2);
    EXPECT_EQ(State(), "SaverOut");
    StepSeconds(0.9);
    EXPECT_TRUE(root_->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(SaverBallTest, ConversionOnlyForTheSaverPowerUpAndItEndsTheShownSaverFast) {
    BuildSaver();
    PowerPanelController* panel = Create("Panel")->AddComponent<PowerPanelController>();
    ASSERT_EQ(PowerPanelController::Instance.Get(), panel);
    root_->SetActive(true);

    panel->ConvertToSpecialBall(GD::PowerUps::FireBall, false);
    StepSeconds(1.0);
    EXPECT_TRUE(root_->activeSelf());
    EXPECT_EQ(State(), "SaverIn");

    // Only about one of the 15 seconds has passed, so the timer cannot be what ends the saver.
    // This path hides it between 0.4 and 0.6 seconds after the call, against a full second when
    // the time runs out.
    panel->ConvertToSpecialBall(GD::PowerUps::SaverBall, true);
    Step(1);
    EXPECT_EQ(State(), "SaverOut");
    StepSeconds(0.4);
    EXPECT_TRUE(root_->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(SaverBallTest, ClawsFollowTheBarrierAndLightsFollowTheirScreenHalf) {
    BuildSaver();
    TapInput* input = Create("Input")->AddComponent<TapInput>();
    ASSERT_EQ(TapInput::Instance.Get(), input);
    engine::GameObject* claw = Create("Claw");
    auto* clawSprite = claw->AddComponent<engine::SpriteRenderer>();
    claw->AddComponent<SaverBallClaw>();
    engine::GameObject* rightLight = Create("RightLight");
    auto* lightSprite = rightLight->AddComponent<engine::SpriteRenderer>();
    rightLight->AddComponent<SaverBallLight>()->IsRightFlipper = true;

    struct Case {
        bool barrierShown, leftPressed, rightPressed;
    };
    // The second case presses the left half alone and expects a dark right light; the third
    // presses both, so the left flag must not mask the right.
    const Case cases[] = {{true, false, true}, {false, true, false}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.barrierShown << c.leftPressed << c.rightPressed);
        root_->SetActive(true);
        child_->SetActive(c.barrierShown);
        Step(1);
        input->IsLeftScreenPressed = c.leftPressed;
        input->IsRightScreenPressed = c.rightPressed;
        Step(1);
        EXPECT_EQ(clawSprite->enabled(), c.barrierShown);
        EXPECT_EQ(lightSprite->enabled(), c.rightPressed);
    }
}

}  // namespace
}  // namespace orvane
