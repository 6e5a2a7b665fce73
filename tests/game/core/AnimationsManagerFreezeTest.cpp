/*
 * Drives PlaySaverBallAnimation through its wait, the freeze with the time scale at 0, and the
 * return of the clock. The scenarios differ in what happens during the freeze: nothing, a menu or
 * slow motion taking the clock, a second claw, or the manager itself going away. Time is stepped
 * in real frames, because the scaled clock stands still while the claw holds it. The game classes
 * keep static state, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 50.0;

// The saver-ball claw: a freeze of one second of real time.
class AnimationsManagerFreezeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ResetAll();
        engine::AnimatorController controller;
        // ClawGrab comes first but ClawIdle is the default state, so finding ClawGrab later shows
        // that the manager played it and that it did not just start with the object.
        controller.Add(engine::AnimationClip("ClawGrab", 1.0f)).Add(engine::AnimationClip("ClawIdle", 1.0f, true));
        controller.defaultState = "ClawIdle";
        rt().registry().Add<engine::AnimatorController>("SaverClaw", controller);

        manager_ = Create("AnimationsManager")->AddComponent<AnimationsManager>();
        engine::GameObject* claw = Create("SaverBallAnimation");
        claw_ = claw->AddComponent<engine::Animator>();
        claw_->SetController("SaverClaw");
        // On scaled time the claw's own clip would stand still during the freeze it causes.
        claw_->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        claw->SetActive(false);
        manager_->SaverBallAnimation = claw;
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        // The board goes down first, so whatever its objects still write to the statics on their
        // way out is cleared afterwards.
        EngineTest::TearDown();
        ResetAll();
    }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        AnimationsManager::ResetStatics();
        MenuLogic2d::ResetStatics();
        GameLogic2d::ResetStatics();
    }
    MenuLogic2d* MakeMenus() {
        auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
        // The menus leave the clock stopped when they wake. Without this a claw would find a scale
        // of 0 and have nothing else to give back.
        engine::Time::SetTimeScale(1.0f);
        return menus;
    }
    // Steps whole frames of real time.
    void StepReal(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    AnimationsManager* manager_ = nullptr;
    engine::Animator* claw_ = nullptr;
};

TEST_F(AnimationsManagerFreezeTest, ClawFreezesForOneRealSecondAfterItsDelay) {
    std::vector<std::string> calls;
    AnimationsManager::PowerUpUsageCallBack = [&calls](const std::string& text) { calls.push_back(text); };
    AnimationsManager::IsWaitingForSaverBall = true;

    manager_->PlaySaverBallAnimation(0.55f);
    // 25 frames end short of the 0.55 s delay, so the clock, the claw object and the callback must
    // all be untouched.
    StepReal(0.5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager_->SaverBallAnimation->activeSelf());
    EXPECT_TRUE(calls.empty());

    StepReal(0.1);  // 0.6 s: the claw holds the game
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager_->SaverBallAnimation->activeSelf());
    EXPECT_TRUE(claw_->GetCurrentAnimatorStateInfo().IsName("ClawGrab"));
    EXPECT_FALSE(AnimationsManager::IsWaitingForSaverBall);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), "");
    // The callback serves one use: it is emptied once called, and the count is still 1 after the
    // claw has gone.
    EXPECT_FALSE(AnimationsManager::PowerUpUsageCallBack);

    // The freeze runs from about 0.55 to 1.55 s, so the checks at 1.5 and 1.6 s lie on either side
    // of its end.
    StepReal(0.9);  // 1.5 s: still inside the second
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    StepReal(0.1);  // 1.6 s
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager_->SaverBallAnimation->activeSelf());
    EXPECT_EQ(calls.size(), 1u);
}

// The claw gives back the scale it found, unless someone else took the clock
// over while it held it: those keep what they set.
TEST_F(AnimationsManagerFreezeTest, ClawRestoresOnlyAClockNobodyElseTookOver) {
    // scaleBefore is what the claw finds, during runs 0.4 s into the freeze, and expectedAfter is
    // read at 1.2 s, past its one second.
    struct Case {
        const char* label;
        float scaleBefore;
        std::function<void(MenuLogic2d&)> during;
        float expectedAfter;
    };
    const std::vector<Case> cases = {
        {"nobody", 1.0f, [](MenuLogic2d&) {}, 1.0f},
        {"slow motion before it", 0.5f, [](MenuLogic2d&) {}, 0.5f},
        {"a pause opened during it", 1.0f, [](MenuLogic2d& m) { m.PressPauseButton(); }, 0.0f},
        {"a panel opened during it", 1.0f, [](MenuLogic2d& m) { m.OpenMiniShopPopUp(); }, 0.0f},
        {"the kill cam's slow motion began during it", 1.0f,
         [](MenuLogic2d&) { engine::Time::SetTimeScale(0.1f); }, 0.1f},
        {"a pause opened and closed during it", 1.0f,
         [](MenuLogic2d&) {
             // This write repeats the 0 that the freeze already holds. The 0.75 after it differs
             // from both that and the 1 found at the start, so a claw that restored its own value
             // would be noticed.
             engine::Time::SetTimeScale(0.0f);
             engine::Time::SetTimeScale(0.75f);
         },
         0.75f},
    };
    for (const Case& c : cases) {
        // Each case gets new menus, since an earlier one may have left a pause or a panel open.
        MenuLogic2d* menus = MakeMenus();
        engine::Time::SetTimeScale(c.scaleBefore);

        manager_->PlaySaverBallAnimation(0.0f);
        StepReal(0.4);
        ASSERT_EQ(engine::Time::timeScale(), 0.0f) << c.label;
        c.during(*menus);
        StepReal(0.8);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.expectedAfter) << c.label;
        EXPECT_FALSE(manager_->SaverBallAnimation->activeSelf()) << c.label;

        engine::Destroy(menus->gameObject());
        // The step lets the destruction go through before the next case makes its menus. The scale
        // is reset after it, because some cases end at 0 or 0.1.
        Step();
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(AnimationsManagerFreezeTest, APauseStillOpenAtTheEndStaysPaused) {
    MenuLogic2d* menus = MakeMenus();
    manager_->PlaySaverBallAnimation(0.0f);
    StepReal(0.5);
    menus->PressPauseButton();
    // Ends at 1.5 s, half a second after the claw let go, so a clock wrongly restarted by it would
    // show. The menu's flag, its panel and the clock must still agree.
    StepReal(1.0);
    EXPECT_TRUE(menus->IsGamePaused());
    EXPECT_TRUE(menus->IsPanelActive(MenuLogic2d::Panel::Pause));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(AnimationsManagerFreezeTest, OverlappingClawsHoldTheGameUntilTheLastOneEnds) {
    manager_->PlaySaverBallAnimation(0.0f);
    StepReal(0.5);
    // The first claw covers 0 to 1 s and the second 0.5 to 1.5 s. The second finds the clock
    // already at 0, yet the scale given back at the end must be the 1 from before both.
    manager_->PlaySaverBallAnimation(0.0f);
    StepReal(0.7);  // the first claw's second is over
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    StepReal(0.4);  // and the second's
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AnimationsManagerFreezeTest, AManagerSwitchedOffMidFreezeGivesTheClockBack) {
    // A scale other than 1 tells a true restore from a plain reset to normal speed.
    engine::Time::SetTimeScale(0.8f);
    manager_->PlaySaverBallAnimation(0.0f);
    StepReal(0.3);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Checked without a step in between: switching off must release the clock at once.
    manager_->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);

    // A manager destroyed mid-freeze too.
    manager_->gameObject()->SetActive(true);
    manager_->PlaySaverBallAnimation(0.0f);
    StepReal(0.3);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Destroy(manager_->gameObject());
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);

    // And the whole board going down mid-freeze (the fixture's teardown).
    auto* last = Create("LastManager")->AddComponent<AnimationsManager>();
    // This manager has no claw object set, and the clock still stops.
    last->PlaySaverBallAnimation(0.0f);
    StepReal(0.3);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace orvane
