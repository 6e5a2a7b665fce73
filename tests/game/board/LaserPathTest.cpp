// Neon laser lines and curved path lines.
#include "game/board/LaserPath.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/PathLineRenderer.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector3;
using orvane::BoardStateManager;
using orvane::LaserPath;
using orvane::PathLineRenderer;

// Paths look for the board during a frame, not when they are added. Tests therefore build the
// board and set a path's fields first, then step once before they read NeonPath or the line.
class LaserPathTest : public testing_support::EngineTest {
protected:
    void SetUp() override { game_test::ResetBoardStatics(); }

    BoardStateManager* BuildBoard() {
        auto* board = Create("BoardStateManager")->AddComponent<BoardStateManager>();
        // One sprite for each level from 0 to 3, all with different names, so a wrong index shows
        // up as a different texture.
        for (const char* name : {"Square", "Disc", "Circle", "Ring"})
            board->NeonSprites.push_back(engine::SpriteLibrary::Get(name));
        return board;
    }
    engine::LineRenderer* Line(const std::string& name, std::shared_ptr<engine::Material> material) {
        auto* line = Create(name)->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(std::move(material));
        return line;
    }
};

TEST_F(LaserPathTest, RegisteredPathsTakeTheNeonTextureOfEveryLevel) {
    BoardStateManager* board = BuildBoard();
    // Both lines share this material, so its texture alone cannot tell which path was updated. The
    // colour check on the second line covers that.
    const auto neon = engine::Material::Create("Neon", engine::BlendMode::Additive);
    engine::LineRenderer* first = Line("First", neon);
    engine::LineRenderer* second = Line("Second", neon);
    first->gameObject()->AddComponent<LaserPath>();
    second->gameObject()->AddComponent<LaserPath>();
    Step(1);
    ASSERT_EQ(board->NeonPath.size(), 2u);
    EXPECT_EQ(neon->mainTexture(), board->NeonSprites[0]);
    for (int level : {1, 3, 2}) {
        board->SetBaseState(level);
        EXPECT_EQ(neon->mainTexture(), board->NeonSprites[static_cast<std::size_t>(level)]) << level;
        // The start colour is the gradient's value at 0. The second path was added last, so an
        // update that stopped after the first would be caught here.
        EXPECT_EQ(second->startColor(), board->NormalGradient.Evaluate(0.0f));
    }
}

TEST_F(LaserPathTest, APathRegistersOnlyWhenAskedAndWhenABoardExists) {
    const auto neon = engine::Material::Create("Neon");
    // No board at all: nothing to register with, and nothing breaks.
    Line("Early", neon)->gameObject()->AddComponent<LaserPath>();
    // This frame is the early path's chance to register, and it passes without a board. The path
    // does not try again: once a board exists, the list still ends up with one entry, and that is
    // not this path's line.
    Step(1);

    BoardStateManager* board = BuildBoard();
    auto* quiet = Line("Quiet", neon)->gameObject()->AddComponent<LaserPath>();
    // Setting the flag after AddComponent is soon enough, because registration waits for the next
    // step.
    quiet->RegisterWithBoardManager = false;
    // A path drawing another object's line registers that line.
    engine::LineRenderer* elsewhere = Line("Elsewhere", neon);
    // This object has no line renderer of its own, so the only line it can register is the one
    // assigned to it.
    auto* remote = Create("Remote")->AddComponent<LaserPath>();
    remote->LinePathRenderer = elsewhere;
    Step(1);
    ASSERT_EQ(board->NeonPath.size(), 1u);
    EXPECT_EQ(board->NeonPath[0].Get(), elsewhere);
}

