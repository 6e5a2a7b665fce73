// The levels as a player meets them on the real board scene: a stored level
// selection opens that level with its objectives, a level whose objectives
// are met is won through the mission-complete sequence and keeps its stars,
// and a selection without a template opens the open-ended level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/InGameTutorialsManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using namespace orvane;
using GD = GlobalDeclarations;

// Length of one simulated frame in seconds, so StepSeconds(1.0, kFrame) is about 30 frames.
constexpr double kFrame = 1.0 / 30.0;

class LevelsOnBoardTest : public game_test::RealBoardTest {
protected:
    // The base class takes the board down first; the tutorials statics are reset after that, since
    // the board's own reset does not stand in for it here.
    void TearDown() override {
        RealBoardTest::TearDown();
        InGameTutorialsManager::ResetStatics();
    }
    // The board scene with "LevelNumber" (and chapter 1) stored, as the map leaves it.
    bool LoadLevel(int level) {
        // The order matters: old statics go first, then the store is opened in the test's data
        // directory, then the selection is written to it, and the templates are registered.
        // Loading the scene comes last because it consumes all of these. Returns false if the
        // scene could not be loaded.
        game_test::ResetBoardStatics();
        InGameTutorialsManager::ResetStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        engine::Settings::SetInt("LevelNumber", level);
        engine::Settings::SetInt("ChapterNumber", 1);
        content::RegisterAll(rt().registry());
        return rt().LoadSceneNow(std::string(GD::Scenes::OrvaneBoard));
    }
    // Counts log lines that contain the fragment, whatever their severity. Lines from earlier
    // loads in the same test count too, so the fragment should name something specific to one
    // load.
    int WarningsNaming(const std::string& fragment) const {
        return static_cast<int>(std::count_if(logLines().begin(), logLines().end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(LevelsOnBoardTest, EveryRowOfTheLevelTableHasATemplateOnTheOrvaneBoards) {
    game_test::ResetBoardStatics();
    content::RegisterAll(rt().registry());
    // Levels 18 and 19 are left out of the list; 10000 is the open-ended level.
    for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 10000}) {
        const std::string path = "LevelResources/" + SceneLevelManager::FormatLevelName(level, 1);
        const engine::Template* source = rt().registry().FindTemplate(path);
        ASSERT_NE(source, nullptr) << path;
        // The template is instantiated on its own, outside the board scene, just to read what its
        // controller is set to.
        engine::GameObject* placed = engine::Instantiate(*source);
        ASSERT_NE(placed, nullptr) << path;
        const LevelController* controller = placed->GetComponent<LevelController>();
        ASSERT_NE(controller, nullptr) << path;
        EXPECT_NE(controller->LevelUI.Get(), nullptr) << path;
        EXPECT_FALSE(controller->ExternalMissionController) << path;
        // The boards they name are registered.
        EXPECT_NE(rt().registry().FindTemplate(
                      "BoardBaseResources/" + std::string(SceneLevelManager::BaseBoardTemplateName(controller->BaseBoardName))),
                  nullptr)
            << path;
        EXPECT_NE(rt().registry().FindTemplate(
                      "BoardResources/" + std::string(SceneLevelManager::LevelBoardTemplateName(controller->LevelBoardName))),
                  nullptr)
            << path;
        // Removes the placed level before the next one, so that level controllers do not pile up
        // across the loop.
        engine::Destroy(placed);
    }
}

TEST_F(LevelsOnBoardTest, LevelSevenOpensWithItsObjectiveAndIsWonPastSeventyThousandPoints) {
    ASSERT_TRUE(LoadLevel(7));
    StepSeconds(0.5, kFrame);
    const SceneLevelManager* level = SceneLevelManager::Instance.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetCurrentLevel(), 7);
    ASSERT_NE(level->LevelObject(), nullptr);
    EXPECT_EQ(level->LevelObject()->name(), "Level7_1");
    EXPECT_EQ(MissionSystem::Missions, std::vector<GD::MissionType>{GD::MissionType::MakeXPoints});
    EXPECT_EQ(MissionSystem::TargetScore, 70000);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Level 7 is the one that explains the objectives.
    ASSERT_NE(InGameTutorialsManager::Instance.Get(), nullptr);
    EXPECT_TRUE(InGameTutorialsManager::Instance->ShouldShowMissionsTutorial());

    MenuLogic2d* menus = MenuLogic2d::Instance.Get();
    ASSERT_NE(menus, nullptr);
    engine::GameObject* win = menus->winPanel.Get();
    ASSERT_NE(win, nullptr);
    ScoreManager* score = ScoreManager::Instance.Get();
    ASSERT_NE(score, nullptr);

    // Exactly 70000 is not yet past the target.
    score->AddScore(70000 - score->GetCurrentScore());
    StepSeconds(1.0, kFrame);
    EXPECT_FALSE(MissionSystem::IsMissionAccomplished());
    score->AddScore(500);
    // No frame is stepped in between: adding the points evaluates the objectives at once, and
    // 70500 is past the target.
    EXPECT_TRUE(MissionSystem::IsMissionAccomplished());

    // The mission-complete sequence runs in game time, then the panel freezes play.
    for (double t = 0.0; t < 12.0 && !win->activeInHierarchy(); t += kFrame) Step(1, kFrame);
    EXPECT_TRUE(win->activeInHierarchy()) << "the mission-complete panel never opened";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const int stars = engine::Settings::GetInt("Level.007.StarsCount", 0);
    // A win is worth two stars on the last ball and three with more balls left, so either count is
    // accepted here.
    EXPECT_GE(stars, 2);
    EXPECT_LE(stars, 3);
}

TEST_F(LevelsOnBoardTest, ASelectionWithoutATemplateOpensTheOpenEndedLevel) {
    // A number with no level, zero and a negative number all take the same way out. Zero and -1
    // are treated as selections that failed, not as no selection.
    for (int selection : {42, 0, -1}) {
        SCOPED_TRACE(selection);
        // Each pass loads the scene afresh with reset statics, so the checks see this selection's
        // level and not the previous one's.
        ASSERT_TRUE(LoadLevel(selection));
        StepSeconds(0.5, kFrame);
        const SceneLevelManager* level = SceneLevelManager::Instance.Get();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->LevelObject(), nullptr);
        EXPECT_EQ(level->LevelObject()->name(), "Level10000_1");
        EXPECT_NE(level->LevelBoardObject(), nullptr);
        EXPECT_EQ(level->GetCurrentLevel(), 10000);
        // The level controller started: time runs and nothing is configured.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(MissionSystem::Missions.empty());
        const std::string missing = "LevelResources/" + SceneLevelManager::FormatLevelName(selection, 1);
        // Exactly one line proves that the missing template is reported and that the lookup is not
        // repeated. Each selection has its own path, so the passes do not add to each other's
        // count.
        EXPECT_EQ(WarningsNaming(missing), 1);
    }
}

