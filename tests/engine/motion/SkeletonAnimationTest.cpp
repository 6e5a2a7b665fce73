/*
 * Plays short, made-up skeleton animations on a sprite object and checks the pose, the track times
 * and the order of handler calls after each stretch of frames. The fixture registers one set of
 * animation data, then attaches a renderer and a skeleton component that looks the data up by
 * name. Tests start or queue entries on numbered tracks and advance time with Step; the results
 * show up as the object's position and scale, the renderer's alpha and the entry's track time.
 */
#include <string>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    // The data has to be in the registry before SetSkeletonData asks for it by name. The durations
    // are powers of two, so steps of 0.125 and 0.25 s hit their ends exactly.
    SkeletonAnimationTest() {
        SkeletonLook inflating;
        inflating.startScale = 0.0f;  // grows from nothing to full size
        SkeletonLook idle;
        // The bob is the height of a sine wave that takes one pass of the animation: 0.5 at a
        // quarter, 0 at half, -0.5 at three quarters.
        idle.bob = {0.0f, 0.5f, 0.0f};
        SkeletonLook explosion;
        explosion.endAlpha = 0.0f;
        balloon.name = "Balloon";
        balloon.Add("inflating", 0.5f, inflating).Add("idle", 1.0f, idle).Add("explosion", 0.25f, explosion);
        rt().registry().Add<SkeletonData>("Balloon", balloon);

        GameObject* go = Create("DropperGraphics");
        renderer = go->AddComponent<SpriteRenderer>();
        skeleton = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(skeleton->SetSkeletonData("Balloon"));
    }
    // Records the label with the name of the animation whose entry fired, such as "end:inflating".
    TrackEntry::Handler Note(std::string what) {
        return [this, what](TrackEntry& e) { journal.push_back(what + ":" + std::string(e.animationName())); };
    }

    SkeletonData balloon;
    SpriteRenderer* renderer = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceAfterItsDurationAndHoldsItsLastPose) {
    auto entry = skeleton->SetAnimation(0, "explosion", false);
    ASSERT_NE(entry, nullptr);
    // A handler set after SetAnimation still hears the completion, because that comes from a later
    // step.
    entry->onComplete = Note("complete");
    Step(1, 0.125);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
    Step(1, 0.125);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete:explosion"}));
    Step(4, 0.125);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.0f);  // still faded out
    EXPECT_EQ(skeleton->GetCurrent(0), entry.get());
    // Track time runs on past the 0.25 s duration: 0.25 + 4 * 0.125 = 0.75. The finished entry
    // stays current until something replaces it.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.75f);
}

TEST_F(SkeletonAnimationTest, ALoopingAnimationCompletesEveryPass) {
    int completions = 0;
    skeleton->onComplete = [&](TrackEntry&) { ++completions; };
    skeleton->SetAnimation(0, "idle", true);
    Step(2, 0.25);
    EXPECT_NEAR(skeleton->transform()->localPosition().y, 0.0f, 1e-5f);  // half a wave: back at rest
    Step(1, 0.25);
    EXPECT_NEAR(skeleton->transform()->localPosition().y, -0.5f, 1e-5f);
    Step(9, 0.25);
    // 2 + 1 + 9 = 12 steps of 0.25 s make 3 s, which is three passes of one second.
    EXPECT_EQ(completions, 3);
}

TEST_F(SkeletonAnimationTest, ACompletionHandlerCanChainTheNextAnimation) {
    // As the balloon does: inflate, then idle for good.
    auto inflate = skeleton->SetAnimation(0, "inflating", false);
    inflate->onComplete = [this](TrackEntry&) { skeleton->SetAnimation(0, "idle", true); };
    // These are set after SetAnimation and still catch "start:inflating", so the start is reported
    // on an update and not inside that call.
    skeleton->onStart = Note("start");
    skeleton->onEnd = Note("end");
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(skeleton->transform()->localScale().x, 0.5f);
    Step(1, 0.25);
    // The replacement made inside the handler is current as soon as the step returns.
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "idle");
    Step(1, 0.25);
    // The old entry's end is reported before the new entry's start.
    EXPECT_EQ(journal, (std::vector<std::string>{"start:inflating", "end:inflating", "start:idle"}));
    // The scale ramp no longer plays, so the setup scale is back.
    EXPECT_FLOAT_EQ(skeleton->transform()->localScale().x, 1.0f);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowTheirPredecessorWithTheirDelay) {
    skeleton->SetAnimation(0, "explosion", false);
    // A queued entry's delay counts from the start of the one before it, except that 0 means its
    // end. Idle therefore begins at 0.25 s and inflating at 0.25 + 0.5 = 0.75 s.
    skeleton->AddAnimation(0, "idle", true, 0.0f);                    // at the end of the explosion
    auto last = skeleton->AddAnimation(0, "inflating", false, 0.5f);  // half a second into idle
    Step(1, 0.125);
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "explosion");
    Step(1, 0.25);
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "idle");
    // The step went from 0.125 to 0.375 s, past the change at 0.25. The 0.125 s left over goes to
    // the new entry, so coarse frames lose no time.
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->trackTime(), 0.125f);
    Step(2, 0.25);
    EXPECT_EQ(skeleton->GetCurrent(0), last.get());
    EXPECT_FLOAT_EQ(last->trackTime(), 0.125f);
}

TEST_F(SkeletonAnimationTest, EmptyAnimationsAndClearedTracksReturnToTheSetupPose) {
    skeleton->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // Called after the scale is changed, so that 2 counts as the setup scale.
    skeleton->SetPoseRoot(skeleton->transform());
    skeleton->SetAnimation(0, "inflating", false);
    Step(1, 0.25);
    // Animated scale multiplies the setup scale: half inflated is 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(skeleton->transform()->localScale().x, 1.0f);
    auto empty = skeleton->SetEmptyAnimation(0, 0.0f);
    EXPECT_EQ(empty->animation(), nullptr);
    // With a mix time of 0 the setup pose returns inside the call, with no step between.
    // ClearTracks below restores alpha in the same way.
    EXPECT_FLOAT_EQ(skeleton->transform()->localScale().x, 2.0f);

    skeleton->SetAnimation(1, "explosion", false);
    Step(1, 0.125);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
    skeleton->ClearTracks();
    EXPECT_FLOAT_EQ(renderer->color().a, 1.0f);
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsLogAndADisabledSkeletonHoldsStill) {
    // An unknown name yields a null entry, so callers must check before setting handlers on it.
    EXPECT_EQ(skeleton->SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(LogContains("no animation 'dance'"));

    auto entry = skeleton->SetAnimation(0, "idle", true);
    Step(1, 0.25);
    skeleton->SetEnabled(false);
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.25f);

    // Enabled with a starting animation and nothing playing, it plays that.
    skeleton->ClearTracks();
    skeleton->startingAnimation = "idle";
    skeleton->SetEnabled(true);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
}

TEST_F(SkeletonAnimationTest, UnscaledSkeletonsPlayWhileTheGameIsPaused) {
    skeleton->unscaledTime = true;
    auto entry = skeleton->SetAnimation(0, "idle", true);
    Time::SetTimeScale(0.0f);
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
}

}  // namespace
