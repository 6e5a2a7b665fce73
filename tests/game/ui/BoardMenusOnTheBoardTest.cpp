// The board's pause, question, countdown and iris as the player meets them:
// the real board scene, its buttons pressed and its back key used.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/RobotArmAnimation.h"
#include "game/ui/PauseMenuEnabled.h"
#include "engine/render/Screen.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PausePopUpMissions.h"
#include "game/ui/SceneTransition.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using Panel = MenuLogic2d::Panel;
// The frame length for every step here. The wait loops add it to their own clock, so a limit of
// 12.0 means about 360 steps.
constexpr double kFrame = 1.0 / 30.0;

// Every test starts on a freshly loaded board. A failed load is a fatal failure in SetUp, so the
// test body doesn't run without a scene.
class BoardMenusOnTheBoardTest : public game_test::RealBoardTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoadBoard()); }

    // Looks the instance up on every call, since a scene load replaces it. Call it only while a
    // board is loaded, and don't keep the reference across a restart or quit.
    static MenuLogic2d& Menus() { return *MenuLogic2d::Instance; }
    // Waits for the cannon and fires the first ball: the pause menu opens
    // with the first ball on the table.
    void Launch() {
        // Steps frame by frame until the arm takes touches, giving up after 12 seconds so that a
        // stuck arm fails the test instead of hanging it.
        for (double t = 0.0; t < 12.0 && !RobotArmAnimation::Instance->IsTouchRegistered(); t += kFrame)
            Step(1, kFrame);
        ASSERT_TRUE(RobotArmAnimation::Instance->IsTouchRegistered()) << "the arm never armed";
        const engine::Vector2 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
        // The shot is a touch held for half a second and then let go; the ball is awaited only
        // after the release.
        input().InjectTouch(0, engine::TouchPhase::Began, at);
        Seconds(0.5);
        input().InjectTouch(0, engine::TouchPhase::Ended, at);
        for (double t = 0.0; t < 1.0 && BallGenerator2d::Instance->GetNumActiveBalls() == 0; t += kFrame)
            Step(1, kFrame);
        ASSERT_EQ(BallGenerator2d::Instance->GetNumActiveBalls(), 1);
        ASSERT_TRUE(PauseMenuEnabled::IsPauseMenuEnabled);
        // Leaves time for the pause button, which looks at the flag once per second of game time,
        // to become pressable before a test taps it.
        Seconds(1.0);
    }
    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    void Seconds(double s) { StepSeconds(s, kFrame); }
    // Press and release fall on separate frames, so the game sees the key go down and then up, and
    // the next call counts as a new press.
    void BackKey() {
        input().InjectKey(engine::KeyCode::Escape, true);
        Step(1, kFrame);
        input().InjectKey(engine::KeyCode::Escape, false);
        Step(1, kFrame);
    }
    // An empty root and an unknown path both give null, which Tap reports as a failure.
    static engine::GameObject* Find(const engine::Ref<engine::GameObject>& root, const std::string& path) {
        if (!root) return nullptr;
        engine::Transform* found = root->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // Calls the button's click handler directly, without going through a touch on the screen. That
    // is why it first checks that the button is interactable.
    static void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->name();
        ASSERT_TRUE(button->IsInteractable()) << object->name();
        button->OnPointerClick(engine::PointerEventData{});
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    // Every ball position, to see that nothing moves.
    static std::vector<engine::Vector3> BallPositions() {
        std::vector<engine::Vector3> out;
        for (engine::GameObject* ball : engine::GameObject::FindGameObjectsWithTag("BALL"))
            out.push_back(ball->transform()->position());
        return out;
    }
};

TEST_F(BoardMenusOnTheBoardTest, TheBoardOpensBehindTheIrisAndStartsItself) {
    Step(1, kFrame);
    SceneTransition* iris = SceneTransition::Instance.Get();
    ASSERT_NE(iris, nullptr);
    EXPECT_TRUE(iris->gameObject()->activeSelf());
    // A larger camera size means a more closed iris.
    EXPECT_GT(iris->TransitionCamera->orthographicSize(), 0.6f) << "almost shut on the first frames";
    EXPECT_EQ(GameLogic2d::Instance->State, GlobalDeclarations::STATE::Game) << "no start button to press";
    Seconds(1.5);
    EXPECT_FALSE(iris->gameObject()->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("StartPanel"), nullptr);
}

TEST_F(BoardMenusOnTheBoardTest, TheBackKeyPausesResumesAndASecondPressDuringTheCountdownPausesAgain) {
    Launch();
    BackKey();
    ASSERT_TRUE(Menus().IsGamePaused());
    engine::GameObject* panel = Menus().pausePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    for (const char* button : {"Box/Resume", "Box/Restart", "Box/Quit", "Box/Shop", "Box/CameraShake/Switch", "Box/Map"})
        EXPECT_NE(Find(Menus().pausePanel, button), nullptr) << button;
    EXPECT_NE(Find(Menus().pausePanel, "Box/Missions")->GetComponent<PausePopUpMissions>(), nullptr);
    Seconds(0.5);

    // Back again resumes: the panel goes, "3, 2, 1" in real time.
    BackKey();
    // The game stops counting as paused as soon as the resume begins, while the time scale stays 0
    // until the countdown ends. IsGamePaused alone therefore doesn't tell whether play is running.
    EXPECT_FALSE(Menus().IsGamePaused());
    Seconds(1.5);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Menus().ResumeCountdown->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Back during the countdown: paused again, and it stays so.
    BackKey();
    // Long enough to expose a countdown that was not cancelled: 1.5 seconds before the key and 3.0
    // after make 4.5, more than the 4.0 that a full resume is given below.
    Seconds(3.0);
    EXPECT_TRUE(Menus().IsGamePaused());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(Menus().ResumeCountdown->activeSelf());
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // RESUME: play goes on after the countdown.
    Tap(Find(Menus().pausePanel, "Box/Resume"));
    // Covers the whole "3, 2, 1" with some room, after which both the clock and the flippers must
    // be back.
    Seconds(4.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);
}

