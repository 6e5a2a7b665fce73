// The background grid's look and the adaptors that push and light it.
#include "game/board/GridAppearance.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ApplyForceToBackgroundGrid.h"
#include "game/board/ApplyLightToBackgroundGrid.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using orvane::BoardStateManager;
using orvane::GridAppearance;

const Color kGridColour{0.4f, 0.6f, 1.0f, 0.8f};

// Builds the grid, its look and the board manager in separate steps, so that a test can leave one
// out. Tests that need the grid in its final colour step 3 s first, because GridAppearance fades
// it in over 2.5 s.
class GridAppearanceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        game_test::ResetBoardStatics();
    }

    // A small grid (columns and rows at every unit) with its look.
    void BuildGrid(bool withLook = true) {
        gridObject = Create("BackgroundGrid");
        grid = gridObject->AddComponent<engine::VectorGrid>();
        grid->size = {8.0f, 8.0f};
        grid->spacing = {1.0f, 1.0f};
        // The colour must be in place before the look is added, which takes it as its original
        // colour and then makes the grid transparent.
        grid->SetThickLineSpawnColor(kGridColour);
        grid->ResetGrid();
        if (withLook) {
            look = gridObject->AddComponent<GridAppearance>();
            look->GridRadius = 6.0f;
        }
    }
    // The manager finds the grid by name when it wakes, so the grid comes first.
    void BuildBoard() {
        board = Create("BoardStateManager")->AddComponent<BoardStateManager>();
        // After BuildGrid(false) look is null, so the manager has no look to pass light to; pushes
        // still reach the grid.
        board->Grid = look;
    }
    engine::Vector2 CentreOffset() const { return grid->PointOffset(grid->columns() / 2, grid->rows() / 2 - 1); }
    // Adds lengths, not vectors, so that pushes in opposite directions cannot cancel out to zero.
    float TotalDisplacement() const {
        float sum = 0.0f;
        for (int c = 0; c < grid->columns(); ++c)
            for (int r = 0; r < grid->rows(); ++r) sum += glm::length(grid->PointOffset(c, r));
        return sum;
    }
    Color CentreColour() const { return grid->PointColor(grid->columns() / 2, grid->rows() / 2); }

    engine::GameObject* gridObject = nullptr;
    engine::VectorGrid* grid = nullptr;
    GridAppearance* look = nullptr;
    BoardStateManager* board = nullptr;
};

TEST_F(GridAppearanceTest, TheGridStartsTransparentAndFadesInToItsColourInTwoAndAHalfSeconds) {
    BuildGrid();
    Step(1);
    // The look keeps the original colour while the grid's own spawn colour has alpha 0; the fade
    // needs that stored copy as its target.
    EXPECT_EQ(look->OriginalColor(), kGridColour);
    EXPECT_FLOAT_EQ(grid->thickLineSpawnColor().a, 0.0f);
    const float early = CentreColour().a;
    EXPECT_LT(early, 0.1f);

    StepSeconds(1.2);
    const float halfway = CentreColour().a;
    EXPECT_GT(halfway, early);
    // 1.2 + 1.5 s is past the 2.5 s fade, so the points should have reached the stored colour.
    StepSeconds(1.5);
    const Color lit = CentreColour();
    EXPECT_NEAR(lit.a, kGridColour.a, 0.05f);
    EXPECT_NEAR(lit.b, kGridColour.b, 0.05f);
    // The fade is over: nothing changes any more.
    StepSeconds(1.0);
    EXPECT_NEAR(CentreColour().a, lit.a, 1e-4f);
}

TEST_F(GridAppearanceTest, SetColorGivesTheGridMaterialTheSpritesTexture) {
    BuildGrid();
    Step(1);
    engine::Sprite* neon = engine::SpriteLibrary::Get("Square");
    look->SetColor(neon);
    ASSERT_NE(grid->sharedMaterial(), nullptr);
    EXPECT_EQ(grid->sharedMaterial()->mainTexture(), neon);
    // Its own copy: the engine's shared default keeps no texture.
    EXPECT_EQ(engine::Material::DefaultAdditive()->mainTexture(), nullptr);
}

TEST_F(GridAppearanceTest, AnOverridingLightReplacesTheColourAtItsCentre) {
    BuildGrid();
    // The fade must be over, or it could change the points' colour alongside the light.
    StepSeconds(3.0);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    look->AddLightToGrid(grid->PointWorldPosition(grid->columns() / 2, grid->rows() / 2), 2.0f, red, true);
    // Read without a step in between: the light changes the points at once.
    const Color centre = CentreColour();
    EXPECT_NEAR(centre.r, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.g, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.a, 1.0f, 1e-4f);
    // Outside the widest ring the grid keeps its colour.
    EXPECT_NEAR(grid->PointColor(0, 0).b, kGridColour.b, 0.05f);
    // Lights never push.
    EXPECT_FLOAT_EQ(TotalDisplacement(), 0.0f);
}

