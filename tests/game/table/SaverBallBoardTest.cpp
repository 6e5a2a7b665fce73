// The saver on the real board: it starts hidden and, once raised, holds a
// ball above the drain for its time.
#include <gtest/gtest.h>

#include <gtest/gtest.h>
#include <string>
#include "content/Content.h"
#include "content/templates/TableTemplates.h"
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

    // A ball as the board serves it: a bare body would fall asleep or rest
    // where a real ball, which never sleeps, rolls on. A lost ball is
    // destroyed or taken back, so it is held by handle.
    const engine::Ref<engine::GameObject> ball(
        engine::Instantiate(content::kBallTemplate, {0.0f, -11.0f, 0.0f}, engine::QuaternionIdentity()));
    ASSERT_TRUE(ball.Get());
    const auto inPlayAbove = [&ball](float y) {
        const engine::GameObject* b = ball.Get();
        return b && b->activeInHierarchy() && b->transform()->position().y > y;
    };

    // Held for the saver's whole time: the ball never reaches the drain.
    bool held = true;
    for (int i = 0; i < 100 && held; ++i) {
        StepSeconds(0.1);
        held = inPlayAbove(-12.8f);
    }
    EXPECT_TRUE(held) << "the ball went through the saver";
    EXPECT_TRUE(root->activeSelf());

    // Then let go: the saver goes and, with no flipper pressed, the ball
    // (which the kick zones may have sent back up the table) drains.
    StepSeconds(6.0);
    EXPECT_FALSE(root->activeSelf());
    bool drained = false;
    for (int i = 0; i < 300 && !drained; ++i) {
        StepSeconds(0.1);
        drained = !inPlayAbove(-12.8f);
    }
    EXPECT_TRUE(drained) << "the ball stayed up after the saver went";
}

}  // namespace
}  // namespace orvane
