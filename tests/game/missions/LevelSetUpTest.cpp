#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/InGameTutorialsManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// What a level template's controller is set to in the content.
struct LevelOptions {
    // With the defaults a level names OrvaneBase and OrvaneBoard, so a test that passes {} has to
    // register those two boards for the assembly to finish.
    GD::BaseBoardNames base = GD::BaseBoardNames::OrvaneBase;
    GD::LevelBoardNames board = GD::LevelBoardNames::OrvaneBoard;
    bool showIntro = false;
    // When set, the level's row in the level table is not applied and the objective list stays
    // empty, as the {5, true, 0} case below shows.
    bool external = false;
    bool infiniteBalls = false;
};

class LevelSetUpTest : public testing_support::EngineTest {
protected:
    // Statics are reset before the test body and again in the destructor, so neither an earlier
    // test nor this one leaks an Instance pointer, an objective list or a lock flag into the next.
    LevelSetUpTest() {
        GD::ResetStatics();
        SceneLevelManager::ResetStatics();
        LevelController::ResetStatics();
        MissionSystem::ResetStatics();
        GameLogic2d::ResetStatics();
        PauseMenuEnabled::ResetStatics();
    }
    ~LevelSetUpTest() override {
        SceneLevelManager::ResetStatics();
        LevelController::ResetStatics();
        MissionSystem::ResetStatics();
        GameLogic2d::ResetStatics();
        PauseMenuEnabled::ResetStatics();
    }

    // Registers a factory, not an object: the lambda runs when the manager asks for the template.
    // It captures name and options by value because both parameters are gone by then.
    void AddLevel(const std::string& name, LevelOptions options) {
        rt().registry().AddTemplate("LevelResources/" + name, [options, name] {
            engine::GameObject* root = engine::GameObject::Create(name);
            engine::GameObject* intro = engine::GameObject::Create("Intro", root->transform());
            auto* level = root->AddComponent<LevelController>();
            level->BaseBoardName = options.base;
            level->LevelBoardName = options.board;
            level->ShowIntroUI = options.showIntro;
            level->ExternalMissionController = options.external;
            level->InfiniteBalls = options.infiniteBalls;
            level->LevelUI = intro;
            return root;
        });
    }
    void AddBoard(const std::string& path) {
        // The object is named after the part behind the first slash: "BoardResources/LevelBoard1"
        // gives "LevelBoard1". A path without a slash is kept whole, since npos + 1 wraps to 0.
        const std::string name = path.substr(path.find('/') + 1);
        rt().registry().AddTemplate(path, [name] { return engine::GameObject::Create(name); });
    }
    // Call this before StartBoardScene(), as the manager works from the stored values when it
    // assembles the level.
    static void SelectLevel(int level, int chapter) {
        engine::Settings::SetInt("LevelNumber", level);
        engine::Settings::SetInt("ChapterNumber", chapter);
    }
    // The scene's level set-up with an object left under it in the scene.
    SceneLevelManager* StartBoardScene() {
        engine::GameObject* root = Create("LevelManager");
        // This child stands for something left in the scene by hand; the assembly has to clear it,
        // so it must not show up in ChildNames().
        Create("PlacedInScene", root->transform());
        auto* manager = root->AddComponent<SceneLevelManager>();
        Step();
        return manager;
    }
    static std::vector<std::string> ChildNames(const engine::Transform* parent) {
        std::vector<std::string> names;
        // Children already destroyed are skipped even if the parent still lists them. The rest
        // keep their order, which is how the tests check the order of assembly.
        for (const engine::Transform* child : parent->children())
            if (!child->gameObject()->IsDestroyed()) names.push_back(child->gameObject()->name());
        return names;
    }
};