TEST_F(LaserPathTest, DrawPathLaysThePointsOnTheDirectChildrenInOrder) {
    // The game's own layers, as the board scene declares them.
    std::vector<std::string> layers;
    for (std::string_view name : orvane::GlobalDeclarations::SortingLayerOrder) layers.emplace_back(name);
    // The layers must be declared before the path uses one by name, or the BoardElements check
    // below would have no such layer to find.
    engine::SortingLayer::SetLayers(layers);
    engine::LineRenderer* line = Line("Laser", engine::Material::Create("Neon"));
    engine::Transform* root = line->transform();
    // The root sits off the origin to tell world from local positions. The first waypoint is at
    // (0, 2) in the world but (-1, 1) relative to the root, and the line must hold (0, 2).
    root->SetPosition({1.0f, 1.0f, 0.0f});
    const Vector3 places[] = {{0.0f, 2.0f, 0.0f}, {3.0f, -1.0f, 0.0f}, {-2.0f, 4.0f, 0.0f}};
    for (const Vector3& at : places) Create("Waypoint", root)->transform()->SetPosition(at);
    // A walk through all descendants would pick this up and give four points instead of three.
    Create("Grandchild", root->GetChild(0))->transform()->SetPosition({9.0f, 9.0f, 0.0f});
    auto* laser = line->gameObject()->AddComponent<LaserPath>();
    laser->SortingLayerName = "BoardElements";
    Step(1);
    laser->DrawPath();
    ASSERT_EQ(line->positionCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line->GetPosition(i), places[i]) << i;
    EXPECT_EQ(line->sortingLayerName(), "BoardElements");
}

// One pulse leg lasts three seconds. An opaque white line runs from alpha 1 to 0.5 and back to 1;
// a line of another colour is first set to white at 0.5, then runs to 1 and back to 0.5.
TEST_F(LaserPathTest, ChangeColorPulsesBetweenOpaqueAndHalfWhiteThreeSecondsEachWay) {
    struct Case {
        const char* name;
        Color start;
        float alphaAfterThree;
        float alphaAfterSix;
    };
    const Case cases[] = {{"an opaque white line dims first", Color::White(), 0.5f, 1.0f},
                          {"any other line jumps to half white and brightens", Color(0.2f, 1.0f, 0.3f, 1.0f), 1.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LineRenderer* line = Line("Laser", engine::Material::Create("Neon"));
        line->SetColors(c.start, c.start);
        auto* laser = line->gameObject()->AddComponent<LaserPath>();
        Step(1);
        laser->ChangeColor();
        StepSeconds(1.5);
        const float halfway = line->startColor().a;
        // Halfway through a leg a linear fade would stand at 0.75. The wide bounds accept an eased
        // fade too, yet still reject a line that has not moved or has already arrived.
        EXPECT_GT(halfway, 0.55f);
        EXPECT_LT(halfway, 0.95f);
        // The second case starts with red at 0.2, so a full red here shows that the colour jumps
        // to white instead of blending towards it.
        EXPECT_FLOAT_EQ(line->startColor().r, 1.0f);
        // The extra 0.05 s steps just past the turn. At a linear 0.5 per three seconds that moves
        // alpha by about 0.008, well inside the 0.03 tolerance.
        StepSeconds(1.5 + 0.05);
        EXPECT_NEAR(line->startColor().a, c.alphaAfterThree, 0.03f);
        EXPECT_NEAR(line->endColor().a, c.alphaAfterThree, 0.03f);
        StepSeconds(3.0);
        EXPECT_NEAR(line->startColor().a, c.alphaAfterSix, 0.03f);
        engine::Destroy(line->gameObject());
        Step(1);
    }
}

TEST_F(LaserPathTest, ADestroyedPathStopsPulsing) {
    engine::LineRenderer* line = Line("Laser", engine::Material::Create("Neon"));
    auto* laser = line->gameObject()->AddComponent<LaserPath>();
    Step(1);
    laser->ChangeColor();
    StepSeconds(1.0);
    engine::Destroy(line->gameObject());
    // Seven seconds outlast both legs of a pulse, so a callback still aimed at the destroyed line
    // would have fired by now. Getting through without a crash is the whole check.
    StepSeconds(7.0);
    SUCCEED();
}

// ---- Curved path lines ------------------------------------------------------------

class PathLineRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override { game_test::ResetBoardStatics(); }

    // Waypoints are world positions and become children before the path component is added; the
    // single step then draws the curve. The returned line is therefore ready to read, but later
    // changes to the waypoints would need another step.
    engine::LineRenderer* Path(Vector3 at, const std::vector<Vector3>& waypoints, bool circular) {
        engine::GameObject* root = Create("Path");
        root->transform()->SetPosition(at);
        for (const Vector3& w : waypoints) Create("Waypoint", root->transform())->transform()->SetPosition(w);
        auto* line = root->AddComponent<engine::LineRenderer>();
        root->AddComponent<PathLineRenderer>()->IsCircular = circular;
        Step(1);
        return line;
    }
};

