/*
 * Checks clip playback: poses, events, time modes, restarts and the properties that curves can
 * drive. The fixture registers a controller named "Bumper" whose clips the tests play through an
 * Animator, and Step moves time on by exact binary fractions so that event times and poses come
 * out exactly. Animation events find their target by method name, through the table a Behaviour
 * returns from Methods. Tests that need other clips build a controller of their own and pass it by
 * pointer.
 */
#include <string>
#include <vector>

#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Counts the animation events it receives.
class Receiver : public Behaviour {
public:
    int hits = 0;
    void OnHit() { ++hits; }
    const MethodTable* Methods() const override {
        // The table is static because callers get a pointer to it, which has to stay valid after
        // the return. The string is the name that clip events use, so it must match the one passed
        // to Event.
        static const MethodTable table = MethodTable::Of<Receiver>({{"OnHit", &Receiver::OnHit}});
        return &table;
    }
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    // Idle is added first, which makes it the state an animator starts in. It moves x from 0 to 1
    // over a one-second loop, so x equals the fraction of the pass played. Hit runs once for 0.5 s
    // with its event half way, and Soft loops with nothing but an event.
    AnimatorTest() {
        AnimationClip idle("Idle", 1.0f, true);
        idle.Curve("", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        AnimationClip hit("Hit", 0.5f);
        hit.Curve("", "localScale.x", AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 2.0f)).Event(0.25f, "OnHit");
        AnimationClip soft("Soft", 1.0f, true);
        soft.Event(0.5f, "OnHit");
        controller.name = "Bumper";
        controller.Add(idle).Add(hit).Add(soft);
        rt().registry().Add<AnimatorController>("Bumper", controller);
    }

    // Builds an object with a Receiver next to its Animator, so that events find a method to call.
    // Pass `receiver` to read the hit count, or leave it null.
    Animator* MakeAnimated(const char* name, Receiver** receiver = nullptr) {
        GameObject* go = Create(name);
        Receiver* r = go->AddComponent<Receiver>();
        if (receiver) *receiver = r;
        Animator* animator = go->AddComponent<Animator>();
        EXPECT_TRUE(animator->SetController("Bumper"));
        return animator;
    }

    AnimatorController controller;
};

TEST_F(AnimatorTest, AnAnimationEventCallsANamedMethodOncePerPass) {
    Receiver* receiver = nullptr;
    Animator* animator = MakeAnimated("Bumper", &receiver);
    animator->Play("Hit", 0, 0.0f);
    Step(1, 0.125);
    EXPECT_EQ(receiver->hits, 0);
    // The clip reaches 0.25 s, exactly the time of the event, and that is enough to fire it.
    Step(1, 0.125);
    EXPECT_EQ(receiver->hits, 1);
    // Another 0.5 s runs past the end of the clip, and the event does not fire again.
    Step(4, 0.125);
    EXPECT_EQ(receiver->hits, 1);
    // A clip that does not loop holds its last pose.
    EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 2.0f);

    // A looping clip calls on every pass.
    animator->Play("Soft");
    // 12 steps of 0.25 s make three passes of the one-second clip, each crossing the event at 0.5
    // s.
    Step(12, 0.25);
    EXPECT_EQ(receiver->hits, 1 + 3);
}

TEST_F(AnimatorTest, EventsWithoutAReceiverLogAndDoNothingElse) {
    AnimatorController lonely;
    lonely.Add(AnimationClip("Blink", 0.5f).Event(0.0f, "Nobody"));
    GameObject* go = Create("Eye");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(&lonely);
    // The event sits at time 0, so the first step has to fire it although playback starts exactly
    // on it.
    Step(1, 0.125);
    EXPECT_TRUE(LogContains("AnimationEvent 'Nobody' on 'Eye' has no receiver"));
}

