// The game from its first frame, headless, as a player meets it: the intro
// plays and hands over to the title, the title's start button is tapped, and
// the board scene comes up; on a first run by way of the flight to the first
// chapter, with the level selection written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AnimationsManager.h"
#include "game/core/FingerShadow.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/core/MutliFingersScreenTouch.h"
#include "game/core/ScreenOrientationSetter.h"
#include "game/core/TapInput.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/ScoreManager.h"
#include "game/table/TiltBar.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// The game's own pace.
constexpr double kFrame = 1.0 / 30.0;

class StartupSceneTest : public testing_support::EngineTest {
protected:
    StartupSceneTest() {
        ResetAll();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        rt().Module<engine::InputModule>();
        content::RegisterAll(rt().registry());
    }
    ~StartupSceneTest() override { ResetAll(); }
    static void ResetAll() {
        game_test::ResetBoardStatics();
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    // Steps until `done` holds or `limit` seconds have passed; the seconds it took.
    double StepUntil(const std::function<bool()>& done, double limit) {
        double t = 0.0;
        for (; t < limit && !done(); t += kFrame) Step(1, kFrame);
        return t;
    }
    // The button takes taps once it has punched in, half a second in.
    void TapStartButton() {
        engine::GameObject* button = engine::GameObject::Find("StartButton");
        ASSERT_NE(button, nullptr);
        const auto* press = button->GetComponent<engine::Button>();
        ASSERT_NE(press, nullptr);
        StepUntil([press] { return press->interactable(); }, 1.0);
        ASSERT_TRUE(press->interactable());
        Vector2 corners[4];
        button->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        rt().Module<engine::InputModule>().InjectTouch(0, TouchPhase::Began, centre);
        Step(2, kFrame);
        rt().Module<engine::InputModule>().InjectTouch(0, TouchPhase::Ended, centre);
        Step(1, kFrame);
    }
};

TEST_F(StartupSceneTest, AFirstRunGoesFromTheIntroThroughTheTitleAndTheFlightToTheBoard) {
    ASSERT_TRUE(rt().LoadSceneNow("SplashScreen"));

    // The cover lifts on the studio's card, playing as the video would.
    StepUntil([] { return false; }, 2.6);
    auto* video = engine::FindObjectOfType<engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->cardVisible());
    auto* cover = engine::GameObject::Find("Fade")->GetComponent<engine::Image>();
    EXPECT_LT(cover->color().a, 0.05f);

    // The title follows when the intro's closing fade is over.
    const double intro = 2.6 + StepUntil([] { return ActiveScene() == "SplashArt"; }, 8.0);
    EXPECT_EQ(ActiveScene(), "SplashArt");
    EXPECT_NEAR(intro, 2.6 + 3.2, 0.1);

    // Its first frame writes the open-ended board's selection, before any press.
    Step(1, kFrame);
    EXPECT_EQ(engine::Settings::GetInt("LevelNumber"), 10000);
    EXPECT_EQ(engine::Settings::GetInt("ChapterNumber"), 1);
    EXPECT_EQ(engine::Settings::GetString("BoardCustomPrefab"), "OrvaneBoard");
    EXPECT_EQ(engine::Settings::GetString("BaseBoardCustomPrefab"), "OrvaneBase");

    TapStartButton();
    StepUntil([] { return ActiveScene() == "Chapter1Loading"; }, 1.0);
    EXPECT_EQ(ActiveScene(), "Chapter1Loading");

    StepUntil([] { return ActiveScene() == "Chapter1BaseBoard"; }, 8.0);
    ASSERT_EQ(ActiveScene(), "Chapter1BaseBoard");
    Step(2, kFrame);
    ASSERT_TRUE(SceneLevelManager::Instance);
    EXPECT_EQ(SceneLevelManager::Instance->levelNumber, 10000);
    EXPECT_EQ(SceneLevelManager::Instance->chapterNumber, 1);
    EXPECT_TRUE(GameLogic2d::Instance);
}

TEST_F(StartupSceneTest, OnceTheControlsTutorialIsDoneTheTitleWritesNothingAndOpensTheMainMenu) {
    engine::Settings::SetInt("T1CC", 1);
    ASSERT_TRUE(rt().LoadSceneNow("SplashArt"));
    Step(3, kFrame);
    EXPECT_FALSE(engine::Settings::HasKey("LevelNumber"));
    EXPECT_FALSE(engine::Settings::HasKey("ChapterNumber"));
    EXPECT_FALSE(engine::Settings::HasKey("BoardCustomPrefab"));
    EXPECT_FALSE(engine::Settings::HasKey("BaseBoardCustomPrefab"));

    TapStartButton();
    StepUntil([] { return ActiveScene() == "MainMenu"; }, 1.0);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace orvane