TEST_F(PathLineRendererTest, WithoutWaypointsElevenPointsSitOnTheObject) {
    engine::LineRenderer* line = Path({1.234f, -2.5f, 7.0f}, {}, false);
    // With no waypoints there is still one piece, running from the object to itself. A piece has
    // eleven points because both of its ends are included.
    ASSERT_EQ(line->positionCount(), 11);
    for (int i = 0; i < 11; ++i) {
        // The position is rounded to hundredths, 1.234 to 1.23, and the depth of 7 is dropped to
        // 0.
        EXPECT_FLOAT_EQ(line->GetPosition(i).x, 1.23f) << i;
        EXPECT_FLOAT_EQ(line->GetPosition(i).y, -2.5f) << i;
        EXPECT_FLOAT_EQ(line->GetPosition(i).z, 0.0f) << i;
    }
}

TEST_F(PathLineRendererTest, PiecesRunThroughEveryWaypointAndJoinTwice) {
    const std::vector<Vector3> waypoints{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {0.0f, 3.0f, 0.0f}};
    engine::LineRenderer* line = Path({0.0f, 0.0f, 0.0f}, waypoints, false);
    // The object itself counts as the first point: with three waypoints that makes four pieces of
    // eleven points, 44 in all.
    ASSERT_EQ(line->positionCount(), 44);
    // Each piece starts on its own waypoint and ends on the next one.
    const Vector3 starts[] = {{0.0f, 0.0f, 0.0f}, waypoints[0], waypoints[1], waypoints[2]};
    for (int piece = 0; piece < 4; ++piece) {
        const Vector3 first = line->GetPosition(piece * 11);
        EXPECT_NEAR(first.x, starts[piece].x, 1e-5f) << piece;
        EXPECT_NEAR(first.y, starts[piece].y, 1e-5f) << piece;
    }
    // Neighbouring pieces both store their shared point, so positions 10 and 11 are equal, as are
    // 21 and 22, and 32 and 33.
    for (int piece = 0; piece < 3; ++piece) EXPECT_EQ(line->GetPosition(piece * 11 + 10), line->GetPosition(piece * 11 + 11));
    // Halfway along the first piece, by the curve with the first point repeated.
    const Vector3 mid = PathLineRenderer::CurvePoint({0, 0, 0}, {0, 0, 0}, waypoints[0], waypoints[1], 0.5f);
    EXPECT_NEAR(line->GetPosition(5).x, mid.x, 1e-5f);
    EXPECT_NEAR(line->GetPosition(5).y, mid.y, 1e-5f);
    // The last piece leaves the end point and comes back to it.
    EXPECT_EQ(line->GetPosition(43), line->GetPosition(33));
}

TEST_F(PathLineRendererTest, ACircularPathStartsAndEndsOnTheLastWaypoint) {
    const std::vector<Vector3> waypoints{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {-1.0f, 1.5f, 0.0f}};
    engine::LineRenderer* line = Path({5.0f, 5.0f, 0.0f}, waypoints, true);
    ASSERT_EQ(line->positionCount(), 44);
    // The loop closes on the last waypoint at (-1, 1.5), not on the object at (5, 5), which an
    // open path would start from.
    EXPECT_NEAR(line->GetPosition(0).x, -1.0f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(0).y, 1.5f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(43).x, -1.0f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(43).y, 1.5f, 1e-5f);
}

TEST_F(PathLineRendererTest, CurvePointsAreRoundedToHundredthsHalvesToEven) {
    // A straight piece from 0 to 1 with matching outer points: the curve is the line itself.
    const Vector3 p = PathLineRenderer::CurvePoint({-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.125f);
    EXPECT_FLOAT_EQ(p.x, 0.12f);
    const Vector3 q = PathLineRenderer::CurvePoint({-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.375f);
    EXPECT_FLOAT_EQ(q.x, 0.38f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
}

}  // namespace