TEST_F(LevelSetUpTest, LevelTemplateNameIsLevelThenChapter) {
    struct Case {
        int level;
        int chapter;
        const char* name;
    } cases[] = {{3, 1, "Level3_1"}, {10000, 1, "Level10000_1"}, {12, 2, "Level12_2"}};
    for (const Case& c : cases) EXPECT_EQ(SceneLevelManager::FormatLevelName(c.level, c.chapter), c.name);
}

TEST_F(LevelSetUpTest, AssemblesLevelThenBaseThenBoardUnderTheManager) {
    // Both boards differ from the defaults, so the result proves that the names come from the
    // level's controller.
    AddLevel("Level3_1", {GD::BaseBoardNames::BoardBase, GD::LevelBoardNames::LevelBoard1});
    AddBoard("BoardBaseResources/BoardBase");
    AddBoard("BoardResources/LevelBoard1");
    SelectLevel(3, 1);
    SceneLevelManager* manager = StartBoardScene();

    EXPECT_EQ(manager->GetCurrentLevel(), 3);
    EXPECT_EQ(SceneLevelManager::Instance.Get(), manager);
    // The object placed under the manager in the scene is gone.
    EXPECT_EQ(ChildNames(manager->transform()), (std::vector<std::string>{"Level3_1", "BoardBase", "LevelBoard1"}));
    EXPECT_EQ(manager->BaseBoardPrefabName(), "BoardBase");
    EXPECT_EQ(manager->LevelBoardPrefabName(), "LevelBoard1");
}

TEST_F(LevelSetUpTest, OpenEndedPlayUsesLevelTenThousandAndTheDefaultBoards) {
    AddLevel("Level10000_1", {});
    AddBoard("BoardBaseResources/OrvaneBase");
    AddBoard("BoardResources/OrvaneBoard");
    SelectLevel(10000, 1);
    SceneLevelManager* manager = StartBoardScene();
    EXPECT_EQ(manager->levelNumber, 10000);
    EXPECT_EQ(ChildNames(manager->transform()),
              (std::vector<std::string>{"Level10000_1", "OrvaneBase", "OrvaneBoard"}));
    // No row in the level table: the objectives layer is left alone.
    EXPECT_TRUE(MissionSystem::Missions.empty());
}

TEST_F(LevelSetUpTest, WithoutASelectionTheOpenEndedBoardIsAssembledAtLevelOne) {
    AddLevel("Level10000_1", {});
    AddBoard("BoardBaseResources/OrvaneBase");
    AddBoard("BoardResources/OrvaneBoard");
    SceneLevelManager* manager = StartBoardScene();
    // The reported level number is 1 while the template placed is Level10000_1: with nothing
    // stored, the number and the choice of template part ways.
    EXPECT_EQ(manager->GetCurrentLevel(), 1);
    EXPECT_EQ(manager->chapterNumber, 1);
    EXPECT_EQ(ChildNames(manager->transform()).size(), 3u);
}

TEST_F(LevelSetUpTest, AMissingTemplateStopsTheAssembly) {
    AddLevel("Level4_1", {});
    AddBoard("BoardResources/OrvaneBoard");  // the base board is missing
    SelectLevel(4, 1);
    SceneLevelManager* manager = StartBoardScene();
    // The level is placed first and stays. The missing base board ends the assembly there, so the
    // level board is not placed although its template is registered.
    EXPECT_EQ(ChildNames(manager->transform()), std::vector<std::string>{"Level4_1"});
    EXPECT_EQ(manager->LevelBoardObject(), nullptr);
    EXPECT_TRUE(LogContains("BoardBaseResources/OrvaneBase"));
}

