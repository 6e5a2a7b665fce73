/*
 * Plays whole games on a small board without real physics play: balls are spawned and reported
 * lost by hand, and the tests read the ball count, the game-over panel, the flipper lock and the
 * game state. The constructor clears the static state the classes share, BuildBoard then puts the
 * controllers on one object and runs their first frame, and PlayOneBall carries a ball from launch
 * to loss. Other tests use the same board for the kill cam, multiplier text, tutorial flags, log
 * capture and energy bar. A test must call BuildBoard before it uses the component pointers, which
 * are null until then.
 */
#include "game/table/GameLogic2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/GameOverZone.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/game/support/LeastBall.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// Opens the generator's rainbow flag for the multiplier cases.
class RainbowGenerator : public BallGenerator2d {
public:
    using BallGenerator2d::_isRainbow;
};

// A board with the menus, the game flow, the ball generator and the level
// set-up, its first frame run, the clock going.
class GameLogic2dTest : public testing_support::EngineTest {
protected:
    GameLogic2dTest() {
        // Statics outlive a test's scene, so they are cleared before any board is built. The
        // game-over position is set after its class is reset, so that the reset cannot undo it.
        GD::ResetStatics();
        GameLogic2d::ResetStatics();
        BallGenerator2d::ResetStatics();
        Ball2d::ResetStatics();
        MenuLogic2d::ResetStatics();
        MissionSystem::ResetStatics();
        SceneLevelManager::ResetStatics();
        CameraZoom::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        GameOverZone::ResetStatics();
        // Balls stay in play wherever the tests put them.
        GameOverZone::GameOverPosition = {0.0f, -1000.0f, 0.0f};
        game_test::RegisterLeastBall(rt().registry());
    }

    void BuildBoard(int levelNumber = 10000) {
        // A second board in one test replaces the first. The step lets the destruction take effect
        // before new controllers are added, so that two sets do not run side by side.
        if (managers) {
            engine::Destroy(managers);
            Step();
        }
        rt().BeginBuild();
        // The camera is made once and kept when the managers are rebuilt, so zoom stays valid
        // across boards.
        if (!zoom) {
            engine::GameObject* cameraObject = Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            cameraObject->AddComponent<engine::Camera>();
            zoom = cameraObject->AddComponent<CameraZoom>();
        }
        managers = Create("Managers");
        menus = managers->AddComponent<MenuLogic2d>();
        level = managers->AddComponent<SceneLevelManager>();
        logic = managers->AddComponent<GameLogic2d>();
        generator = managers->AddComponent<RainbowGenerator>();
        // The template is the one registered in the constructor. It is assigned before EndBuild,
        // so the generator has its prefab when the build closes.
        generator->ballPrefab = rt().registry().FindTemplate(game_test::kLeastBallTemplate);
        generator->BallPoolSize = 2;
        rt().EndBuild();
        // Set before the step below, since the first frame already reads the level for the
        // tutorial flags.
        level->levelNumber = levelNumber;
        Step();
        engine::Time::SetTimeScale(1.0f);
    }

