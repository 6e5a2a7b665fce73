#include <gtest/gtest.h>

#include "engine/render/AfterImageTrail.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/SoftwareCanvas.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class EffectsTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.05;
};

TEST_F(EffectsTest, TrailPointsFollowTheObjectAndAgeInGameTime) {
    GameObject* go = Create("mover");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 5; ++i) {
        go->transform()->SetPosition({i * 1.0f, 0, 0});
        Step(1, kFrame);
    }
    ASSERT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));  // oldest first
    EXPECT_EQ(trail->GetPosition(4), Vector3(4, 0, 0));

    // Small moves add nothing; a paused game keeps every point.
    go->transform()->SetPosition({4.05f, 0, 0});
    Step(1, kFrame);
    EXPECT_EQ(trail->positionCount(), 5);
    Time::SetTimeScale(0.0f);
    Step(40, kFrame);
    EXPECT_EQ(trail->positionCount(), 5);

    // In game time the points expire after `time` seconds, oldest first.
    Time::SetTimeScale(1.0f);
    Step(6, kFrame);
    EXPECT_LT(trail->positionCount(), 5);
    trail->emitting = false;
    Step(12, kFrame);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    Step(1, kFrame);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(EffectsTest, LinePositionsWidthsAndGradient) {
    auto* line = Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 1, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 1, 0));
    EXPECT_EQ(line->GetPosition(7), Vector3(0, 0, 0));

    line->SetWidth(0.2f, 0.6f);
    EXPECT_FLOAT_EQ(line->widthCurve().Evaluate(0.5f) * line->widthMultiplier, 0.4f);
    line->SetEndWidth(1.0f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth(), 1.0f);

    line->SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    const Color mid = line->colorGradient().Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    line->SetStartColor(Color::White());
    EXPECT_EQ(line->startColor(), Color::White());
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0));

    // Local positions follow the object.
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(line->WorldPosition(2), Vector3(12, 0, 0));
    const Bounds b = line->bounds();
    EXPECT_LE(b.min().x, 10.0f);
    EXPECT_GE(b.max().x, 12.0f);
}

TEST_F(EffectsTest, GridForcesDisplaceAndTheSpringsBringItBack) {
    GameObject* go = Create("grid");
    auto* grid = go->AddComponent<VectorGrid>();
    grid->size = {8, 8};
    grid->spacing = {1, 1};
    grid->ResetGrid();
    ASSERT_EQ(grid->columns(), 9);
    ASSERT_EQ(grid->rows(), 9);

    // Point (5, 4) stands one unit right of the centre: a push there moves it right.
    grid->ApplyForce({0, 0, 0}, 1.0f, 3.0f);
    Step(3, kFrame);
    EXPECT_GT(grid->PointOffset(5, 4).x, 0.05f);
    EXPECT_NEAR(grid->PointOffset(5, 4).y, 0.0f, 1e-4f);
    EXPECT_EQ(grid->PointOffset(0, 4), Vector2(0, 0));  // the border is pinned

    Step(200, kFrame);
    EXPECT_LT(glm::length(grid->PointOffset(5, 4)), 1e-3f);

    // While the game is paused the grid stands still.
    grid->ApplyForce({0, 0, 0}, 1.0f, 3.0f);
    Time::SetTimeScale(0.0f);
    Step(10, kFrame);
    EXPECT_EQ(grid->PointOffset(5, 4), Vector2(0, 0));
}

TEST_F(EffectsTest, GridLightsTintWithinTheirRadius) {
    auto* grid = Create("grid")->AddComponent<VectorGrid>();
    grid->size = {8, 8};
    grid->spacing = {1, 1};
    grid->SetThickLineSpawnColor(Color(0, 0, 1, 0));
    grid->ResetGrid();
    const Color spawn(0, 0, 1, 0);
    EXPECT_EQ(grid->PointColor(4, 4), spawn);

    // Override: exactly the colour within the radius, nothing beyond.
    grid->ApplyLight({0, 0, 0}, 1.5f, Color(1, 0, 0, 0.8f), true);
    EXPECT_EQ(grid->PointColor(4, 4), Color(1, 0, 0, 0.8f));
    EXPECT_EQ(grid->PointColor(5, 4), Color(1, 0, 0, 0.8f));
    EXPECT_EQ(grid->PointColor(6, 4), spawn);

    // Blending moves by the falloff: all the way at the centre, half way at half the radius.
    grid->ResetGrid();
    grid->AddForce({0, 0, 0}, 0.0f, 2.0f, Color(1, 1, 1, 1), true, true, false);
    EXPECT_EQ(grid->PointColor(4, 4), Color(1, 1, 1, 1));
    const Color half = grid->PointColor(5, 4);
    EXPECT_NEAR(half.r, 0.5f, 1e-5f);
    EXPECT_NEAR(half.a, 0.5f, 1e-5f);

    // Without affectAlpha the alpha stays; with strength 0 nothing moves.
    grid->ResetGrid();
    grid->AddForce({0, 0, 0}, 0.0f, 2.0f, Color(1, 1, 1, 1), true, false, true);
    EXPECT_EQ(grid->PointColor(4, 4), Color(1, 1, 1, 0));
    Step(5, kFrame);
    EXPECT_EQ(grid->PointOffset(4, 4), Vector2(0, 0));

    grid->ResetGrid();
    EXPECT_EQ(grid->PointColor(4, 4), spawn);

    // Lit while a scene is being built, before the grid woke: the light stays.
    rt().BeginBuild();
    auto* built = Create("built grid")->AddComponent<VectorGrid>();
    built->size = {8, 8};
    built->spacing = {1, 1};
    built->ResetGrid();
    built->ApplyLight({0, 0, 0}, 1.0f, Color::Red(), true);
    rt().EndBuild();
    EXPECT_EQ(built->PointColor(4, 4), Color::Red());
}