TEST_F(GridAppearanceTest, ALookWithoutAGridDoesNothing) {
    auto* lonely = Create("NoGrid")->AddComponent<GridAppearance>();
    // The frames let the look start and update without a grid; reaching the end of the test
    // without a crash is the check.
    Step(2);
    lonely->AddLightToGrid({0.0f, 0.0f, 0.0f}, 2.0f, Color::White(), true);
    lonely->SetColor(engine::SpriteLibrary::Get("Square"));
    SUCCEED();
}

TEST_F(GridAppearanceTest, ABallPushesTheGridOnlyWhileOneIsInAGridArea) {
    BuildGrid(false);
    BuildBoard();
    engine::GameObject* ball = Create("Ball");
    ball->transform()->SetPosition({0.3f, 0.2f, 0.0f});
    ball->AddComponent<orvane::ApplyForceToBackgroundGrid>();

    Step(5);
    EXPECT_EQ(board->CurrentForcesOnGrid, 0);
    EXPECT_FLOAT_EQ(TotalDisplacement(), 0.0f);

    // The flag is static, so setting it stands in for a ball entering a real area.
    orvane::BallInAreaTrigger::IsBallInArea = true;
    Step(1);
    EXPECT_EQ(board->CurrentForcesOnGrid, 1);
    // The push is counted in the frame it is made, but the displacement is read a frame later,
    // once the grid has had time to move.
    Step(1);
    EXPECT_GT(TotalDisplacement(), 0.0f);
}

TEST_F(GridAppearanceTest, ABallStopsPushingOnceTheManagersForceCapIsReached) {
    BuildGrid(false);
    BuildBoard();
    orvane::BallInAreaTrigger::IsBallInArea = true;
    Create("Ball")->AddComponent<orvane::ApplyForceToBackgroundGrid>();
    // The ball pushes once a frame, so without the cap the count would end 5 above
    // MaxForcesOnGrid.
    Step(orvane::GlobalDeclarations::MaxForcesOnGrid + 5);
    EXPECT_EQ(board->CurrentForcesOnGrid, orvane::GlobalDeclarations::MaxForcesOnGrid);
    // The grid settles back to rest: no further push arrives.
    StepSeconds(6.0);
    EXPECT_LT(TotalDisplacement(), 1e-3f);
}

TEST_F(GridAppearanceTest, AFixedLightShinesThroughTheManagerWithItsColourOverTheGrid) {
    BuildGrid();
    // The light goes from the adaptor through the manager to the look, so this test needs all
    // three, unlike the push tests.
    BuildBoard();
    StepSeconds(3.0);
    engine::GameObject* lamp = Create("Lamp");
    lamp->transform()->SetPosition(grid->PointWorldPosition(grid->columns() / 2, grid->rows() / 2));
    auto* light = lamp->AddComponent<orvane::ApplyLightToBackgroundGrid>();
    light->LightColor = Color{0.0f, 1.0f, 0.0f, 1.0f};
    light->LightRadius = 2.0f;
    Step(1);
    // The grid's own green is 0.6 and its red 0.4, so values of 1 and 0 at this point come from
    // the lamp.
    EXPECT_NEAR(CentreColour().g, 1.0f, 1e-4f);
    EXPECT_NEAR(CentreColour().r, 0.0f, 1e-4f);
}

TEST_F(GridAppearanceTest, AdaptorsWithoutABoardDoNothing) {
    BuildGrid();
    StepSeconds(3.0);
    const Color before = CentreColour();
    // The area flag is on, so the absent manager is what keeps the ball from pushing.
    orvane::BallInAreaTrigger::IsBallInArea = true;
    engine::GameObject* ball = Create("Ball");
    ball->AddComponent<orvane::ApplyForceToBackgroundGrid>();
    auto* light = ball->AddComponent<orvane::ApplyLightToBackgroundGrid>();
    light->LightColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    Step(3);
    EXPECT_FLOAT_EQ(TotalDisplacement(), 0.0f);
    // Exact equality works because the fade ended within the 3 s above, so the colour no longer
    // drifts from frame to frame.
    EXPECT_EQ(CentreColour(), before);
}

}  // namespace