TEST_F(LevelsOnBoardTest, TheMissionStripShowsTheCurrentMissionAndItsCountdown) {
    ASSERT_TRUE(LoadLevel(10000));
    // Long enough for the goal line to be partly typed and for the countdown to move.
    StepSeconds(6.0, kFrame);
    const OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(missions->MissionDisplay.Get(), nullptr);
    ASSERT_NE(missions->Countdown.Get(), nullptr);
    ASSERT_EQ(missions->CountDownColors.size(), 3u);
    ASSERT_EQ(missions->MissionIcons.size(), 12u);
    for (const engine::Sprite* icon : missions->MissionIcons) EXPECT_NE(icon, nullptr);
    EXPECT_NE(missions->MissionFailedIcon, nullptr);
    EXPECT_NE(missions->MissionFailedByBallLostIcon, nullptr);
    // The typewriter has begun the goal line; the countdown has left 5:00.
    const std::string line = missions->MissionDisplay.Get()->text();
    EXPECT_GT(line.size(), 10u);
    // rfind with position 0 only matches at the start, so this tests for a prefix. Five characters
    // are compared because the typewriter may not have finished the whole text.
    EXPECT_EQ(line.rfind(missions->GetCurrentMissionText().substr(0, 5), 0), 0u) << line;
    EXPECT_EQ(missions->Countdown.Get()->text(), missions->CountdownText());
    EXPECT_NE(missions->CountdownText(), "5:00");
    EXPECT_NE(missions->RainbowCountdownOff.Get(), nullptr);
    // The two rainbow countdown objects are opposites: in normal play the "off" one is shown and
    // the "on" one hidden.
    EXPECT_TRUE(missions->RainbowCountdownOff.Get()->activeInHierarchy());
    EXPECT_FALSE(missions->RainbowCountdownOn.Get()->activeInHierarchy());
}

}  // namespace
