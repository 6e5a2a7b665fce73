/*
 * Builds sequences of tweens, callbacks and pauses, plays them in fixed frames, and compares the
 * moved transforms and the recorded callbacks with values worked out by hand. A test lays out its
 * timeline first, since a sequence takes no more parts once it runs, and then advances time with
 * Play. Callbacks made by Note write to one journal, so its order is the order in which the engine
 * called them. Easing is set to linear wherever a value is read part way through a tween.
 */
#include <string>
#include <vector>

#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SequenceTest : public testing_support::EngineTest {
protected:
    // A quarter second is exact in binary, so sums of frames land exactly on the timeline
    // positions used below.
    static constexpr double kFrame = 0.25;
    // Turns seconds into whole frames, rounding to the nearest: 1.25 / 0.25 + 0.5 = 5.5, cut to 5
    // frames. Durations should be multiples of kFrame, or the time played differs from the time
    // asked for.
    void Play(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // The callback keeps its own copy of the text but reaches the journal through the fixture, so
    // it must not run after the fixture is gone.
    TweenCallback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksHappenInTimelineOrder) {
    Transform* t = Create()->transform();
    Sequence s = Tweens::CreateSequence();
    // Resulting timeline in seconds: x runs 0 to 1, y is joined to it at 0 to 0.5, the interval
    // fills 1 to 1.5, the callback sits at 1.5 and the way back takes 1.5 to 2. The inserted scale
    // covers 0.25 to 0.75 and moves nothing that is appended after it.
    s.AppendCallback(Note("callback@0"))
        .Append(Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnStart(Note("x start")).OnComplete(Note("x done")))
        .Join(Tweens::MoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("y done")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback@1.5"))
        .Insert(0.25f, Tweens::ScaleX(t, 3.0f, 0.5f)
                           .SetEase(Ease::Linear)
                           .OnStart(Note("scale start"))
                           .OnComplete(Note("scale done")))
        .Append(Tweens::MoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("back done")));
    s.OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Play(0.25);
    EXPECT_FLOAT_EQ(t->position().y, 1.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);  // inserted at 0.25: at its start
    Play(0.25);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    // Scale has run 0.25 s of its 0.5 s, so it is half way from 1 to 3.
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    Play(1.25);
    // The last tween took its start where the first one ended.
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    // At 0.5 s y ends, at 0.75 s the scale and at 1 s x, so completions follow end times and not
    // the order of the calls that added the tweens. The sequence's own completion comes after that
    // of its last tween.
    EXPECT_EQ(journal, (std::vector<std::string>{"callback@0", "x start", "scale start", "y done", "scale done",
                                                 "x done", "callback@1.5", "back done", "sequence done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksAgainWhileYoyoLoopsPlayBackwards) {
    Transform* restart = Create()->transform();
    Transform* yoyo = Create()->transform();
    int calls = 0;
    Sequence a = Tweens::CreateSequence();
    a.AppendCallback([&] { ++calls; }).Append(Tweens::MoveX(restart, 2.0f, 0.5f).SetEase(Ease::Linear));
    a.SetLoops(2, LoopType::Restart);
    Sequence b = Tweens::CreateSequence();
    b.Append(Tweens::MoveX(yoyo, 2.0f, 0.5f).SetEase(Ease::Linear));
    b.SetLoops(2, LoopType::Yoyo);

    // 0.75 s is half way through the second 0.5 s pass. The restarted pass is climbing from 0
    // again and the yoyo pass is falling from 2, so both stand at 1.
    Play(0.75);
    EXPECT_FLOAT_EQ(restart->position().x, 1.0f);
    EXPECT_FLOAT_EQ(yoyo->position().x, 1.0f);
    // The callback at time 0 belongs to the pass, so it runs once for each of the two loops.
    EXPECT_EQ(calls, 2);
    Play(0.25);
    EXPECT_FLOAT_EQ(restart->position().x, 2.0f);
    EXPECT_FLOAT_EQ(yoyo->position().x, 0.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(SequenceTest, KillAndPauseByTargetReachTheSequenceOfANestedTween) {
    Transform* glow = Create("Glow")->transform();
    Transform* other = Create("Other")->transform();
    Sequence blink = Tweens::CreateSequence();
    blink.AppendInterval(0.25f).Append(Tweens::MoveX(glow, 4.0f, 1.0f).SetEase(Ease::Linear));
    Play(0.5);
    EXPECT_TRUE(Tweens::IsTweening(glow));
    EXPECT_FALSE(Tweens::IsTweening(other));

    // The count is 1: the nested tween and its sequence are not counted separately.
    EXPECT_EQ(Tweens::PauseTarget(glow), 1);
    Play(0.5);
    // The tween began at 0.25 s and had played 0.25 s when it was paused, which gives 4 * 0.25 =
    // 1.
    EXPECT_FLOAT_EQ(glow->position().x, 1.0f);
    EXPECT_EQ(Tweens::KillTarget(glow), 1);
    EXPECT_FALSE(blink.IsActive());
    EXPECT_FLOAT_EQ(glow->position().x, 1.0f);
}

TEST_F(SequenceTest, AZeroLengthTweenInASequenceWaitsForItsPlace) {
    Transform* t = Create()->transform();
    Sequence s = Tweens::CreateSequence();
    s.AppendInterval(0.5f).Append(Tweens::MoveX(t, 5.0f, 0.0f));
    // A zero-length tween on its own would write its value at once; inside a sequence it must
    // leave x alone until 0.5 s.
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(t->position().x, 5.0f);
}

TEST_F(SequenceTest, RealTimeSequencesPlayWhileTheGameIsPaused) {
    Transform* panel = Create()->transform();
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::ScaleX(panel, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::ScaleX(panel, 0.0f, 0.5f).SetEase(Ease::Linear));
    // Real time is chosen on the sequence, and the tweens inside it follow.
    s.SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Play(0.75);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
}

TEST_F(SequenceTest, TweensInASequenceBelongToIt) {
    Transform* t = Create()->transform();
    Tween inner = Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Sequence s = Tweens::CreateSequence();
    s.Append(inner);
    inner.Kill();  // refused: it ends with its sequence
    EXPECT_TRUE(LogContains("ends with its sequence"));
    // The refused kill left the tween running, so x is half way to 4.
    Play(0.5);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);

    // Nothing joins a sequence once it runs, and a running tween joins none.
    Tween late = Tweens::MoveY(t, 1.0f, 1.0f);
    s.Append(late);
    EXPECT_TRUE(LogContains("before the sequence starts"));
    Play(0.25);
    Tween running = Tweens::MoveZ(t, 1.0f, 1.0f);
    Play(0.25);
    Sequence fresh = Tweens::CreateSequence();
    // This tween has already played a frame by itself, so the sequence turns it down and it
    // carries on alone.
    fresh.Append(running);
    EXPECT_TRUE(LogContains("already nested or playing"));
    EXPECT_TRUE(running.IsPlaying());

    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    fresh.Kill();
}

}  // namespace