    // One ball of the game: launched, then drained. Answers whether it was the holy ball.
    bool PlayOneBall() {
        generator->SpawnBallAtPosition({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
        // The ball just spawned is the last in the list. Its holy flag is read before the loss is
        // reported, as the ball may not be usable afterwards.
        Ball2d* ball = generator->ballInGameList.back().Get();
        const bool holy = ball->IsHolyBall;
        generator->OnBallLost(ball);
        Step();
        return holy;
    }

    // Reads the menu's own panel state, so the tests see what the player would be shown.
    bool GameOverPanelOpen() const { return menus->IsPanelActive(MenuLogic2d::Panel::GameOver); }

    CameraZoom* zoom = nullptr;
    engine::GameObject* managers = nullptr;
    MenuLogic2d* menus = nullptr;
    SceneLevelManager* level = nullptr;
    GameLogic2d* logic = nullptr;
    RainbowGenerator* generator = nullptr;
};

TEST_F(GameLogic2dTest, DefaultGameHasFourBallsAndTheFourthIsHoly) {
    BuildBoard();
    ASSERT_EQ(logic->InitialNumberOfBalls, 4);
    logic->GameStart(true);

    // The number is read before each ball is played, so it names the ball about to be launched.
    // The panel must still be shut at that point, even before the fourth.
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE("ball " + std::to_string(number));
        EXPECT_EQ(logic->GetBallNumber(), number);
        EXPECT_FALSE(GameOverPanelOpen());
        EXPECT_EQ(PlayOneBall(), number == 4);
    }
    EXPECT_EQ(logic->GetRemainingBalls(), 0);
    EXPECT_TRUE(GameOverPanelOpen());
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    // The state stays Game: only the base-destruction ending ends it.
    EXPECT_EQ(logic->State, GD::STATE::Game);
}

TEST_F(GameLogic2dTest, InfiniteBallsServeAnotherBallAfterEveryLoss) {
    BuildBoard();
    logic->InfiniteBalls = true;
    logic->GameStart(true);
    for (int loss = 1; loss <= 6; ++loss) PlayOneBall();

    EXPECT_FALSE(GameOverPanelOpen());
    EXPECT_EQ(logic->GetBallNumber(), 7);
    // The count falls below zero instead of stopping there: ball 7 of an initial 4 gives 4 - 7 =
    // -3.
    EXPECT_EQ(logic->GetRemainingBalls(), -3);
}

TEST_F(GameLogic2dTest, ContinueClosesThePanelAndServesBallFive) {
    BuildBoard();
    logic->GameStart(true);
    for (int loss = 1; loss <= 4; ++loss) PlayOneBall();
    ASSERT_TRUE(GameOverPanelOpen());

    // The reward button continues while the panel holds the clock.
    logic->ContinueWithExtraBalls(1);
    // One extra ball raises the total from 4 to 5 and makes ball 5 the current one at once, before
    // any time passes.
    EXPECT_EQ(logic->InitialNumberOfBalls, 5);
    EXPECT_EQ(logic->GetBallNumber(), 5);
    // The open panel had stopped the clock; without this the wait below would not advance game
    // time.
    engine::Time::SetTimeScale(1.0f);
    // The next ball's entrance brings the launcher in and locks the flippers;
    // the sound coming back a second after the reward leaves them locked.
    GameLogic2d::AreFlippersDisabled = true;
    // Just past the one second after which the sound returns, so a flipper release tied to it
    // would show here.
    StepSeconds(1.1);
    EXPECT_FALSE(GameOverPanelOpen());
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled) << "the flippers woke while the launcher held the ball";

    // Ball 5 is an ordinary ball, its launch frees the flippers, and its loss
    // ends the game again.
    generator->SpawnBallAtPosition({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);
    // Played out by hand instead of through PlayOneBall, because the flippers have to be checked
    // between the launch and the loss.
    Ball2d* fifth = generator->ballInGameList.back().Get();
    EXPECT_FALSE(fifth->IsHolyBall);
    generator->OnBallLost(fifth);
    Step();
    EXPECT_TRUE(GameOverPanelOpen());
}

TEST_F(GameLogic2dTest, NoDecisionOnceTheBaseIsDestroyed) {
    BuildBoard();
    logic->GameStart(true);
    // Started before the first loss, so the fourth loss, which would otherwise open the panel,
    // must leave the ending to the destruction sequence.
    logic->InitDestructionProcess();
    for (int loss = 1; loss <= 4; ++loss) PlayOneBall();
    EXPECT_FALSE(GameOverPanelOpen());

    // The four balls took only a frame each, so the sequence was still running above. Its end
    // opens the panel and, unlike running out of balls, also changes the state.
    StepSeconds(2.1);
    EXPECT_TRUE(GameOverPanelOpen());
    EXPECT_EQ(logic->State, GD::STATE::GameOver);
}

TEST_F(GameLogic2dTest, KillCamRunsOncePerBoard) {
    BuildBoard();
    engine::GameObject* first = Create("LastInvader");
    engine::GameObject* second = Create("AnotherInvader");
    logic->ShowKillCam(first, nullptr);
    EXPECT_TRUE(MissionSystem::KillCamShown);
    EXPECT_EQ(zoom->ZoomTarget(), first);
    EXPECT_TRUE(logic->IsKillCamEnabled());

    // The second call names another target, so a kill cam that ran again would show up as a
    // changed zoom target.
    logic->ShowKillCam(second, nullptr);
    EXPECT_EQ(zoom->ZoomTarget(), first);
}

TEST_F(GameLogic2dTest, MultiplierTextCombinesBallRainbowAndMultiball) {
    struct Case {
        int ballMultiplier;
        bool rainbow;
        bool multiBall;
        std::string text;
    };
    // Rainbow and multiball each double the ball's multiplier: 3 x 2 x 2 gives 12X, while 5 with
    // multiball alone gives 10X.
    const Case cases[] = {
        {1, false, false, "1X"},
        {3, true, true, "12X"},
        {2, true, true, "8X"},
        {2, true, false, "4X"},
        {5, false, true, "10X"},
    };
    BuildBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ball2d::GlobalScoreMultiplier = c.ballMultiplier;
        generator->_isRainbow = c.rainbow;
        generator->IsMultiBall = c.multiBall;
        // The argument is 0 in each row, so the text can only come from the three values set
        // above.
        logic->SetMultiplier(0);
        EXPECT_EQ(menus->MultiplierText(), c.text);
    }
}

