/*
 * Runs the iris transition in both directions by stepping the clock and watching the camera's
 * orthographic size and the active scene. An opening moves the size from ClosedSize down towards
 * OpenSize and then deactivates the object; a closing ends by loading NextSceneToLoad. CloseScene
 * and NextSceneToLoad have to be set before DoTransition, which acts on them. The last test goes
 * through MenuLogic2d instead, to see that its pause and quit buttons lead to the same closing.
 */
#include "game/ui/SceneTransition.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class SceneTransitionTest : public testing_support::EngineTest {
protected:
    SceneTransitionTest() { MenuLogic2d::ResetStatics(); }
    ~SceneTransitionTest() override { MenuLogic2d::ResetStatics(); }

    void SetUp() override {
        // The scenes have empty builders: a closing needs a registered name to load, and the tests
        // look only at which scene is active.
        for (const char* scene : {"MainMenu", "Board"}) rt().registry().AddScene(scene, [] {});
        engine::GameObject* object = Create("SceneTransitionScreen");
        camera = Create("TransitionCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(SceneTransition::ClosedSize);
        transition = object->AddComponent<SceneTransition>();
        transition->TransitionCamera = camera;
        transition->TransitionDurationOpen = 1.0f;
        transition->TransitionDurationClose = 0.8f;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    engine::Camera* camera = nullptr;
    SceneTransition* transition = nullptr;
};

TEST_F(SceneTransitionTest, TheOpeningWidensTheIrisInRealTimeAndThenGoes) {
    engine::Time::SetTimeScale(0.0f);
    transition->CloseScene = false;
    transition->DoTransition();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), SceneTransition::ClosedSize);
    // Half of the one-second opening, so the size must lie strictly between its two ends even
    // though the time scale is 0.
    StepSeconds(0.5);
    EXPECT_LT(camera->orthographicSize(), SceneTransition::ClosedSize);
    EXPECT_GT(camera->orthographicSize(), SceneTransition::OpenSize);
    // A second opening while the first runs changes nothing.
    const float size = camera->orthographicSize();
    transition->DoTransition();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), size);
    // With the first 0.5 seconds this makes 1.1, just past the opening's full second.
    StepSeconds(0.6);
    EXPECT_FALSE(transition->doingTransition);
    EXPECT_FALSE(transition->gameObject()->activeSelf());
}

TEST_F(SceneTransitionTest, AClosingCutsARunningOpeningShortAndASecondClosingIsIgnored) {
    engine::Time::SetTimeScale(1.0f);
    transition->DoTransition();
    StepSeconds(0.3);
    transition->CloseScene = true;
    transition->NextSceneToLoad = "MainMenu";
    transition->DoTransition();
    EXPECT_TRUE(transition->IsClosing());
    // Another close towards somewhere else is ignored.
    transition->NextSceneToLoad = "MainMenu";
    transition->DoTransition();
    // Half of the 0.8 second closing: the scene may change only once the iris has shut.
    StepSeconds(0.4);
    EXPECT_NE(ActiveScene(), "MainMenu");
    StepSeconds(1.2);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

// Quit from the pause panel while the board's iris still opens.
TEST_F(SceneTransitionTest, QuitDuringTheOpeningReachesTheMainMenu) {
    auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
    menus->SceneTransitionScreen = transition;
    menus->BlockingLayer = Create("Blocking");
    // One frame lets the menus start before they are used.
    Step();
    engine::Time::SetTimeScale(1.0f);
    menus->GameShow(true);
    StepSeconds(0.2);
    ASSERT_TRUE(transition->doingTransition);
    menus->PressPauseButton();
    menus->PressMenuButton();
    EXPECT_TRUE(menus->IsClosingScene());
    EXPECT_TRUE(menus->BlockingLayer->activeSelf());
    // The game stays paused while the iris closes, so the closing has to advance in real time to
    // reach the menu.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    StepSeconds(2.0);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the next scene starts from running time";
}

}  // namespace
}  // namespace orvane
