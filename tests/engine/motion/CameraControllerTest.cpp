/*
 * Checks the camera controller: following weighted targets, keeping inside boundaries, limiting
 * zoom and shaking. The fixture puts a camera, disabled boundaries and a controller with no
 * smoothing on one object, so a single step brings the camera to its aim and expected positions
 * can be worked out by hand. Tests then switch on the one feature they need, step, and compare the
 * camera's x and y.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/CameraController2D.h"
#include "engine/motion/CameraNumericBoundaries.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class CameraControllerTest : public testing_support::EngineTest {
protected:
    CameraControllerTest() {
        GameObject* go = Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = go->AddComponent<Camera>();
        // The size is half the height of the view: 4 shows 8 units vertically and 8 x aspect
        // horizontally.
        camera->SetOrthographicSize(4.0f);
        boundaries = go->AddComponent<CameraNumericBoundaries>();
        // Off by default, or the limits would disturb the tests that follow targets freely.
        boundaries->SetEnabled(false);
        controller = go->AddComponent<CameraController2D>();
        controller->horizontalFollowSmoothness = 0.0f;
        controller->verticalFollowSmoothness = 0.0f;
    }
    Transform* Target(const char* name, Vector3 at) {
        GameObject* go = Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    Vector2 CameraXY() const {
        const Vector3 p = camera->transform()->position();
        return {p.x, p.y};
    }

    Camera* camera = nullptr;
    CameraNumericBoundaries* boundaries = nullptr;
    CameraController2D* controller = nullptr;
};

void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(CameraControllerTest, TheCameraAimsAtTheInfluenceWeightedAverageOfItsTargets) {
    EXPECT_EQ(CameraController2D::OfMainCamera(), controller);
    Transform* ball = Target("Ball", {0.0f, 0.0f, 0.0f});
    Transform* head = Target("Head", {6.0f, 3.0f, 0.0f});
    controller->AddCameraTarget(ball);
    controller->AddCameraTarget(head, 0.5f, 0.5f);
    Step();
    // The weights are 1 for the ball and 0.5 for the head: x = (6 x 0.5) / 1.5 = 2 and y = (3 x
    // 0.5) / 1.5 = 1. The depth of -10 must survive the move.
    ExpectAt(CameraXY(), {2.0f, 1.0f});
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.0f);

    // Remove one: the other alone.
    controller->RemoveCameraTarget(head);
    ball->SetPosition({-1.0f, 5.0f, 0.0f});
    Step();
    ExpectAt(CameraXY(), {-1.0f, 5.0f});

    // A lone target of influence 0.5 pulls half way from where the camera rests.
    controller->RemoveAllCameraTargets();
    controller->AddCameraTarget(Target("Center", {4.0f, 2.0f, 0.0f}), 0.5f, 0.5f);
    Step();
    // Half of (4, 2), measured from (0, 0), where the fixture placed the camera, and not from (-1,
    // 5), where the last step left it.
    ExpectAt(CameraXY(), {2.0f, 1.0f});

    // Without targets the controller leaves the camera where others put it.
    controller->RemoveAllCameraTargets();
    EXPECT_TRUE(controller->cameraTargets().empty());
    camera->transform()->SetPosition({0.0f, -5.0f, -10.0f});
    Step(3);
    ExpectAt(CameraXY(), {0.0f, -5.0f});
}

TEST_F(CameraControllerTest, TargetsBlendInAndOutOverTheirTransitionTime) {
    Transform* ball = Target("Ball", {0.0f, 0.0f, 0.0f});
    Transform* boss = Target("Boss", {6.0f, 0.0f, 0.0f});
    controller->AddCameraTarget(ball);
    controller->AddCameraTarget(boss, 1.0f, 1.0f, 1.0f);
    Step(2, 0.25);
    ExpectAt(CameraXY(), {2.0f, 0.0f});  // weight 0.5: (6 x 0.5) / 1.5
    Step(2, 0.25);
    // Both targets now weigh 1, so the camera is midway: 6 / 2 = 3.
    ExpectAt(CameraXY(), {3.0f, 0.0f});

    controller->RemoveCameraTarget(boss, 1.0f);
    Step(2, 0.25);
    ExpectAt(CameraXY(), {2.0f, 0.0f});
    Step(2, 0.25);
    ExpectAt(CameraXY(), {0.0f, 0.0f});
    // When its blend-out is over, the target has left the list as well.
    EXPECT_EQ(controller->cameraTargets().size(), 1u);
}

TEST_F(CameraControllerTest, FollowSmoothnessIsSetPerAxis) {
    controller->verticalFollowSmoothness = 1.0f;
    controller->AddCameraTarget(Target("Ball", {4.0f, 4.0f, 0.0f}));
    Step(1, 0.1);
    const float firstY = CameraXY().y;
    // Horizontal smoothness is still 0, so x arrives in one step while y is only on its way.
    EXPECT_FLOAT_EQ(CameraXY().x, 4.0f);
    EXPECT_GT(firstY, 0.0f);
    EXPECT_LT(firstY, 4.0f);
    Step(1, 0.1);
    EXPECT_GT(CameraXY().y, firstY);
    Step(100, 0.1);
    EXPECT_NEAR(CameraXY().y, 4.0f, 1e-2f);
    EXPECT_LE(CameraXY().y, 4.0f);  // never past the target
}

TEST_F(CameraControllerTest, NumericBoundariesHoldTheViewInsideWhileSwitchedOn) {
    boundaries->leftBoundary = -5.0f;
    // The span is the view's width plus 10, which leaves the camera 10 units of horizontal travel
    // whatever the aspect.
    boundaries->rightBoundary = 5.0f + 2.0f * 4.0f * camera->aspect();
    boundaries->bottomBoundary = -10.0f;
    boundaries->topBoundary = 10.0f;
    boundaries->SetEnabled(true);
    Transform* ball = Target("Ball", {100.0f, 100.0f, 0.0f});
    controller->AddCameraTarget(ball);
    Step();
    // The edges of the view are held, not its centre: x stops half a width before the right limit,
    // 5 + 8 x aspect - 4 x aspect, and y stops at 10 - 4 = 6.
    ExpectAt(CameraXY(), {5.0f + 4.0f * camera->aspect(), 6.0f});

    boundaries->SetEnabled(false);
    Step();
    ExpectAt(CameraXY(), {100.0f, 100.0f});

    // Limits narrower than the view centre it between them; unused sides do not hold.
    boundaries->leftBoundary = -1.0f;
    boundaries->rightBoundary = 1.0f;
    boundaries->useTopBoundary = false;
    boundaries->SetEnabled(true);
    Step();
    ExpectAt(CameraXY(), {0.0f, 100.0f});
}

TEST_F(CameraControllerTest, LimitedZoomStopsWhereTheViewFitsAndLetsZoomingInThrough) {
    boundaries->leftBoundary = -8.0f;
    boundaries->rightBoundary = 8.0f;
    boundaries->bottomBoundary = -6.0f;
    boundaries->topBoundary = 6.0f;
    boundaries->SetEnabled(true);
    // The largest size whose view fits both ways: half the height is at most 6, and half the
    // width, size x aspect, at most 8. An aspect of 2 gives 4, an aspect of 1 gives 6.
    const float fit = std::min(6.0f, 8.0f / camera->aspect());

    // Without the limit a zoom out shows past the sides.
    Tweens::OrthoSize(camera, 30.0f, 1.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 30.0f);

    // With it, every frame of the zoom out stops at the fit, and the view is centred.
    boundaries->limitZoom = true;
    // Back inside the limits, so that the second zoom out crosses the fit on its way to 30.
    camera->SetOrthographicSize(4.0f);
    Tweens::OrthoSize(camera, 30.0f, 1.0f);
    for (int i = 0; i < 60; ++i) {
        Step();
        // The tween sets a new size every frame, so the limit has to be applied after it within
        // the same frame. Checking the end value alone would miss a frame that shows too much.
        ASSERT_LE(camera->orthographicSize(), fit + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(camera->orthographicSize(), fit, 1e-4f);

    // Zooming in is not held.
    Tweens::OrthoSize(camera, 2.0f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
}

TEST_F(CameraControllerTest, ShakePresetsComeByNameAndLeaveTheCameraWhereItWas) {
    ShakePreset preset;
    preset.strength = {0.5f, 0.0f};
    preset.duration = 0.5f;
    preset.vibrato = 20.0f;
    rt().registry().Add<ShakePreset>("BumperHit", preset);
    camera->transform()->SetPosition({1.0f, 2.0f, -10.0f});

    EXPECT_TRUE(controller->Shake("BumperHit"));
    // Shakes run in real time: a paused game shakes too.
    Time::SetTimeScale(0.0f);
    float largest = 0.0f;
    // Seven steps of 1/16 s are 0.4375 s, just short of the 0.5 s duration; the two steps after
    // the loop pass it.
    for (int i = 0; i < 7; ++i) {
        Step(1, 1.0 / 16.0);
        EXPECT_TRUE(controller->IsShaking());
        // The preset has no strength on y, so that axis must not move at all.
        EXPECT_FLOAT_EQ(CameraXY().y, 2.0f);
        largest = std::max(largest, std::fabs(CameraXY().x - 1.0f));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.5f + 1e-5f);
    Step(2, 1.0 / 16.0);
    EXPECT_FALSE(controller->IsShaking());
    ExpectAt(CameraXY(), {1.0f, 2.0f});

    EXPECT_FALSE(controller->Shake("NoSuchShake"));
    EXPECT_TRUE(LogContains("no shake preset named 'NoSuchShake'"));
}

}  // namespace
