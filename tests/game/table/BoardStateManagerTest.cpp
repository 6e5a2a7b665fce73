/*
 * Checks what the board manager does to the objects it holds: flipper skins and movement, the
 * score multiplier, lane and grid lights, forces on the grid, and the second floor with its
 * camera. Each test first calls BuildBoard, then calls the manager directly and reads the outcome
 * from the flippers, materials, camera or log. Movement by press is immediate, while the
 * second-floor fades need time to pass, so those tests choose their waits to fall inside or after
 * a fade.
 */
#include "game/table/BoardStateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/TapInput.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/Flipper2d.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// A board with a main camera, the menus, the press flags, the generator and
// the manager with its two main flippers.
class BoardStateManagerTest : public testing_support::EngineTest {
protected:
    // These classes keep static state that outlives a single test, so it is cleared before any
    // board is built.
    BoardStateManagerTest() {
        GD::ResetStatics();
        Ball2d::ResetStatics();
        BallGenerator2d::ResetStatics();
        BoardStateManager::ResetStatics();
        MenuLogic2d::ResetStatics();
        TapInput::ResetStatics();
    }

    // The vector owns each sprite through its own pointer, so the raw pointers handed out stay
    // valid while the vector grows and until the fixture goes.
    engine::Sprite* MakeSprite(const std::string& name) {
        sprites.push_back(std::make_unique<engine::Sprite>(name, 1, 1));
        return sprites.back().get();
    }

    Flipper2d* AddFlipper(const std::string& name, bool right, engine::Transform* parent = nullptr) {
        engine::GameObject* object = Create(name, parent);
        Flipper2d* flipper = object->AddComponent<Flipper2d>();
        flipper->RightFlipper = right;
        return flipper;
    }

    // withGrid: a background grid for the manager to find when it wakes.
    void BuildBoard(bool withGrid = false) {
        // The references are wired up between BeginBuild and EndBuild, so the manager has its
        // flippers, skins and second floor before the first step.
        rt().BeginBuild();
        engine::GameObject* cameraObject = Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(GD::BottomFloorOrthoSize);
        if (withGrid) grid = Create("BackgroundGrid")->AddComponent<engine::VectorGrid>();
        engine::GameObject* managers = Create("Managers");
        menus = managers->AddComponent<MenuLogic2d>();
        input = managers->AddComponent<TapInput>();
        generator = managers->AddComponent<BallGenerator2d>();
        board = managers->AddComponent<BoardStateManager>();
        left = AddFlipper("FlipperLeft", false);
        right = AddFlipper("FlipperRight", true);
        left->ActiveSprite = right->ActiveSprite = greenUp;
        left->InactiveSprite = right->InactiveSprite = greenDown;
        board->FlipperLeft = left;
        board->FlipperRight = right;
        board->YellowActive = MakeSprite("yellowUp");
        board->YellowInactive = MakeSprite("yellowDown");
        board->RedActive = MakeSprite("redUp");
        board->RedInactive = MakeSprite("redDown");
        board->BlueActive = MakeSprite("blueUp");
        board->BlueInactive = MakeSprite("blueDown");
        secondFloor = Create("SecondFloor");
        secondFloor->SetActive(false);
        board->SecondFloorRoot = secondFloor;
        secondFloorMaterial = engine::Material::Create("SecondFloor");
        board->SecondFloorMaterials = {secondFloorMaterial};
        rt().EndBuild();
        Step();
        // Set after the first step, so the tests start at normal speed whatever scale that step
        // left.
        engine::Time::SetTimeScale(1.0f);
    }

    // Sets the press flags and calls MoveFlippers itself, so a test sees the effect at once, with
    // no touch injected and no frame run.
    void Press(bool leftHalf, bool rightHalf) {
        input->IsLeftScreenPressed = leftHalf;
        input->IsRightScreenPressed = rightHalf;
        board->MoveFlippers();
    }

    // Must stay above greenUp and greenDown. Members are initialised in the order they are
    // declared, and both of those initialisers call MakeSprite, which adds to this vector.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    engine::Sprite* greenUp = MakeSprite("greenUp");
    engine::Sprite* greenDown = MakeSprite("greenDown");
    engine::Camera* camera = nullptr;
    engine::VectorGrid* grid = nullptr;
    MenuLogic2d* menus = nullptr;
    TapInput* input = nullptr;
    BallGenerator2d* generator = nullptr;
    BoardStateManager* board = nullptr;
    Flipper2d* left = nullptr;
    Flipper2d* right = nullptr;
    engine::GameObject* secondFloor = nullptr;
    std::shared_ptr<engine::Material> secondFloorMaterial;
};

