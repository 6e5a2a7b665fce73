/*
 * These tests cover changing scenes by name or index and loading templates by path. The fixture
 * registers three scenes, each a builder that creates one named object, and starts in Menu;
 * whether a scene is loaded is then read from whether its object can be found. A load or unload
 * request only queues the change, so a Step must follow before its effect shows.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SceneLoadTest : public testing_support::EngineTest {
protected:
    SceneLoadTest() {
        rt().registry().AddScene("Menu", [] { GameObject::Create("MenuThing"); });
        rt().registry().AddScene("Board", [] { GameObject::Create("BoardThing"); });
        rt().registry().AddScene("Overlay", [] { GameObject::Create("OverlayThing"); });
        // The position in this list is the build index, counted from 0, so Board has index 1.
        rt().registry().SetBuildList({"Menu", "Board", "Overlay"});
        rt().LoadSceneNow("Menu");
    }
};

TEST_F(SceneLoadTest, SingleLoadReplacesTheSceneAtTheFrameEnd) {
    EXPECT_TRUE(SceneManager::LoadScene("Board"));
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);  // not before the frame ends
    Step();
    EXPECT_EQ(GameObject::Find("MenuThing"), nullptr);
    EXPECT_NE(GameObject::Find("BoardThing"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Board");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
    EXPECT_NE(GameObject::Find("OverlayThing"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // The added scene raises the count to two but does not take over as the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    SceneManager::UnloadScene("Overlay");
    Step();
    EXPECT_EQ(GameObject::Find("OverlayThing"), nullptr);
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Board");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // Five frames are more than the load needs, so the progress is held at 0.9 by the flag and not
    // by unfinished work; until it is released, the old scene stays in place.
    Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("BoardThing"), nullptr);
}

TEST_F(SceneLoadTest, UnknownScenesAreRefusedWithALogLine) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // The build list has indices 0 to 2, so 7 is refused just like an unknown name.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_TRUE(LogContains("Nowhere"));
    Step();
    // A refused request must leave nothing queued, so Menu is still there after the frame end.
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
}

TEST_F(SceneLoadTest, TemplatesLoadByResourcePath) {
    rt().registry().AddTemplate("LevelResources/Level1_1", [] { return GameObject::Create("Level"); });
    const Template* t = Resources::Load("LevelResources/Level1_1");
    ASSERT_NE(t, nullptr);
    // One template gives a separate object per call, each placed at the position passed in.
    GameObject* a = Instantiate(*t, Vector3(1, 2, 0), QuaternionIdentity());
    GameObject* b = Instantiate(*t, Vector3(3, 4, 0), QuaternionIdentity());
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 4.0f);
    EXPECT_EQ(Resources::Load("LevelResources/Missing"), nullptr);
    EXPECT_TRUE(LogContains("LevelResources/Missing"));
}

}  // namespace