TEST_F(BoardMenusOnTheBoardTest, QuitAsksThenLeavesForTheMainMenuWithNothingMovingOnTheWay) {
    Launch();
    Tap(Menus().PauseButton.Get());
    Seconds(0.5);
    Tap(Find(Menus().pausePanel, "Box/Quit"));
    ASSERT_TRUE(Menus().CancelConfirmPanel->activeSelf());
    EXPECT_EQ(Menus().DialogText->text(), "QUIT MISSION?");
    Seconds(0.5);
    Tap(Find(Menus().CancelConfirmPanel, "Box/Yes"));
    EXPECT_TRUE(Menus().BlockingLayer->activeSelf());
    const std::vector<engine::Vector3> before = BallPositions();
    // A Ref rather than a plain reference, so the loop can test whether the menus still exist
    // while the board is the active scene.
    const engine::Ref<MenuLogic2d> menus = MenuLogic2d::Instance;
    // Checks before each step, from the tap on Yes until the main menu is active, so even a single
    // frame of movement is caught. The limit is 3 seconds.
    for (double t = 0.0; t < 3.0 && ActiveScene() != "MainMenu"; t += kFrame) {
        ASSERT_TRUE(menus);
        EXPECT_EQ(BallPositions().size(), before.size());
        if (BallPositions() != before) ADD_FAILURE() << "a ball moved on the way out";
        // Quitting must not pass through the end of the game and flash its panel.
        EXPECT_FALSE(menus->IsPanelActive(Panel::GameOver));
        Step(1, kFrame);
    }
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(BoardMenusOnTheBoardTest, RestartAsksThenReloadsTheBoard) {
    Launch();
    // A score other than 0 is needed here, or the check for 0 after the reload would prove
    // nothing.
    ScoreManager::Instance->AddScore(700);
    Tap(Menus().PauseButton.Get());
    Tap(Find(Menus().pausePanel, "Box/Restart"));
    EXPECT_EQ(Menus().DialogText->text(), "RESTART MISSION?");
    Tap(Find(Menus().CancelConfirmPanel, "Box/Yes"));
    // Taken before any frame has run since the tap, so it still refers to the old board's menus.
    // It turns empty once they are destroyed, which shows that the scene was reloaded and not
    // merely reset.
    const engine::Ref<MenuLogic2d> before = MenuLogic2d::Instance;
    Seconds(2.5);
    EXPECT_FALSE(before) << "the board scene was loaded anew";
    EXPECT_EQ(ActiveScene(), "OrvaneBoard");
    ASSERT_TRUE(ScoreManager::Instance);
    EXPECT_EQ(ScoreManager::Instance->GetCurrentScore(), 0);
}

TEST_F(BoardMenusOnTheBoardTest, TheBackKeyOnTheGameOverPanelLeavesItUp) {
    Seconds(2.0);
    // One call need not bring the panel up, so the game is ended repeatedly, at most ten times
    // with two frames after each.
    for (int i = 0; i < 10 && !Menus().IsPanelActive(Panel::GameOver); ++i) {
        GameLogic2d::Instance->GameOver(false);
        Step(2, kFrame);
    }
    ASSERT_TRUE(Menus().IsPanelActive(Panel::GameOver));
    BackKey();
    // As long as a full resume is given elsewhere, so a countdown wrongly started by the key would
    // have set the time scale back to 1 by now.
    Seconds(4.0);
    EXPECT_TRUE(Menus().IsPanelActive(Panel::GameOver));
    EXPECT_FALSE(Menus().IsPanelActive(Panel::Pause));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(BoardMenusOnTheBoardTest, TheShakeSwitchStoresTheSettingAndShowsIt) {
    Launch();
    Tap(Menus().PauseButton.Get());
    engine::GameObject* knob = Find(Menus().pausePanel, "Box/CameraShake/Switch");
    ASSERT_NE(knob, nullptr);
    const engine::Image* image = knob->GetComponent<engine::Image>();
    // The first tap must switch the shake on and the second off, so the setting has to start as
    // off.
    for (int expected : {1, 0}) {
        Tap(knob);
        Step(2, kFrame);
        // The fallback of -1 matches neither expected value, so a setting that was never stored
        // fails the check.
        EXPECT_EQ(engine::Settings::GetInt("CShake", -1), expected);
        EXPECT_EQ(MenuLogic2d::CamShakeEnabled, expected == 1);
        EXPECT_EQ(image->sprite()->name(), expected == 1 ? "ShakeSwitchOn" : "ShakeSwitchOff");
    }
}

}  // namespace
}  // namespace orvane