TEST_F(BoardStateManagerTest, ColourLevelSetsSkinsMultiplierAndSparkles) {
    // The level is the state capped at 3 and the multiplier is the state plus one, so state 5
    // gives level 3 and multiplier 6.
    struct Case {
        int newState;
        const char* activeSkin;
        int level;
        int multiplier;
        // A reference, so it must name a string that outlives the table; the rows use the names
        // held by GlobalDeclarations.
        const std::string& sparkle;
    };
    const Case cases[] = {
        {0, "greenUp", 0, 1, GD::LaserImpactSparkleGreen},
        {1, "yellowUp", 1, 2, GD::LaserImpactSparkleYellow},
        {2, "redUp", 2, 3, GD::LaserImpactSparkleRed},
        {3, "blueUp", 3, 4, GD::LaserImpactSparkleBlue},
        // The colour stops at blue while the multiplier keeps rising.
        {5, "blueUp", 3, 6, GD::LaserImpactSparkleBlue},
    };
    BuildBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.newState));
        // Puts the green skins back, so a row cannot pass on what the row before it left on the
        // flippers.
        board->SetFlippers(greenUp, greenDown);
        board->SetBaseState(c.newState);
        EXPECT_EQ(left->ActiveSprite->name(), c.activeSkin);
        EXPECT_EQ(right->ActiveSprite->name(), c.activeSkin);
        EXPECT_EQ(board->GetBaseState(), c.level);
        EXPECT_EQ(Ball2d::GlobalScoreMultiplier, c.multiplier);
        EXPECT_EQ(board->GetCurrentLaserSparkleName(), c.sparkle);
    }
}

TEST_F(BoardStateManagerTest, RecolouringStopsAtTheFirstStepThatFails) {
    BuildBoard();
    // One sprite for each level from 0 to 3. The lane light starts with none, so a null sprite
    // later means that its step was not reached.
    engine::Sprite* laneSprites[] = {MakeSprite("lane0"), MakeSprite("lane1"), MakeSprite("lane2"),
                                     MakeSprite("lane3")};
    board->LaneLightSprites.assign(std::begin(laneSprites), std::end(laneSprites));
    auto* lane = Create("LaneLight")->AddComponent<engine::SpriteRenderer>();
    board->LaneLights.emplace_back(lane->gameObject());
    board->GridLight = engine::Material::Create("GridLight");

    // The grid light has no colour for level 2: nothing after it changes.
    board->BallLightColors = {engine::Color::Green()};
    // Level 2 needs the third colour and the list has one. Recolouring logs the name of the list
    // and stops there, before the lane lights, so the lane sprite stays null.
    board->SetAll(2);
    EXPECT_EQ(lane->sprite(), nullptr);
    EXPECT_TRUE(LogContains("BallLightColors"));

    board->BallLightColors = {engine::Color::Green(), engine::Color::Yellow(), engine::Color::Red(),
                              engine::Color::Blue()};
    board->SetAll(2);
    EXPECT_EQ(lane->sprite(), laneSprites[2]);
    EXPECT_EQ(board->GridLight->color(), engine::Color::Red());
}

TEST_F(BoardStateManagerTest, FlipperDriveFollowsThePressedHalves) {
    struct Case {
        bool leftPressed;
        bool rightPressed;
        bool leftUp;
        bool rightUp;
    };
    // The rows run on one board in this order, so the last one also checks that both sides come
    // down again after being raised.
    const Case cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, true},
        {false, false, false, false},
    };
    BuildBoard();
    Flipper2d* extraLeft = AddFlipper("ExtraLeft", false);
    Flipper2d* extraRight = AddFlipper("ExtraRight", true);
    board->AddExtraFlipper(extraLeft);
    board->AddExtraFlipper(extraRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leftPressed ? "left " : "") + (c.rightPressed ? "right" : ""));
        Press(c.leftPressed, c.rightPressed);
        EXPECT_EQ(left->IsUp(), c.leftUp);
        EXPECT_EQ(extraLeft->IsUp(), c.leftUp);
        EXPECT_EQ(right->IsUp(), c.rightUp);
        EXPECT_EQ(extraRight->IsUp(), c.rightUp);
    }
}

TEST_F(BoardStateManagerTest, PausedMenusMoveNoFlipper) {
    BuildBoard();
    // Puts both flippers down before the pause, so a press that got through while paused would
    // show as a change.
    Press(false, false);
    menus->PressPauseButton();
    ASSERT_TRUE(menus->IsGamePaused());
    Press(true, true);
    EXPECT_FALSE(left->IsUp());
    EXPECT_FALSE(right->IsUp());
}