TEST_F(GameLogic2dTest, TutorialFlagsFollowTheLevel) {
    struct Flags {
        int controls;
        int missionSelection;
    };
    struct Case {
        int level;
        Flags whenStarted;
        Flags whenWon;
    };
    // Winning level 1 completes the controls tutorial. At level 7 the mission selection flag is
    // set by the first frame, and the win adds nothing.
    const Case cases[] = {
        {1, {0, 0}, {1, 0}},
        {7, {0, 1}, {0, 1}},
    };
    // A flag never stored reads as 0, the same as one not completed.
    const auto expectFlags = [](Flags expected) {
        EXPECT_EQ(engine::Settings::GetInt(GD::Tutorial1_ControlsComplete, 0), expected.controls);
        EXPECT_EQ(engine::Settings::GetInt(GD::Tutorial2_MissionSelectionComplete, 0), expected.missionSelection);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Settings persist between boards, so they are emptied before each build; otherwise the
        // controls flag won at level 1 would still be set at level 7.
        engine::Settings::DeleteAll();
        // The first frame checks the flags of a level that has only started.
        BuildBoard(c.level);
        expectFlags(c.whenStarted);
        logic->VerifyTutorialsComplete(true);
        expectFlags(c.whenWon);
    }
}

TEST_F(GameLogic2dTest, ErrorsOfTheLogAreKeptAndOtherLinesIgnored) {
    BuildBoard();
    engine::Log::Write(engine::LogType::Error, "texture missing", "at Board.cpp:12");
    // Neither line may replace the error text and stack kept from the call above.
    engine::Log::Info("an ordinary line");
    engine::Log::Warning("a warning");
    EXPECT_EQ(logic->output, "texture missing");
    EXPECT_EQ(logic->stack, "at Board.cpp:12");

    // A disabled controller no longer listens.
    logic->SetEnabled(false);
    engine::Log::Exception("after disabling");
    EXPECT_EQ(logic->output, "texture missing");
}

TEST_F(GameLogic2dTest, MissileNeedsAFullEnergyBar) {
    BuildBoard();
    // 49 is one short, and the single point after it fills the bar at 50.
    logic->GrantEnergy(49);
    EXPECT_FALSE(logic->CanGrabMissile());
    logic->GrantEnergy(1);
    EXPECT_TRUE(logic->CanGrabMissile());
    // The bar never holds more than its full value.
    logic->GrantEnergy(500);
    EXPECT_TRUE(logic->CanGrabMissile());
    // A fill of exactly 1 after 550 points granted shows that the surplus is dropped.
    EXPECT_FLOAT_EQ(menus->EnergyFill(), 1.0f);
}

}  // namespace
}  // namespace orvane