TEST_F(AnimatorTest, AnUnscaledAnimatorAdvancesAtTimeScaleZero) {
    Animator* paused = MakeAnimated("InGame");
    Animator* menu = MakeAnimated("Menu");
    menu->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    // Both animators play Idle for 0.5 s of real time at time scale 0. The menu reaches x = 0.5
    // while the one on game time stays at its first pose.
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(menu->transform()->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(menu->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(paused->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(paused->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, SpeedScalesAndNormalizedTimeCountsLoops) {
    Animator* animator = MakeAnimated("Fast");
    animator->speed = 2.0f;
    Step(5, 0.25);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // 5 steps of 0.25 s at speed 2 make 2.5 s of a one-second clip. The whole part counts finished
    // loops, and the pose comes from the fraction, hence x = 0.5.
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f);
    EXPECT_FLOAT_EQ(animator->transform()->localPosition().x, 0.5f);
}

TEST_F(AnimatorTest, EnablingRestartsTheDefaultState) {
    Animator* animator = MakeAnimated("Panel");
    animator->Play("Hit");
    Step(1, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));

    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    // Read without a step in between: the restart happens on activation itself, not in the next
    // frame.
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);

    // A disabled animator holds its pose.
    Step(2, 0.25);
    animator->SetEnabled(false);
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(animator->transform()->localPosition().x, 0.5f);
    animator->SetEnabled(true);
    // Switching the component alone off and on restarts the state too, just like the whole object.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ClipsAreListedInOrderWithNamesAndLengths) {
    Animator* animator = MakeAnimated("Panel");
    const std::vector<AnimationClip>& clips = animator->animationClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].name, "Idle");
    EXPECT_EQ(clips[1].name, "Hit");
    EXPECT_FLOAT_EQ(clips[1].length, 0.5f);

    // Playing by the name read from the list, part way in.
    animator->Play(clips[1].name, -1, 0.5f);
    Step(1, 0.0625);
    // The start is normalized: 0.5 of a 0.5 s clip is 0.25 s. One step of 0.0625 s leads to 0.3125
    // s, and 0.3125 / 0.5 = 0.625.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);

    animator->Play("Nope");
    EXPECT_TRUE(LogContains("the state 'Nope' could not be found"));
    // A failed Play leaves the current state running.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    EXPECT_FALSE(animator->SetController("NoSuchController"));
    EXPECT_TRUE(LogContains("NoSuchController"));
}

TEST_F(AnimatorTest, CurvesReachChildrenTheActiveFlagRenderersAndRegisteredProperties) {
    std::vector<std::string> swaps;
    float fill = -1.0f;
    // The setters capture locals by reference, so they must be replaced before the test returns.
    AnimatedProperties::RegisterFloat("Test.fill", [&fill](GameObject&, float v) { fill = v; });
    AnimatedProperties::RegisterReference("Test.sprite",
                                          [&swaps](GameObject&, const std::string& name) { swaps.push_back(name); });

    AnimatorController countdown;
    AnimationClip clip("Countdown", 1.0f);
    clip.Active("Light", {{0.0f, 0.0f}, {0.5f, 1.0f}})
        .Curve("Light", "SpriteRenderer.color.a", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f))
        .Curve("Light/Fill", "Test.fill", AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}, CurveInterpolation::Smooth))
        .Sprites("", {{0.0f, "three"}, {0.5f, "two"}, {0.75f, "one"}}, "Test.sprite")
        .Curve("", "no.such.property", AnimationCurve::Constant(1.0f));
    countdown.Add(clip);

    GameObject* root = Create("Countdown");
    GameObject* light = Create("Light", root->transform());
    auto* lightRenderer = light->AddComponent<SpriteRenderer>();
    Create("Fill", light->transform());
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(&countdown);
    // The unknown property is reported when the controller is set, before any step, and the other
    // curves of the clip still play.
    EXPECT_TRUE(LogContains("unknown property 'no.such.property'"));

    Step(1, 0.25);
    EXPECT_FALSE(light->activeSelf());
    // The colour curve is applied even while the active curve keeps the object switched off.
    EXPECT_FLOAT_EQ(lightRenderer->color().a, 0.25f);
    EXPECT_NEAR(fill, 0.15625f, 1e-6f);  // smooth: 3u^2 - 2u^3 at u = 0.25
    Step(1, 0.25);
    EXPECT_TRUE(light->activeSelf());
    Step(2, 0.25);
    // Four steps give three calls: the setter runs when the key changes, so "one", reached at 0.75
    // s, is not sent again at 1.0 s.
    EXPECT_EQ(swaps, (std::vector<std::string>{"three", "two", "one"}));
    EXPECT_FLOAT_EQ(fill, 1.0f);

    // The table outlives this test; leave nothing pointing at its locals.
    AnimatedProperties::RegisterFloat("Test.fill", [](GameObject&, float) {});
    AnimatedProperties::RegisterReference("Test.sprite", [](GameObject&, const std::string&) {});
}

}  // namespace

namespace {

// Starts a tween from an animation event.
class Starter : public engine::Behaviour {
public:
    void Go() { engine::Tweens::MoveX(transform(), 1.0f, 0.5f); }
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Starter>({{"Go", &Starter::Go}});
        return &table;
    }
};

// Unnamed namespaces in one source file are the same namespace, so AnimatorTest and the using
// directive above hold here too.
TEST_F(AnimatorTest, AnAnimationEventMayStartTheFirstTweenOfTheRun) {
    AnimatorController c;
    c.Add(AnimationClip("Go", 1.0f).Event(0.0f, "Go"));
    GameObject* go = Create("Starter");
    go->AddComponent<Starter>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(&c);
    Step(1, 0.25);
    Step(1, 0.25);
    // The event fires in the first step and the tween lasts 0.5 s. It is still running after two
    // steps of 0.25 s, so the step that started it did not count in full towards it.
    EXPECT_TRUE(engine::Tweens::IsTweening(go->transform()));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

}  // namespace