TEST_F(BoardStateManagerTest, RemovedExtraFlippersLeaveTheMainOnesWorking) {
    BuildBoard();
    // The extra flipper sits under a parent of its own, and DisableExtraFlippers destroys that
    // parent as well.
    engine::GameObject* holder = Create("ExtraFlipperHolder");
    Flipper2d* extra = AddFlipper("Extra", false, holder->transform());
    board->AddExtraFlipper(extra);

    board->DisableExtraFlippers();
    EXPECT_TRUE(holder->IsDestroyed());
    Step();
    Press(true, true);
    EXPECT_TRUE(left->IsUp());
    EXPECT_TRUE(right->IsUp());

    // A flipper registered afterwards is driven again.
    Flipper2d* later = AddFlipper("Later", true);
    board->AddExtraFlipper(later);
    // Down first and then up, so the two checks show that the new flipper follows the press and is
    // not just in the state it was created with.
    Press(false, false);
    EXPECT_FALSE(later->IsUp());
    Press(false, true);
    EXPECT_TRUE(later->IsUp());
}

TEST_F(BoardStateManagerTest, GridTakesTenForcesInTheBoardsLife) {
    for (bool withGrid : {false, true}) {
        SCOPED_TRACE(withGrid ? "with a grid" : "without a grid");
        // The second round builds another board in the same test, so the manager's statics are
        // cleared again; BuildBoard then points the fixture's fields at the new objects.
        BoardStateManager::ResetStatics();
        BuildBoard(withGrid);
        // Twelve calls against a limit of ten: the count stops at the limit, and it rises even
        // when there is no grid to push.
        for (int i = 0; i < 12; ++i) board->ApplyForceToGrid({0.0f, 0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(board->CurrentForcesOnGrid, GD::MaxForcesOnGrid);
    }
}

TEST_F(BoardStateManagerTest, FadeInDuringAFadeOutKeepsTheSecondFloorAndItsCamera) {
    BuildBoard();
    engine::GameObject* ramp = Create("SecondFloorRamp");
    board->SecondFloorObjects.emplace_back(ramp);
    board->FadeInSecondFloor();
    StepSeconds(1.5);
    ASSERT_FLOAT_EQ(camera->orthographicSize(), GD::SecondFloorOrthoSize);

    board->FadeOutSecondFloor(1.2f, true, false);
    // Half a second leaves the fade-out unfinished, so the next call arrives while it is still
    // running.
    StepSeconds(0.5);
    board->FadeInSecondFloor();
    // Longer than the fade-out needs to finish, so if its ending still ran, the floor would be
    // hidden or the camera lowered by the time of the checks.
    StepSeconds(3.0);

    EXPECT_TRUE(secondFloor->activeSelf());
    EXPECT_TRUE(ramp->activeSelf());
    EXPECT_FLOAT_EQ(secondFloorMaterial->color().a, 1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GD::SecondFloorOrthoSize);
}

TEST_F(BoardStateManagerTest, FadeOutHidesTheFloorAndBringsTheCameraDown) {
    BuildBoard();
    engine::GameObject* ramp = Create("SecondFloorRamp");
    board->SecondFloorObjects.emplace_back(ramp);
    board->FadeInSecondFloor();
    StepSeconds(1.5);

    board->FadeOutSecondFloor(1.2f, true, false);
    // Past the end of the fade, when the floor and its listed objects are switched off and not
    // merely transparent.
    StepSeconds(2.0);
    EXPECT_FALSE(secondFloor->activeSelf());
    EXPECT_FALSE(ramp->activeSelf());
    EXPECT_FLOAT_EQ(secondFloorMaterial->color().a, 0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GD::BottomFloorOrthoSize);
}

TEST_F(BoardStateManagerTest, MultiballFadesLeaveTheCameraAlone) {
    BuildBoard();
    // Set before the first fade, because this flag is what keeps the fades from moving the camera.
    generator->IsMultiBall = true;
    board->FadeInSecondFloor();
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GD::BottomFloorOrthoSize);
    EXPECT_TRUE(secondFloor->activeSelf());

    // Differs from the size the fade-out normally returns to, so a camera that was moved after all
    // would show.
    camera->SetOrthographicSize(GD::MultiBallOrthoSize);
    board->FadeOutSecondFloor(1.2f, true, false);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GD::MultiBallOrthoSize);
    EXPECT_FALSE(secondFloor->activeSelf());
}

}  // namespace
}  // namespace orvane
