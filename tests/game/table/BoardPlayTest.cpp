// The board scene played from start to end, headless, by a scripted player:
// press start, let the arm bring each ball, charge, aim and fire, flip with
// the keys and the screen halves, and let every ball drain until the fourth
// loss opens the game-over panel.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/core/TapInput.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/ScoreManager.h"
#include "game/table/TiltBar.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using namespace orvane;

class BoardPlayTest : public game_test::PlayedBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        Seconds(0.5);
    }

    RobotArmAnimation* launcher() const { return RobotArmAnimation::Instance.Get(); }
    MenuLogic2d* menus() const { return MenuLogic2d::Instance.Get(); }
    int BallsInPlay() const { return BallGenerator2d::Instance->GetNumActiveBalls(); }
    // The angle of the flipper's moving part.
    static float FlipperAngle(const Flipper2d* flipper) {
        const engine::Transform* moving = flipper->FlipperTransformRoot.Get();
        return (moving ? moving : flipper->transform())->eulerAngles().z;
    }
    std::string BallLabel() const { return menus()->CurrentBall->text(); }

    // Waits for the arm, then charges for `holdSeconds` with a drag to the
    // side halfway through, and fires.
    void LaunchBall(double holdSeconds, float drag) {
        ASSERT_TRUE(StepUntil([this] { return launcher()->IsTouchRegistered(); }, 12.0)) << "the arm never armed";
        const Vector2 at{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
        input().InjectTouch(kFinger, TouchPhase::Began, at);
        Seconds(holdSeconds * 0.5);
        input().InjectTouch(kFinger, TouchPhase::Moved, at + Vector2(drag, 0.0f));
        Seconds(holdSeconds * 0.5);
        input().InjectTouch(kFinger, TouchPhase::Ended, at + Vector2(drag, 0.0f));
        ASSERT_TRUE(StepUntil([this] { return BallsInPlay() == 1; }, 1.0)) << "no ball left the cannon";
    }
    // Lets the ball go down the drain, without flipping.
    void Drain() {
        ASSERT_TRUE(StepUntil([this] { return BallsInPlay() == 0; }, 60.0)) << "the ball never drained";
    }
};

TEST_F(BoardPlayTest, TheBoardIsAssembledUnderTheLevelSetUp) {
    const SceneLevelManager* level = SceneLevelManager::Instance.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->LevelObject(), nullptr);
    ASSERT_NE(level->BaseBoardObject(), nullptr);
    ASSERT_NE(level->LevelBoardObject(), nullptr);
    EXPECT_EQ(level->LevelObject()->name(), "Level10000_1");
    EXPECT_EQ(level->BaseBoardObject()->name(), "OrvaneBase");
    EXPECT_EQ(level->LevelBoardObject()->name(), "OrvaneBoard");
    // In that order, as the manager's children.
    EXPECT_LT(level->LevelObject()->transform()->GetSiblingIndex(), level->BaseBoardObject()->transform()->GetSiblingIndex());
    EXPECT_LT(level->BaseBoardObject()->transform()->GetSiblingIndex(),
              level->LevelBoardObject()->transform()->GetSiblingIndex());

    const BoardStateManager* state = BoardStateManager::Instance.Get();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->FlipperLeft);
    EXPECT_TRUE(state->FlipperRight);
    EXPECT_NE(engine::GameObject::FindWithTag("DEADZONE"), nullptr);
    EXPECT_LT(GameOverZone::GameOverPosition.y, -13.7f);
    // The arm waits out of sight; the board starts itself behind its iris.
    EXPECT_FALSE(launcher()->ArmRoot->gameObject()->activeSelf());
    EXPECT_EQ(GameLogic2d::Instance->State, GlobalDeclarations::STATE::Game);
}

TEST_F(BoardPlayTest, AGameFromStartToTheGameOverPanel) {
    EXPECT_EQ(GameLogic2d::Instance->State, GlobalDeclarations::STATE::Game);

    // Ball 1 comes after the intro banner; the arm brings it, and it leaves aimed.
    LaunchBall(0.6, 40.0f);
    EXPECT_EQ(BallLabel(), "BALL 1");
    EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);

    // The left key and the right half of the screen each raise their flipper.
    Flipper2d* left = BoardStateManager::Instance->FlipperLeft.Get();
    Flipper2d* right = BoardStateManager::Instance->FlipperRight.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const float leftRest = FlipperAngle(left);
    input().InjectKey(KeyCode::LeftArrow, true);
    Frames(6);
    EXPECT_NE(FlipperAngle(left), leftRest) << "the left key flips";
    input().InjectKey(KeyCode::LeftArrow, false);
    const float rightRest = FlipperAngle(right);
    const Vector2 rightHalf{engine::Screen::width() * 0.8f, engine::Screen::height() * 0.3f};
    input().InjectTouch(kFinger + 1, TouchPhase::Began, rightHalf);
    Frames(6);
    EXPECT_NE(FlipperAngle(right), rightRest) << "the right half flips";
    input().InjectTouch(kFinger + 1, TouchPhase::Ended, rightHalf);
    Frames(2);

    Drain();
    // Balls 2 to 4: each loss serves the next through the arm.
    for (int ball = 2; ball <= 4; ++ball) {
        LaunchBall(0.5 + 0.1 * ball, ball % 2 == 0 ? -60.0f : 60.0f);
        EXPECT_EQ(BallLabel(), "BALL " + std::to_string(ball));
        EXPECT_FALSE(menus()->IsPanelActive(MenuLogic2d::Panel::GameOver));
        Drain();
    }

    // The fourth loss ends the game.
    ASSERT_TRUE(StepUntil([this] { return menus()->IsPanelActive(MenuLogic2d::Panel::GameOver); }, 3.0));
    engine::GameObject* panel = engine::GameObject::Find("GameOverPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    Frames(2);
    const engine::Text* title = panel->transform()->Find("Box/Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), menus()->PanelTitle());
    EXPECT_FALSE(launcher()->ArmRoot->gameObject()->activeSelf());
}

}  // namespace
