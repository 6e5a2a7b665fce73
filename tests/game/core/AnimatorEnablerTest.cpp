/*
 * Follows AnimatorEnabler from each enabling of its object through a wait in real time to one play
 * of the first clip. SetUp builds the controller, MakeEnabler assembles a switched-off badge
 * around it, and the tests switch the badge on and step past the delay. The image and animator
 * members point into the badge made last, so they change with each call to MakeEnabler.
 */
#include "game/core/AnimatorEnabler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class AnimatorEnablerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::AnimationClip pop("Pop", 0.5f);
        // The x scale grows by 4 per second, from 0 to 2, so the scale tells how far the clip has
        // run.
        pop.Curve("", "localScale.x", engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 2.0f));
        controller.name = "Badge";
        controller.Add(pop).Add(engine::AnimationClip("Idle", 1.0f, true));
        // Enabling an animator starts its default state; the enabler plays the first clip.
        controller.defaultState = "Idle";
    }
    AnimatorEnabler* MakeEnabler(bool withAnimator) {
        engine::GameObject* object = Create("Badge");
        // Built while switched off, so the controller and the delay are in place before the
        // enabler is first enabled.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        if (withAnimator) {
            animator = object->AddComponent<engine::Animator>();
            animator->SetController(&controller);
            // Needed for the paused round, where a clip on scaled time would not move.
            animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        }
        auto* enabler = object->AddComponent<AnimatorEnabler>();
        enabler->Delay = 1.0f;
        return enabler;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    engine::AnimatorController controller;
    engine::Image* image = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorEnablerTest, ShowsTheImageAndPlaysTheFirstClipOnceAfterTheRealTimeDelay) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale == 0.0f ? "paused" : "running");
        engine::Time::SetTimeScale(timeScale);
        AnimatorEnabler* enabler = MakeEnabler(true);
        engine::GameObject* object = enabler->gameObject();
        object->transform()->SetLocalScale(engine::Vector3(1.0f));
        // Every enabling waits and plays again; the image stays on from the last.
        for (int enabling = 0; enabling < 2; ++enabling) {
            SCOPED_TRACE(enabling);
            object->SetActive(true);
            // Checked before any step: the animator must be stopped at once, or its default state
            // would play during the wait.
            EXPECT_FALSE(animator->enabled());
            EXPECT_EQ(image->enabled(), enabling > 0);
            RunFor(0.9);
            EXPECT_FALSE(animator->enabled());

            RunFor(0.2);  // 0.1 s into the clip
            EXPECT_TRUE(image->enabled());
            EXPECT_TRUE(animator->enabled());
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pop"));
            // 58 and 13 frames make 1.109 s, about 0.11 s into the clip, which puts the scale near
            // 0.44.
            EXPECT_GT(object->transform()->localScale().x, 0.2f);
            EXPECT_LT(object->transform()->localScale().x, 0.7f);

            RunFor(0.5);  // the clip is over: its last pose stays
            EXPECT_FALSE(animator->enabled());
            EXPECT_TRUE(image->enabled());
            // One frame is worth 4 / 64 = 0.0625 of scale, so this tolerance lets the last pose
            // fall up to a frame short of 2.
            EXPECT_NEAR(object->transform()->localScale().x, 2.0f, 0.07f);
            object->SetActive(false);
        }
    }
}

TEST_F(AnimatorEnablerTest, WithoutAnAnimatorTheImageJustStaysOff) {
    AnimatorEnabler* enabler = MakeEnabler(false);
    enabler->gameObject()->SetActive(true);
    // Twice the delay, so an image that was merely late would have shown by now.
    RunFor(2.0);
    EXPECT_FALSE(image->enabled());
}

}  // namespace
}  // namespace orvane
