/*
 * Checks single tweens from creation to their end: values at given times, loops, delays, update
 * phases, callbacks, and control through handles, ids and targets. A tween is made by Tweens,
 * adjusted by chained setters and then advanced frame by frame, and the expected numbers follow
 * from linear easing at quarter-second frames in nearly every case. Many tweens write to local
 * variables through captured references, so a test that leaves such a variable's scope early must
 * kill its tween first. The last fixture repeats the check for completion at ordinary frame rates,
 * where float sums are not exact.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class TweenTest : public testing_support::EngineTest {
protected:
    // Times played should be multiples of this, as Play rounds to whole frames.
    static constexpr double kFrame = 0.25;
    // Plays `seconds` in frames of a quarter second (exact in binary).
    void Play(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    // A linear float tween of `value` bound to `owner`.
    static Tween FloatTween(Object* owner, float& value, float end, float duration) {
        // Getter and setter both hold a reference to the variable, which must outlive every frame
        // in which the tween can still run. A null owner leaves the tween bound to no object, so
        // only its handle, its id or its own end stops it.
        return Tweens::To(
                   owner, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, TheDefaultEaseIsAppliedToEveryTween) {
    GameObject* go = Create();
    // No ease is set, so the default applies: 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
    Tweens::MoveX(go->transform(), 10.0f, 1.0f);
    Play(0.5);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 7.5f);  // out-quadratic at half time
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementAtExactTimes) {
    // `at` is the time played before looking, and `expected` is the value at that moment.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
    };
    // 0 -> 10 over 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5, 5.0f},      {LoopType::Restart, 3, 1.25, 2.5f},
        {LoopType::Restart, 3, 2.75, 7.5f},     {LoopType::Restart, 3, 3.5, 10.0f},
        {LoopType::Yoyo, 3, 0.5, 5.0f},         {LoopType::Yoyo, 3, 1.25, 7.5f},
        {LoopType::Yoyo, 3, 2.25, 2.5f},        {LoopType::Yoyo, 3, 3.5, 10.0f},
        {LoopType::Yoyo, 2, 2.5, 0.0f},         {LoopType::Incremental, 3, 0.5, 5.0f},
        {LoopType::Incremental, 3, 1.5, 15.0f}, {LoopType::Incremental, 3, 2.75, 27.5f},
        {LoopType::Incremental, 3, 3.5, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "loop type " << static_cast<int>(c.type) << ", " << c.loops << " loops, at " << c.at);
        float value = 0.0f;
        int steps = 0;
        int completes = 0;
        Tween t = FloatTween(nullptr, value, 10.0f, 1.0f)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        Play(c.at);
        EXPECT_FLOAT_EQ(value, c.expected);
        // One loop lasts one second, so the number of loops is also the total length in seconds.
        const bool ended = c.at >= c.loops;
        // Cutting the time to an integer gives the finished passes: at 2.75 s there are two. After
        // the end the count stays at the number of loops.
        EXPECT_EQ(steps, ended ? c.loops : static_cast<int>(c.at));
        EXPECT_EQ(completes, ended ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !ended);
        // The tween refers to variables of this iteration. One that is still running would write
        // to them during the next case, after they are gone.
        t.Kill();
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    float value = 0.0f;
    // A loop count of -1 never runs out.
    Tween t = FloatTween(nullptr, value, 4.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Play(10.5);
    // Ten passes are done and the eleventh runs forward again, so half way through it the value is
    // 2.
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 10);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayRelativeAndFromChangeWhereTheValueGoes) {
    float delayed = 0.0f, relative = 2.0f, from = 10.0f;
    bool started = false;
    // The start callback waits for the delay to pass; it does not mark the creation of the tween.
    FloatTween(nullptr, delayed, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
    // Relative makes the end an offset: 2 + 3 = 5.
    FloatTween(nullptr, relative, 3.0f, 1.0f).SetRelative();
    // From swaps the ends: the value jumps to 0 and travels back to the 10 it had.
    FloatTween(nullptr, from, 0.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(from, 0.0f);  // a "from" tween shows its from value at once

    Play(0.25);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(delayed, 0.0f);
    Play(0.75);
    EXPECT_TRUE(started);
    // One second has passed, half of it as delay, so only 0.5 s of movement counts.
    EXPECT_FLOAT_EQ(delayed, 5.0f);
    EXPECT_FLOAT_EQ(relative, 5.0f);
    EXPECT_FLOAT_EQ(from, 10.0f);
}

TEST_F(TweenTest, ZeroLengthTweensApplyAtOnceAndCallBackOnTheirFirstUpdate) {
    GameObject* go = Create();
    go->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    bool completed = false;
    Tween move = Tweens::Move(go->transform(), {1.0f, 2.0f, 3.0f}, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(go->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    // The value is written at creation but completion waits for an update, which gives the caller
    // time to attach handlers.
    EXPECT_FALSE(completed);

    // Settings given after creation still count.
    Tween scale = Tweens::ScaleX(go->transform(), 2.0f, 0.0f).SetRelative();
    // Relative to the scale of 1 from before the tween: 1 + 2 = 3. Adding to the 2 already written
    // at creation would give 4.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
    Tween later = Tweens::MoveZ(go->transform(), 9.0f, 0.0f).SetDelay(0.25f);
    // Once a delay is set the value must not show early, so z still has the 3 that the move gave
    // it.
    EXPECT_FLOAT_EQ(go->transform()->position().z, 3.0f);

    // Physics-step ones too, even while game time stands still.
    Time::SetTimeScale(0.0f);
    Tweens::Rotate(go->transform(), {0.0f, 0.0f, 45.0f}, 0.0f).SetUpdate(UpdateKind::Fixed);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45.0f, 1e-4f);
    // Game time has to flow again, or the tweens above would get no update in which to finish.
    Time::SetTimeScale(1.0f);

    // One frame covers the 0.25 s delay of the last z tween as well, so it writes 9 and ends here.
    Play(0.25);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FLOAT_EQ(go->transform()->position().z, 9.0f);
    EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroWhileGameTimeOnesStandStill) {
    float game = 0.0f, real = 0.0f, lateReal = 0.0f, physics = 0.0f;
    FloatTween(nullptr, game, 1.0f, 1.0f);
    // The flag alone picks real time in the normal update; the overload below also picks the
    // phase.
    FloatTween(nullptr, real, 1.0f, 1.0f).SetUpdate(true);
    FloatTween(nullptr, lateReal, 1.0f, 1.0f).SetUpdate(UpdateKind::Late, true);
    FloatTween(nullptr, physics, 1.0f, 1.0f).SetUpdate(UpdateKind::Fixed);
    Time::SetTimeScale(0.0f);
    Play(0.5);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(physics, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FLOAT_EQ(lateReal, 0.5f);

    // Back at full speed the physics-step tween moves by whole fixed steps.
    Time::SetTimeScale(1.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(game, 0.25f);
    // 0.25 s holds twelve whole steps of 0.02 s, and the remaining 0.01 s waits for later frames.
    // The tolerance covers the float sum of those steps.
    EXPECT_NEAR(physics, 0.24f, 1e-5f);  // twelve steps of 0.02 s
}

TEST_F(TweenTest, FrameTweensRunGameTimeFirstThenRealTimeThenLate) {
    std::vector<std::string> order;
    float a = 0, b = 0, c = 0;
    // Created in the reverse of the expected order, so the result cannot come from creation order.
    FloatTween(nullptr, a, 1.0f, 1.0f).SetUpdate(UpdateKind::Late).OnUpdate([&] { order.push_back("late"); });
    FloatTween(nullptr, b, 1.0f, 1.0f).SetUpdate(true).OnUpdate([&] { order.push_back("real"); });
    FloatTween(nullptr, c, 1.0f, 1.0f).OnUpdate([&] { order.push_back("game"); });
    Play(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"game", "real", "late"}));
}

TEST_F(TweenTest, CallbacksComeInTheirOrder) {
    std::vector<std::string> journal;
    float value = 0.0f;
    FloatTween(nullptr, value, 1.0f, 0.5f)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    Play(1.0);
    // Four frames of 0.25 s cover two loops of 0.5 s. Start precedes the first update, each pass
    // ends with an update and then its step, and the last frame adds complete and, as the tween is
    // dropped, kill.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "update", "step", "update", "update", "step",
                                                 "complete", "kill"}));
}

TEST_F(TweenTest, KillingByTargetLeavesValuesWhereTheyStood) {
    GameObject* a = Create("A");
    GameObject* b = Create("B");
    int aCompleted = 0, aKilled = 0, bCompleted = 0;
    Tweens::MoveX(a->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++aCompleted; }).OnKill([&] {
        ++aKilled;
    });
    Tweens::ScaleY(a->transform(), 3.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { ++aKilled; });
    Tweens::MoveX(b->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++bCompleted; });
    Play(0.5);

    // Both tweens on this transform are counted and killed, while the one on the other object
    // plays on.
    EXPECT_EQ(Tweens::KillTarget(a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    Play(1.0);
    // Killed at half time, x stays at 5 and y scale at 1 + 2 / 2 = 2, although another second is
    // played.
    EXPECT_FLOAT_EQ(a->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().y, 2.0f);
    // A plain kill reports only the kill, not a completion.
    EXPECT_EQ(aCompleted, 0);
    EXPECT_EQ(aKilled, 2);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10.0f);
    EXPECT_EQ(bCompleted, 1);

    // Asked to complete, a kill jumps to the end first.
    Tweens::MoveX(a->transform(), 20.0f, 1.0f).OnComplete([&] { ++aCompleted; });
    Play(0.25);
    // The second argument asks for completion, so the end value is written and the completion
    // callback runs before the tween goes.
    EXPECT_EQ(Tweens::KillTarget(a->transform(), true), 1);
    EXPECT_FLOAT_EQ(a->transform()->position().x, 20.0f);
    EXPECT_EQ(aCompleted, 1);
}

TEST_F(TweenTest, IdsPauseResumeAndKillTheirTweens) {
    GameObject* walker = Create("Walker");
    // Building the id from the object's instance id keeps it apart from the same action on other
    // objects.
    const std::string id = walker->InstanceIdText() + "move";
    Tweens::MoveY(walker->transform(), 4.0f, 1.0f).SetEase(Ease::Linear).SetId(id);
    float other = 0.0f;
    FloatTween(nullptr, other, 1.0f, 1.0f).SetId("other");
    Play(0.25);

    EXPECT_EQ(Tweens::PauseId(id), 1);
    // A paused tween still exists under its id; passing true asks whether one is playing.
    EXPECT_TRUE(Tweens::IsTweeningId(id));
    EXPECT_FALSE(Tweens::IsTweeningId(id, true));
    Play(0.5);
    EXPECT_FLOAT_EQ(walker->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(other, 0.75f);

    EXPECT_EQ(Tweens::PlayId(id), 1);
    Play(0.25);
    EXPECT_FLOAT_EQ(walker->transform()->position().y, 2.0f);
    EXPECT_EQ(Tweens::KillId(id), 1);
    // Nothing is left under the id, so a second kill finds 0 and is no error.
    EXPECT_EQ(Tweens::KillId(id), 0);
    Play(0.25);
    EXPECT_FLOAT_EQ(walker->transform()->position().y, 2.0f);
}

TEST_F(TweenTest, PauseAndPlayByTargetAndHandle) {
    GameObject* go = Create();
    // Speed is 4 units per second, so x counts the played quarter seconds: the pauses add nothing,
    // and three active quarters bring it to 3.
    Tween t = Tweens::MoveX(go->transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.25);
    EXPECT_EQ(Tweens::PauseTarget(go->transform()), 1);
    Play(0.5);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Tweens::PlayTarget(go->transform()), 1);
    Play(0.25);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2.0f);
    t.Pause();
    Play(0.25);
    t.Play();
    Play(0.25);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 3.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsKilledWithoutTouchingIt) {
    GameObject* go = Create();
    float value = 0.0f;
    int writes = 0, callbacks = 0;
    // The owner here is the game object itself, while the setter writes to a plain variable; only
    // the binding to the owner can stop this tween.
    Tween t = Tweens::To(
                  go, [&] { return value; },
                  [&](float v) {
                      ++writes;
                      value = v;
                  },
                  1.0f, 1.0f)
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    Tween move = Tweens::MoveX(go->transform(), 5.0f, 1.0f);
    Play(0.25);
    EXPECT_EQ(writes, 1);

    rt().Destroy(go);
    Play(0.25);
    // The tween is dropped before its setter is called again, and neither callback runs, not even
    // OnKill. Cleanup that must happen when an object dies cannot rely on these callbacks.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, HandlesOfEndedTweensAreInertEvenWhenTheirSlotIsReused) {
    float first = 0.0f, second = 0.0f;
    // Ends after a single frame, which frees its place before the next tween is made.
    Tween old = FloatTween(nullptr, first, 1.0f, 0.25f);
    Play(0.25);
    ASSERT_FALSE(old.IsActive());

    Tween fresh = FloatTween(nullptr, second, 1.0f, 1.0f);
    // These calls go through a handle whose tween has ended. If they reached the new tween, it
    // would stop, take the wrong ease or get three loops.
    old.Kill();
    old.Pause();
    old.SetEase(Ease::InBack).SetLoops(3);
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    Play(0.5);
    EXPECT_FLOAT_EQ(second, 0.5f);
    EXPECT_EQ(fresh.Loops(), 1);
}

TEST_F(TweenTest, GotoCompleteAndRestart) {
    float value = 0.0f;
    int completes = 0;
    // Without auto-kill the tween survives its completion, which Complete followed by Restart
    // depends on.
    Tween t = FloatTween(nullptr, value, 8.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    // Works before any frame has been played, and writes the value at once.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Play(0.5);
    EXPECT_FLOAT_EQ(value, 4.0f);  // Goto pauses
    // Passing true keeps it playing after the jump: 0.25 + 0.25 = 0.5 s, which is again 4.
    t.Goto(0.25f, true);
    Play(0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);

    t.Complete();
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // auto-kill is off

    // Restart writes the start value straight away and plays on, and the completion callback fires
    // a second time for the new run.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Play(1.0);
    EXPECT_EQ(completes, 2);
    // It would otherwise stay active, as completion does not remove it.
    t.Kill();
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrStartAnother) {
    float value = 0.0f;
    int kills = 0;
    // Declared apart from its assignment because the callback refers to the handle; by the time a
    // frame runs the callback, the handle is filled in.
    Tween t;
    t = FloatTween(nullptr, value, 1.0f, 1.0f).OnUpdate([&] { t.Kill(); }).OnKill([&] { ++kills; });
    float chained = 0.0f;
    // The inner tween is created while the engine is still updating tweens, so that update must
    // cope with a tween added on the way.
    FloatTween(nullptr, value, 1.0f, 0.25f).OnComplete([&] { FloatTween(nullptr, chained, 2.0f, 0.25f); });
    Play(0.25);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    // Twice the chained tween's length, so it is done whether or not it already moves in the frame
    // that created it.
    Play(0.5);
    EXPECT_FLOAT_EQ(chained, 2.0f);
}

TEST_F(TweenTest, GenericTweensCoverIntsVectorsAndColours) {
    int score = 0;
    Vector2 size{0.0f, 0.0f};
    Vector3 point{0.0f, 0.0f, 0.0f};
    Color tint = Color::Clear();
    // These overloads take no owner, so nothing but the tween's end or a kill stops them. The
    // integer form has to hand whole numbers to its setter: 8 * 0.25 = 2.
    Tweens::To([&] { return score; }, [&](int v) { score = v; }, 8, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return size; }, [&](Vector2 v) { size = v; }, Vector2(2.0f, 4.0f), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3(4.0f, 0.0f, -4.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::White(), 1.0f).SetEase(Ease::Linear);
    Play(0.25);
    EXPECT_EQ(score, 2);
    Play(0.25);
    EXPECT_EQ(score, 4);
    EXPECT_EQ(size, Vector2(1.0f, 2.0f));
    EXPECT_EQ(point, Vector3(2.0f, 0.0f, -2.0f));
    // Alpha is blended like the other channels, from 0 in the clear colour to 1 in white.
    EXPECT_EQ(tint, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, RotationsTakeTheShortWayTheLiteralWayOrAddAngles) {
    struct Case {
        float startZ;
        float endZ;
        RotateMode mode;
        float halfZ;  // in 0..360
    };
    // Fast goes the shorter way round: 170 to -170 is +20 degrees, so half is 180, and 350 to 10
    // passes through 360, read as 0. FastBeyond360 takes the number literally, 540 / 2 = 270. Add
    // treats it as an offset, 30 + 90 / 2 = 75.
    const Case cases[] = {
        {170.0f, -170.0f, RotateMode::Fast, 180.0f},  // through 180, not through 0
        {350.0f, 10.0f, RotateMode::Fast, 0.0f},
        {0.0f, 540.0f, RotateMode::FastBeyond360, 270.0f},
        {30.0f, 90.0f, RotateMode::Add, 75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startZ << " -> " << c.endZ);
        GameObject* go = Create();
        go->transform()->SetEulerAngles({0.0f, 0.0f, c.startZ});
        Tweens::Rotate(go->transform(), {0.0f, 0.0f, c.endZ}, 1.0f, c.mode).SetEase(Ease::Linear);
        Play(0.5);
        const float z = go->transform()->eulerAngles().z;
        // Compares angles across the wrap: adding 540 keeps the sum positive and moves a zero
        // difference to 180, far from the jump at 360. For z = 359.9999 and an expected 0 this
        // gives 179.9999, which still passes.
        EXPECT_NEAR(std::fmod(z - c.halfZ + 540.0f, 360.0f), 180.0f, 1e-3f);
    }
}

TEST_F(TweenTest, RendererCameraAndAudioShortcutsReachHalfWayAtHalfTime) {
    GameObject* go = Create();
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* camera = go->AddComponent<Camera>();
    auto* source = go->AddComponent<AudioSource>();
    // The tween below gets only the raw pointer, so this shared pointer must stay in scope while
    // frames are played.
    std::shared_ptr<Material> material = Material::Create("Glow");
    material->SetColor(Color::Black());
    camera->SetOrthographicSize(10.0f);
    source->SetVolume(1.0f);

    Tweens::ColorTo(sprite, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(material.get(), Color::White(), 1.0f).SetEase(Ease::Linear);
    Tweens::OrthoSize(camera, 36.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Volume(source, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Pitch(source, 2.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.5);
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(material->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Half way from 10 to 36: 10 + 26 / 2 = 23.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 23.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);

    // Fades touch alpha alone, and kill by target reaches the renderer's tweens.
    EXPECT_EQ(Tweens::KillTarget(sprite), 1);
    Tweens::Fade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    Play(0.25);
    // The fade lasts 0.5 s, so after 0.25 s alpha is half way from 1 to 0, and red, green and blue
    // keep the values the kill left.
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 1.0f, 0.5f));
}

TEST_F(TweenTest, ShortcutsOnNothingLogAndReturnInertHandles) {
    // A null target gives no tween, only a log line that names the shortcut. The handle can still
    // be chained, as the last line does.
    Tween t = Tweens::Move(nullptr, Vector3(1.0f), 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(LogContains("Tweens::Move"));
    t.SetEase(Ease::Linear).Kill();
}

}  // namespace

namespace {

// A fixture of its own, since the frame lengths here vary by case instead of being a fixed quarter
// second.
class TweenFrameTest : public testing_support::EngineTest {};

TEST_F(TweenFrameTest, DelayedTweensCompleteAtOrdinaryFrameRates) {
    // 0.5 + 0.2 in float steps of 0.02 lands a hair under the end; the tween
    // must still count as done, call back once and go away.
    struct Case {
        float delay, duration, frame;
    };
    // In exact arithmetic delay plus duration is a whole number of frames each time: 0.7 / 0.02 =
    // 35, 1 s at 60 per second = 60, and 1.4 s at 30 per second = 42. Rounding can therefore leave
    // the sum just short of the end.
    for (const Case c : {Case{0.5f, 0.2f, 0.02f}, Case{0.3f, 0.7f, 1.0f / 60.0f}, Case{1.1f, 0.3f, 1.0f / 30.0f}}) {
        GameObject* go = Create();
        int completions = 0;
        engine::Tweens::LocalMoveY(go->transform(), 5.0f, c.duration)
            .SetDelay(c.delay)
            .OnComplete([&] { ++completions; });
        // The extra 0.3 s leaves room for the completion to arrive a frame late, and for a wrongly
        // repeated one to be counted.
        StepSeconds(c.delay + c.duration + 0.3, c.frame);
        EXPECT_EQ(completions, 1) << c.delay << " + " << c.duration;
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 5.0f);
        EXPECT_FALSE(engine::Tweens::IsTweening(go->transform()));
    }
}

}  // namespace
