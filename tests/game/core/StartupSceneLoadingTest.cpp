// The small behaviours of the start-up scenes, each on the least scene that
// shows it: the intro's timeline, the held board load behind the white
// screen, the switch between two parts of a scene, the skip button's replay
// and the one-time resolution.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/AdvanceIntroTouch.h"
#include "game/core/EnableSceneActivator.h"
#include "game/core/LoadNextScene.h"
#include "game/core/LoadNextSceneActivator.h"
#include "game/core/SceneActivator.h"
#include "game/core/ScreenOrientationSetter.h"
#include "game/core/StreamVideo.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// The 0.05 s tolerance used for the times below is three of these frames.
constexpr double kFrame = 1.0 / 60.0;

// The resolution step remembers in static state that it has run, and statics outlive a single
// test. They are therefore reset both before and after each test, so no test depends on which one
// ran earlier.
class StartupSceneLoadingTest : public testing_support::EngineTest {
protected:
    StartupSceneLoadingTest() { ScreenOrientationSetter::ResetStatics(); }
    ~StartupSceneLoadingTest() override { ScreenOrientationSetter::ResetStatics(); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    // An object made inactive, so its values are set before it wakes.
    engine::GameObject* Dormant(const std::string& name) {
        engine::GameObject* object = Create(name);
        object->SetActive(false);
        return object;
    }
    // Seconds stepped until `done` holds (or `limit` passed).
    template <class Done>
    double SecondsUntil(Done done, double limit) {
        // The condition is tested before each step, so one that already holds gives 0. If it never
        // holds, the result is at least `limit`, and the caller's check on the time fails instead
        // of the test hanging.
        double t = 0.0;
        for (; t < limit && !done(); t += kFrame) Step(1, kFrame);
        return t;
    }
};

TEST_F(StartupSceneLoadingTest, TheIntroKeepsItsTimelineAndNeverLoadsBeforeItsLeastWait) {
    // The video starts at 2.2 s and the closing fade follows after WaitTime, but no sooner than
    // 0.8 s; the next scene loads one second after that. With 2.6 the fade starts at 2.2 + 2.6 =
    // 4.8 and the load comes at 5.8. With 0.3 the least wait applies, so the fade starts at 2.2 +
    // 0.8 = 3.0, not at 2.5, and the load comes at 4.0.
    struct Case {
        float waitTime;
        double fadeBack;  // the closing fade starts
        double loads;
    } cases[] = {{2.6f, 4.8, 5.8}, {0.8f, 3.0, 4.0}, {0.3f, 3.0, 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitTime);
        rt().registry().AddScene("Intro", [] {});
        rt().registry().AddScene("Title", [] {});
        // Loading the intro scene anew for each case moves away from the title scene that the case
        // before ended in, so the wait for "Title" below cannot be met at once.
        ASSERT_TRUE(rt().LoadSceneNow("Intro"));
        engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* cover = Create("Fade", canvas->transform())->AddComponent<engine::Image>();
        cover->SetColor(engine::Color::Black());
        engine::GameObject* hum = Create("InitSound");
        auto* humSource = hum->AddComponent<engine::AudioSource>();
        // The hum starts silent, so the rise to 0.3 can be timed apart from the moment its object
        // is switched on.
        humSource->SetVolume(0.0f);
        hum->SetActive(false);
        engine::GameObject* swoosh = Create("MiddleSound");
        swoosh->SetActive(false);

        engine::GameObject* intro = Dormant("Video");
        auto* video = intro->AddComponent<engine::VideoPlayer>();
        video->SetClip({"CARD", 10.0});
        auto* stream = intro->AddComponent<StreamVideo>();
        stream->Fade = cover;
        stream->WaitTime = c.waitTime;
        stream->NextScene = "Title";
        stream->InitSound = hum;
        stream->MiddleSound = swoosh;
        intro->SetActive(true);

        // Seconds since the intro's first frame at which each step is seen.
        double t = 0.0;
        // Adds the wait to the running total, so each result is counted from the start and not
        // from the step before. The calls must stay in timeline order: a step that had already
        // happened would be reported at the time of the previous one.
        const auto when = [&](auto done) { return t += SecondsUntil(done, 8.0); };
        EXPECT_NEAR(when([&] { return video->isPrepared(); }), 0.0, 0.05);
        EXPECT_NEAR(when([&] { return cover->color().a < 1.0f; }), 1.0, 0.05);
        EXPECT_NEAR(when([&] { return hum->activeSelf(); }), 2.0, 0.05);
        EXPECT_NEAR(when([&] { return video->isPlaying(); }), 2.2, 0.05);
        EXPECT_NEAR(when([&] { return humSource->volume() >= 0.3f - 1e-4f; }), 2.5, 0.05);
        EXPECT_NEAR(when([&] { return swoosh->activeSelf(); }), 3.0, 0.05);
        // At the least wait the cover starts back in the very frame of the sound.
        EXPECT_EQ(engine::Tweens::IsTweening(cover), c.waitTime <= 0.8f);
        // This relies on the opening fade having brought the cover to zero by now. Were some alpha
        // left over, the condition would hold at once and the closing fade would seem to start too
        // early.
        EXPECT_NEAR(when([&] { return cover->color().a > 0.0f; }), c.fadeBack, 0.05);
        EXPECT_NEAR(when([] { return ActiveScene() == "Title"; }), c.loads, 0.05);
    }
}

// The board scene of the load, counting its builds; the white screen lives on
// a persistent canvas so it can be read after the switch.
class BoardLoadTest : public StartupSceneLoadingTest {
protected:
    // The scene's builder counts its runs, so a board loaded twice shows up as 2 even if the
    // active scene's name looks right. The canvas is created after "Loading" has been loaded and
    // is then made persistent, while the loader object stays an ordinary object of that scene;
    // tests read loader_ before the board takes over.
    BoardLoadTest() {
        rt().registry().AddScene("Chapter1BaseBoard", [this] {
            ++boardBuilds_;
            engine::GameObject::Create("Board");
        });
        rt().registry().AddScene("Loading", [] {});
        rt().LoadSceneNow("Loading");
        engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::DontDestroyOnLoad(canvas);
        screen_ = Create("TransitionScreen", canvas->transform())->AddComponent<engine::Image>();
        // Starting from transparent black means that a reading of opaque white needs all four
        // channels to have changed.
        screen_->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

        loaderObject_ = Dormant("NextSceneLoader");
        loader_ = loaderObject_->AddComponent<LoadNextScene>();
        loader_->TransitionScreen = screen_;
    }
    int boardBuilds_ = 0;
    engine::Image* screen_ = nullptr;
    engine::GameObject* loaderObject_ = nullptr;
    LoadNextScene* loader_ = nullptr;
};

TEST_F(BoardLoadTest, TheBoardComesInOneAndAHalfSecondsAfterItIsReadyOnAWhiteScreen) {
    loaderObject_->SetActive(true);
    const engine::SceneLoadOperation* load = loader_->operation();
    ASSERT_NE(load, nullptr);
    // A load that is held back counts as ready at a progress of 0.9; the rest comes with the
    // switch. The 1.5 s hold is measured from this point, not from the moment the loader was
    // enabled.
    const double ready = SecondsUntil([&] { return load->progress() >= 0.9f; }, 1.0);
    EXPECT_LT(ready, 0.1);
    const double switched = ready + SecondsUntil([] { return ActiveScene() == "Chapter1BaseBoard"; }, 3.0);
    EXPECT_NEAR(switched - ready, 1.5, 0.05);
    // The 2 s whitening was not over yet: the screen was set white at once.
    EXPECT_LT(switched, 2.0);
    EXPECT_EQ(screen_->color(), engine::Color::White());
    Step(5, kFrame);
    EXPECT_EQ(screen_->color(), engine::Color::White());
    EXPECT_EQ(boardBuilds_, 1);
}

TEST_F(BoardLoadTest, EnablingTheActivatorOrTheLoaderAgainStartsNoSecondLoad) {
    engine::GameObject* starter = Dormant("Starter");
    starter->AddComponent<LoadNextSceneActivator>()->NextSceneLoader = loaderObject_;
    starter->SetActive(true);
    EXPECT_TRUE(loaderObject_->activeSelf());
    const engine::SceneLoadOperation* first = loader_->operation();
    Step(1, kFrame);
    // Both objects are switched off and on while the load is still pending, which runs their
    // enabling code a second time. The same operation pointer afterwards means that the first load
    // was kept.
    starter->SetActive(false);
    starter->SetActive(true);
    loaderObject_->SetActive(false);
    loaderObject_->SetActive(true);
    EXPECT_EQ(loader_->operation(), first);
    SecondsUntil([] { return ActiveScene() == "Chapter1BaseBoard"; }, 3.0);
    // These extra frames give a second load, had one been queued, time to build the board again
    // before the count is read.
    Step(10, kFrame);
    EXPECT_EQ(ActiveScene(), "Chapter1BaseBoard");
    EXPECT_EQ(boardBuilds_, 1);
}

TEST_F(StartupSceneLoadingTest, ArmingTheSwitchBringsInTheNextPartAndSwapsCamerasAfterAFifthOfASecond) {
    engine::GameObject* previous = Create("Flight");
    engine::GameObject* previousCamera = Create("FlightCamera");
    engine::GameObject* next = Dormant("Arrival");
    engine::GameObject* nextCamera = Dormant("ArrivalCamera");
    engine::GameObject* switcher = Dormant("Switch");
    auto* activator = switcher->AddComponent<SceneActivator>();
    activator->PreviousScene = previous;
    activator->PreviousSceneCamera = previousCamera;
    activator->NextScene = next;
    activator->NextSceneCamera = nextCamera;
    engine::GameObject* cue = Create("Cue");
    cue->AddComponent<EnableSceneActivator>()->SceneActivatorGameObject = switcher;

    // Called by name, so the string must match the method's registered name; a false result stops
    // the test here. The call switches the cue itself off and wakes the switch, whose waking
    // brings in the next part at once.
    ASSERT_TRUE(cue->GetComponent<EnableSceneActivator>()->CallMethod("EnableSceneActivatorGameObject"));
    EXPECT_TRUE(switcher->activeSelf());
    EXPECT_FALSE(cue->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(nextCamera->activeSelf());

    // At most nine frames, 0.15 s, which is short of the 0.2 s delay: both parts are active while
    // the old camera still shows.
    Step(static_cast<int>(0.15 / kFrame), kFrame);
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_TRUE(previousCamera->activeSelf());
    EXPECT_FALSE(nextCamera->activeSelf());
    // The casts cut off fractions, so a quotient just below a whole number loses a frame. Even
    // with one lost in each call, 8 + 5 = 13 frames are past the 12 that 0.2 s takes.
    Step(static_cast<int>(0.1 / kFrame), kFrame);
    EXPECT_FALSE(previous->activeSelf());
    EXPECT_FALSE(previousCamera->activeSelf());
    EXPECT_TRUE(nextCamera->activeSelf());
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(StartupSceneLoadingTest, EachTouchRestartsTheSkipButtonsAnimation) {
    engine::AnimatorController controller;
    controller.Add(engine::AnimationClip("Pulse", 1.0f, true)).Add(engine::AnimationClip("Other", 1.0f, true));
    rt().registry().Add<engine::AnimatorController>("SkipPulse", controller);
    engine::GameObject* button = Create("SkipButton");
    auto* animator = button->AddComponent<engine::Animator>();
    animator->SetController("SkipPulse");
    engine::GameObject* touch = Dormant("Touch");
    auto* advance = touch->AddComponent<AdvanceIntroTouch>();
    advance->SkipButton = button;
    touch->SetActive(true);

    // Another state is left running for half a second, so the check has to see both a change back
    // to "Pulse" and a start from its beginning.
    animator->Play("Other");
    Step(30, kFrame);
    ASSERT_TRUE(advance->CallMethod("DoTouch"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pulse"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-4f);
    Step(30, kFrame);
    // This time "Pulse" is already the current state and half a second in, so a touch must rewind
    // it and not merely select it.
    advance->DoTouch();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-4f);
}

TEST_F(StartupSceneLoadingTest, TheResolutionIsLoweredOncePerRun) {
    // Both sides are scaled by 0.9 and cut to whole pixels: 1080 gives 972, and 1921 gives 1728.9,
    // so 1728. A second lowering would give a width of 874, which the repeated check below would
    // catch.
    engine::Screen::SetSize(1080, 1921);
    Create("Resolution")->AddComponent<ScreenOrientationSetter>();
    EXPECT_EQ(engine::Screen::width(), 972);
    EXPECT_EQ(engine::Screen::height(), 1728);
    EXPECT_TRUE(engine::Screen::fullScreen());
    // The start-up scene loaded again in the same run.
    Create("ResolutionAgain")->AddComponent<ScreenOrientationSetter>();
    EXPECT_EQ(engine::Screen::width(), 972);
    EXPECT_EQ(engine::Screen::height(), 1728);
}

}  // namespace
}  // namespace orvane