TEST_F(LevelSetUpTest, ASelectionWithoutATemplateFallsBackToTheOpenEndedLevelOnce) {
    AddBoard("BoardBaseResources/OrvaneBase");
    AddBoard("BoardResources/OrvaneBoard");
    AddLevel("Level10000_1", {});
    SelectLevel(42, 1);
    // Starting from a frozen clock makes the last check meaningful: the scale can only be 1 at the
    // end if something set it during the start.
    engine::Time::SetTimeScale(0.0f);
    SceneLevelManager* manager = StartBoardScene();
    // The fallback replaces the level number as well, so later code sees 10000 and not the 42 that
    // was selected.
    EXPECT_EQ(manager->GetCurrentLevel(), 10000);
    EXPECT_EQ(ChildNames(manager->transform()),
              (std::vector<std::string>{"Level10000_1", "OrvaneBase", "OrvaneBoard"}));
    EXPECT_TRUE(LogContains("LevelResources/Level42_1"));
    // The level controller started, so time runs.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelSetUpTest, WithTheOpenEndedTemplateMissingTooTheAssemblyStops) {
    SelectLevel(42, 1);
    SceneLevelManager* manager = StartBoardScene();
    EXPECT_TRUE(ChildNames(manager->transform()).empty());
    EXPECT_TRUE(LogContains("LevelResources/Level10000_1"));
}

TEST_F(LevelSetUpTest, CompleteLevelKeepsTheBestStarsAndScore) {
    AddLevel("Level3_1", {});
    SelectLevel(3, 1);
    SceneLevelManager* manager = StartBoardScene();
    // Stars and score are kept as separate bests. After 2 stars and 40000, a result of 1 star and
    // 50000 raises only the score, and 3 stars with 10000 raises only the stars. A star count
    // outside the range, 7 or -1, discards the whole result, so its 90000 points are not stored
    // either.
    struct Case {
        int stars;
        int score;
        int storedStars;
        int storedScore;
    } cases[] = {{2, 40000, 2, 40000}, {1, 50000, 2, 50000}, {3, 10000, 3, 50000}, {7, 90000, 3, 50000},
                 {-1, 90000, 3, 50000}};
    for (const Case& c : cases) {
        manager->CompleteLevel(c.stars, c.score);
        // The level number is padded to three digits in the key, so level 3 is stored under "003".
        EXPECT_EQ(engine::Settings::GetInt("Level.003.StarsCount", -1), c.storedStars) << c.stars;
        EXPECT_EQ(engine::Settings::GetInt("Level.003.Score", -1), c.storedScore) << c.stars;
    }
    EXPECT_TRUE(LogContains("Invalid stars count 7"));
}

TEST_F(LevelSetUpTest, IntroPanelHoldsTheTimeScaleAtZero) {
    struct Case {
        bool showIntro;
        float timeScale;
        bool flippersLocked;  // without an intro the entrance zoom keeps them locked
    } cases[] = {{true, 0.0f, false}, {false, 1.0f, true}};
    for (const Case& c : cases) {
        // Both passes register the same path, and the second expects its own showIntro value to
        // take effect.
        AddLevel("Level10000_1", {.showIntro = c.showIntro});
        AddBoard("BoardBaseResources/OrvaneBase");
        AddBoard("BoardResources/OrvaneBoard");
        SelectLevel(10000, 1);
        // The pause flag, the flipper flag and the 0.5 time scale are set to values that the level
        // start has to change or leave alone, so each expectation below tells the two cases apart.
        PauseMenuEnabled::IsPauseMenuEnabled = true;
        GameLogic2d::AreFlippersDisabled = false;
        engine::Time::SetTimeScale(0.5f);
        StartBoardScene();
        Step();
        LevelController* level = LevelController::Instance.Get();
        ASSERT_NE(level, nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale) << c.showIntro;
        EXPECT_EQ(level->LevelUI->activeSelf(), c.showIntro);
        EXPECT_EQ(GameLogic2d::AreFlippersDisabled, c.flippersLocked) << c.showIntro;
        // With the intro the pause menu keeps the true set above; without it the start has
        // switched the menu off.
        EXPECT_EQ(PauseMenuEnabled::IsPauseMenuEnabled, c.showIntro) << c.showIntro;

        // The first ball brings the intro back with the flippers locked.
        level->ActivateIntroUI();
        EXPECT_TRUE(level->LevelUI->activeSelf());
        EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
        // Closing the intro unlocks the flippers and enables the pause menu, also in the second
        // case, where both were locked when the level began.
        level->DeactivateIntroUI();
        EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);
        EXPECT_TRUE(PauseMenuEnabled::IsPauseMenuEnabled);
    }
}