TEST_F(EffectsTest, AfterImagesCopyTheSpriteFadeAndCanBeSwitchedOff) {
    GameObject* go = Create("comet");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteLibrary::Get("Star"));
    sprite->SetColor(Color::Green());
    auto* trail = go->AddComponent<AfterImageTrail>();
    trail->interval = 0.1f;
    trail->lifetime = 0.4f;
    trail->maxImages = 3;

    for (int i = 0; i < 4; ++i) {
        go->transform()->SetPosition({i * 1.0f, 0, 0});
        Step(2, kFrame);
    }
    // One copy per interval, but never more than the ring holds.
    EXPECT_EQ(trail->imageCount(), 3);
    EXPECT_EQ(trail->ImageAt(0).sprite, sprite->sprite());
    EXPECT_EQ(trail->ImageAt(0).color, Color::Green());
    const Vector3 newest = (trail->ImageAt(2).corners[0] + trail->ImageAt(2).corners[2]) * 0.5f;
    EXPECT_NEAR(newest.x, 3.0f, 1e-4f);

    // Switched off: no new copies, the old ones fade away.
    trail->SetTrailActive(false);
    Step(10, kFrame);
    EXPECT_EQ(trail->imageCount(), 0);

    // Rainbow copies take successive hues.
    trail->rainbow = true;
    trail->hueStep = 0.5f;
    trail->SetTrailActive(true);
    Step(4, kFrame);
    ASSERT_GE(trail->imageCount(), 2);
    EXPECT_EQ(trail->ImageAt(0).color, Color(1, 0, 0, 1));
    EXPECT_EQ(trail->ImageAt(1).color, Color(0, 1, 1, 1));
    trail->Clear();
    EXPECT_EQ(trail->imageCount(), 0);
}

// Lines, trails, particles and the grid all put light on the screen.
TEST_F(EffectsTest, EffectsDrawWhereTheyAre) {
    render_test::SoftwareCanvas canvas(54, 96);
    ASSERT_TRUE(canvas.ok());
    GameObject* cam = Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(2.0f);
    camera->SetBackgroundColor(Color::Black());

    auto* line = Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line->SetWidth(0.3f, 0.3f);
    line->SetColors(Color::Red(), Color::Red());
    canvas.Draw(rt().Module<RenderModule>());
    EXPECT_GT(canvas.Centre().r, 0.5f);
    EXPECT_LT(canvas.Pixel(27, 10).r, 0.05f);  // far above the line

    line->SetEnabled(false);
    auto* grid = Create("grid")->AddComponent<VectorGrid>();
    grid->size = {2, 2};
    grid->spacing = {1, 1};
    grid->SetThickLineSpawnColor(Color::Green());
    grid->lineWidth = grid->thickLineWidth = 0.25f;  // several pixels at this small size
    grid->ResetGrid();
    canvas.Draw(rt().Module<RenderModule>());
    EXPECT_GT(canvas.Centre().g, 0.3f);  // the middle lines cross at the centre

    // A trail drawn across the centre, left behind by an object moving right.
    grid->SetEnabled(false);
    GameObject* mover = Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 10.0f;
    trail->SetWidth(0.4f, 0.4f);
    trail->SetColors(Color::Blue(), Color::Blue());
    for (int i = 0; i <= 10; ++i) {
        mover->transform()->SetPosition({-1.0f + 0.2f * i, 0, 0});
        Step(1, kFrame);
    }
    canvas.Draw(rt().Module<RenderModule>());
    EXPECT_GT(canvas.Centre().b, 0.5f);
    trail->SetEnabled(false);

    // After-images of a sprite that passed through the centre.
    GameObject* comet = Create("comet");
    auto* sprite = comet->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteLibrary::Get("Square"));
    auto* after = comet->AddComponent<AfterImageTrail>();
    after->interval = 0.01f;
    after->startAlpha = 1.0f;
    after->color = Color::Red();
    Step(1, kFrame);
    comet->transform()->SetPosition({0, 1.5f, 0});
    sprite->SetColor(Color::Clear());
    canvas.Draw(rt().Module<RenderModule>());
    EXPECT_GT(canvas.Centre().r, 0.5f);
}

}  // namespace
