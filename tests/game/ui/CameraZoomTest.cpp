/*
 * Checks the slow-motion kill camera through its effect on the global time scale. SetZooming drops
 * the scale to 0.1, and with a target the camera zooms in for a duration counted in game time. The
 * scale then returns to 1, and the component switches itself off and hides the menus' kill-cam
 * display.
 */
#include "game/ui/CameraZoom.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class CameraZoomTest : public testing_support::EngineTest {
protected:
    CameraZoomTest() { ResetAll(); }
    ~CameraZoomTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        CameraZoom::ResetStatics();
        MenuLogic2d::ResetStatics();
    }
};

TEST_F(CameraZoomTest, KillCamSlowsTheGameAndEasesBackToNormal) {
    auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
    auto* zoom = Create("MainCamera")->AddComponent<CameraZoom>();
    engine::GameObject* target = Create("Hit");
    Step();
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(zoom->IsActivated());

    zoom->SetZooming(true, target, 0.5f, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_TRUE(zoom->IsActivated());
    EXPECT_TRUE(zoom->ZoomingIn());
    EXPECT_EQ(zoom->ZoomTarget(), target);
    EXPECT_TRUE(menus->KillCamShown());

    // 0.5 s of game time at a tenth of the speed.
    StepSeconds(4.8);
    EXPECT_TRUE(zoom->ZoomingIn());
    // 0.5 seconds at a scale of 0.1 last 5 real seconds: after 4.8 only 0.48 have passed, after
    // 5.2 it is 0.52.
    StepSeconds(0.4);
    EXPECT_FALSE(zoom->ZoomingIn());
    // The ease-back reaches time scale 1 within a frame or two.
    Step(3);
    EXPECT_FALSE(zoom->IsActivated());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(zoom->enabled());
    EXPECT_FALSE(menus->KillCamShown());
}

TEST_F(CameraZoomTest, WithoutATargetTheKillCamOnlyEasesBack) {
    auto* zoom = Create("MainCamera")->AddComponent<CameraZoom>();
    Step();
    zoom->SetZooming(true, nullptr, 0.5f, nullptr);
    // Without a target there is no zoom-in phase, but the slowdown still applies and must still
    // wear off. The scene has no menus either, so the camera has to manage without them.
    EXPECT_FALSE(zoom->ZoomingIn());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    StepSeconds(5.5);
    Step(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(zoom->IsActivated());
}

TEST_F(CameraZoomTest, InactiveCameraIsNeverActivated) {
    engine::GameObject* camera = Create("MainCamera");
    auto* zoom = camera->AddComponent<CameraZoom>();
    zoom->SetZooming(true, Create("Hit"), 0.5f, nullptr);
    camera->SetActive(false);
    // The zoom was requested while the camera was active; deactivating its object alone is enough
    // to make this false.
    EXPECT_FALSE(zoom->IsActivated());
}

}  // namespace
}  // namespace orvane