TEST_F(LevelSetUpTest, NumberedLevelConfiguresTheObjectivesUnlessExternal) {
    // The same level 5 gives two objectives from its row, or none when the level is marked
    // external. Level 17 ends up with an empty list without that mark.
    struct Case {
        int level;
        bool external;
        std::size_t objectives;
    } cases[] = {{5, false, 2}, {5, true, 0}, {17, false, 0}, {7, false, 1}};
    for (const Case& c : cases) {
        // Without this reset the objectives of the previous pass would still be listed, and a case
        // expecting 0 would see them.
        MissionSystem::ResetStatics();
        const std::string name = SceneLevelManager::FormatLevelName(c.level, 1);
        AddLevel(name, {.external = c.external});
        AddBoard("BoardBaseResources/OrvaneBase");
        AddBoard("BoardResources/OrvaneBoard");
        SelectLevel(c.level, 1);
        StartBoardScene();
        Step();
        EXPECT_EQ(MissionSystem::Missions.size(), c.objectives) << c.level << " " << c.external;
        if (c.objectives == 0) continue;
        EXPECT_EQ(MissionSystem::NumberOfIncompleteGoals(), static_cast<int>(c.objectives));
        // Only levels 5 and 7 get this far, as the two cases with no objectives have already moved
        // on.
        EXPECT_EQ(MissionSystem::TargetScore, c.level == 5 ? 40000 : 70000);
    }
}

TEST_F(LevelSetUpTest, TutorialLevelsAreAnsweredFromTheFlowControllersLevelManager) {
    // The fixture does not reset the tutorials manager, so this test does it both before and after
    // its own use.
    InGameTutorialsManager::ResetStatics();
    engine::Settings::SetInt("T3PUU", 1);
    auto* tutorials = Create("InGameTutorials")->AddComponent<InGameTutorialsManager>();
    EXPECT_TRUE(tutorials->CanSkipPowerUpUsage());
    EXPECT_FALSE(tutorials->MissionSelectComplete());
    // Before the flow controller has taken its level manager: false, no crash.
    EXPECT_FALSE(tutorials->ShouldShowControlsTutorial());

    auto* levels = Create("LevelManager")->AddComponent<SceneLevelManager>();
    auto* logic = Create("GameLogic")->AddComponent<GameLogic2d>();
    // The level manager is handed to the flow controller directly, without stepping a frame; the
    // tutorials manager reaches the level number through this field.
    logic->LevelManager = levels;
    // Each question is true for exactly one level: 1, 4, 7 and 10. Level 5 and the open-ended
    // 10000 answer false to all four.
    struct Case {
        int level;
        bool controls, powerUps, missions, healBall;
    } cases[] = {{1, true, false, false, false},  {4, false, true, false, false}, {7, false, false, true, false},
                 {10, false, false, false, true}, {5, false, false, false, false}, {10000, false, false, false, false}};
    for (const Case& c : cases) {
        // The number changes under an existing tutorials manager, so the answers have to be worked
        // out on each call and not remembered.
        levels->levelNumber = c.level;
        EXPECT_EQ(tutorials->ShouldShowControlsTutorial(), c.controls) << c.level;
        EXPECT_EQ(tutorials->ShouldShowPowerUpUsageTutorial(), c.powerUps) << c.level;
        EXPECT_EQ(tutorials->ShouldShowMissionsTutorial(), c.missions) << c.level;
        EXPECT_EQ(tutorials->ShouldShowHealBallTutorial(), c.healBall) << c.level;
    }
    InGameTutorialsManager::ResetStatics();
}

}  // namespace
}  // namespace orvane
