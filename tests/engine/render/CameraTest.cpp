/*
 * Checks how an orthographic Camera converts between screen pixels and world points, and how the
 * engine picks the main camera and sorts them all. The expected points follow from the size, which
 * is half the visible height in world units, and from the screen's proportions, which give the
 * width.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
};

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
    // 540 x 960 headless; size 8 shows 16 units of height and 9 of width.
    Camera* cam = MakeCamera("cam", {2, 3, -10}, 8.0f);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // For the last row, 135 is a quarter of the width, so x lies a quarter of 9 units left of the
    // centre: 2.25. 720 is three quarters of the height, so y lies 4 above it. Depth 0 is the
    // camera's own z.
    const Case cases[] = {
        {{270, 480, 10}, {2, 3, 0}},         // the centre, 10 in front of the camera
        {{0, 0, 10}, {2 - 4.5f, 3 - 8, 0}},  // bottom-left: y is up on screen
        {{540, 960, 5}, {2 + 4.5f, 3 + 8, -5}},
        {{135, 720, 0}, {2 - 2.25f, 3 + 4, -10}},
    };
    for (const Case& c : cases) {
        const Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        // Pixels get a looser tolerance than world units, because one unit spans 960 / 16 = 60
        // pixels and magnifies rounding.
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    // A wider screen shows more world across, the same height.
    Screen::SetSize(960, 960);
    // A square screen shows 16 units both ways, so the left edge is 8 from the centre instead of
    // 4.5.
    EXPECT_NEAR(cam->ScreenToWorldPoint({0, 0, 0}).x, 2 - 8.0f, 1e-4f);
    EXPECT_NEAR(cam->ScreenToWorldPoint({0, 0, 0}).y, 3 - 8.0f, 1e-4f);
}

TEST_F(CameraTest, ATurnedCameraTurnsItsView) {
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 8.0f);
    cam->transform()->SetRotation(QuaternionZ(90.0f));
    // The screen's right edge now looks up the world's y axis.
    const Vector3 w = cam->ScreenToWorldPoint({540, 480, 10});
    // The right edge is 4.5 units along the camera's own x axis, which the quarter turn points up
    // the world's y.
    EXPECT_NEAR(w.x, 0.0f, 1e-4f);
    EXPECT_NEAR(w.y, 4.5f, 1e-4f);
    const Vector3 s = cam->WorldToScreenPoint({0, 4.5f, 0});
    EXPECT_NEAR(s.x, 540.0f, 1e-2f);
    EXPECT_NEAR(s.y, 480.0f, 1e-2f);
}

TEST_F(CameraTest, MainCameraIsTheFirstTaggedOneAndCamerasSortByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("a", {0, 0, -10}, 5);
    Camera* b = MakeCamera("b", {0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), a);  // nobody tagged: the first
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    // A disabled camera is passed over even when tagged, so the choice falls back to the untagged
    // one.
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), a);
    b->SetEnabled(true);

    a->SetDepth(5);
    b->SetDepth(-1);
    Camera* c = MakeCamera("c", {0, 0, -10}, 5);
    c->SetDepth(5);
    // Ascending depth: b at -1 comes first, then a and c, which tie at 5 and keep their creation
    // order.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
    rt().DestroyImmediate(b->gameObject());
    EXPECT_EQ(Camera::main(), a);
}

}  // namespace
