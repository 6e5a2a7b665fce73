// The back key that pauses and resumes, and the swipe that tilts the board.
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MutliFingersScreenTouch.h"
#include "game/core/SwipeInput.h"
#include "game/core/TapInput.h"
#include "game/table/GameLogic2d.h"
#include "game/table/TiltBar.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::TouchPhase;

// The board menus with the touch handler (no markers needed here), the
// swipe reader and a full tilt bar, with the game running.
class TouchInputKeysAndSwipesTest : public testing_support::EngineTest {
protected:
    TouchInputKeysAndSwipesTest() {
        ResetAll();
        menus_ = Create("Menus")->AddComponent<MenuLogic2d>();
        Create("TapInput")->AddComponent<TapInput>();
        Create("Touches")->AddComponent<MutliFingersScreenTouch>();
        Create("Swipes")->AddComponent<SwipeInput>();
        tilt_ = Create("TiltBar")->AddComponent<TiltBar>();
        Step();
        engine::Time::SetTimeScale(1.0f);
        PauseMenuEnabled::IsPauseMenuEnabled = true;
    }
    ~TouchInputKeysAndSwipesTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        MenuLogic2d::ResetStatics();
        GameLogic2d::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        TapInput::ResetStatics();
        MutliFingersScreenTouch::ResetStatics();
        TiltBar::ResetStatics();
    }
    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    void TapBackKey() {
        input().InjectKey(engine::KeyCode::Escape, true);
        Step();
        input().InjectKey(engine::KeyCode::Escape, false);
        Step();
    }

    MenuLogic2d* menus_ = nullptr;
    TiltBar* tilt_ = nullptr;
};

TEST_F(TouchInputKeysAndSwipesTest, TheBackKeyPausesAndResumesWhileThePauseMenuIsEnabled) {
    TapBackKey();
    EXPECT_TRUE(menus_->IsGamePaused());
    TapBackKey();
    EXPECT_FALSE(menus_->IsGamePaused());

    // During an entrance or a tutorial the key does nothing.
    StepSeconds(8.0);
    PauseMenuEnabled::IsPauseMenuEnabled = false;
    TapBackKey();
    EXPECT_FALSE(menus_->IsGamePaused());
}

TEST_F(TouchInputKeysAndSwipesTest, OnlyAQuickLongMostlyVerticalSwipeTilts) {
    struct Case {
        const char* name;
        engine::Vector2 travel;  // pixels
        double seconds;
        bool tilts;
    } cases[] = {
        {"up", {0.0f, 200.0f}, 0.2, true},
        {"down", {10.0f, -200.0f}, 0.2, true},
        {"diagonal counts as vertical", {150.0f, 150.0f}, 0.2, true},
        {"just longer than the least", {0.0f, 126.0f}, 0.2, true},
        {"the least is not enough", {0.0f, 125.0f}, 0.2, false},
        {"sideways", {200.0f, 20.0f}, 0.2, false},
        {"too slow", {0.0f, 300.0f}, 0.6, false},
    };
    const engine::Vector2 start{270.0f, 300.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tilt_->TweenOnUpdateCallBack(1.0f);
        ASSERT_TRUE(tilt_->IsTiltReady());
        input().InjectTouch(0, TouchPhase::Began, start);
        Step();
        input().InjectTouch(0, TouchPhase::Moved, start + c.travel * 0.5f);
        StepSeconds(c.seconds);
        input().InjectTouch(0, TouchPhase::Ended, start + c.travel);
        Step();
        EXPECT_EQ(!tilt_->IsTiltReady(), c.tilts);
        Step();
    }
}

// The desktop's tilt key is the same tilt as a swipe: it uses a full bar and
// does nothing while the bar fills.
TEST_F(TouchInputKeysAndSwipesTest, TheTiltKeyTiltsOnlyWhenTheBarIsFull) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "full bar" : "bar filling");
        tilt_->UseTilt();
        if (ready) tilt_->TweenOnUpdateCallBack(1.0f);
        input().InjectKey(engine::KeyCode::T, true);
        Step();
        input().InjectKey(engine::KeyCode::T, false);
        EXPECT_FALSE(tilt_->IsTiltReady());
        // Used: the bar fills again from empty, TiltReadyTime long.
        StepSeconds(GlobalDeclarations::TiltReadyTime - 0.2);
        EXPECT_EQ(tilt_->IsTiltReady(), !ready);
    }
}

}  // namespace
}  // namespace orvane
