// The saver on the real board: it starts hidden and, once raised, holds a
// ball above the drain for its time.
#include <gtest/gtest.h>

#include <gtest/gtest.h>
#include <string>
#include "content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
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
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "game/table/PowerPanelController.h"
#include "game/table/SaverBall.h"
#include "game/table/SaverBallClawRoot.h"

namespace orvane {
namespace {

class SaverBallBoardTest : public game_test::RealBoardTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadBoard());
        StepSeconds(0.5);
    }
};

TEST_F(SaverBallBoardTest, ClawsRegisterAndRideOnTheirFlippers) {
    BoardStateManager* board = BoardStateManager::Instance.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->SaverBallClaws.size(), 2u);
    for (const engine::Ref<SaverBallClawRoot>& entry : board->SaverBallClaws) {
        const SaverBallClawRoot* claw = entry.Get();
        ASSERT_NE(claw, nullptr);
        const Flipper2d* flipper = (claw->IsRightClaw ? board->FlipperRight : board->FlipperLeft).Get();
        ASSERT_NE(flipper, nullptr);
        EXPECT_EQ(claw->transform()->parent(), flipper->FlipperTransformRoot.Get());
    }
}

TEST_F(SaverBallBoardTest, RaisedSaverHoldsAFallingBallAboveTheDrainForItsTime) {
    engine::GameObject* root = PowerPanelController::SaverBallRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());

    SaverBall::Duration = GlobalDeclarations::BaseSaverBallDuration;
    root->SetActive(true);
    StepSeconds(0.5);
    engine::GameObject* barrier = PowerPanelController::SaverBall.Get();
    ASSERT_NE(barrier, nullptr);
    EXPECT_TRUE(barrier->activeInHierarchy());

    engine::GameObject* ball = Create("Ball");
    ball->SetLayer(GlobalDeclarations::Layers::Ball);
    ball->transform()->SetPosition({0.0f, -11.0f, 0.0f});
    ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);

    StepSeconds(10.0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_GT(ball->transform()->position().y, -12.8f) << "the ball went through the saver";

    StepSeconds(6.0);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_LT(ball->transform()->position().y, -12.8f) << "the ball stayed up after the saver went";
}

}  // namespace
}  // namespace orvane
