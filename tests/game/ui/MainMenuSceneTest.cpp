// The real "MainMenu" scene as a player meets it: the player card, LAUNCH to
// the board (also when the scene before left the game frozen), the menu's
// buttons and their pop-ups, and the board's way back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MusicManager.h"
#include "game/meta/AdManager.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/meta/LevelsMap.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/meta/LeaderboardPopUp.h"
#include "game/meta/LogInPopUp.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "game/ui/RankMirror.h"
#include "game/ui/ScoreList.h"
#include "game/ui/StatsPopUp.h"
#include "tests/game/support/MainMenuFixtures.h"

namespace orvane {
namespace {

// Also the resolution of StepUntil, whose result is a whole number of these steps.
constexpr double kFrame = 1.0 / 30.0;

class MainMenuSceneTest : public game_test::RealMainMenuTest {
protected:
    // Uses EXPECT because the fatal assertions cannot be used in a function that returns a value.
    // A failed load therefore comes back as null with the test still running. The pointer is good
    // only until the menu scene is left.
    OrvaneMainMenuManager* LoadMenu() {
        EXPECT_TRUE(rt().LoadSceneNow("MainMenu"));
        OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    // Steps until `done` holds or `limit` seconds have passed; the seconds it took.
    double StepUntil(const std::function<bool()>& done, double limit) {
        // The condition is tested before each step, so one that already holds costs no frame and
        // returns 0. A condition that never holds ends the loop at the limit, and the tests use
        // that as a plain wait.
        double t = 0.0;
        for (; t < limit && !done(); t += kFrame) Step(1, kFrame);
        return t;
    }
    static std::string Label(const engine::Ref<engine::Text>& label) { return label ? label->text() : "<none>"; }
};

TEST_F(MainMenuSceneTest, TheSceneIsComplete) {
    OrvaneMainMenuManager* menu = LoadMenu();
    ASSERT_NE(menu, nullptr);
    // A launch to a name missing from the registry would only fail once the player had pressed the
    // button.
    EXPECT_TRUE(rt().registry().HasScene(menu->NextSceneName));
    EXPECT_EQ(menu->NextSceneName, "OrvaneBoard");
    ASSERT_TRUE(menu->LaunchButton);
    ASSERT_TRUE(menu->CloseScene);
    EXPECT_FALSE(menu->CloseScene->activeSelf());

    // Every pop-up has its panel, hidden, of the kind that saves nothing.
    const engine::Ref<engine::GameObject>* popUps[] = {
        &menu->StatsPopUp,   &menu->MiniShopPopUp,       &menu->LogInPopUp,        &menu->MissionsPopUp,
        &menu->LeaderBoardsPopUp, &menu->CreditsPopUp, &menu->PurchaseStatusPopUp, &menu->MissionCardsPopUp};
    // The list holds pointers to the menu's own references, and each is asserted before use, so a
    // pop-up left unwired fails here before it can be dereferenced.
    for (const auto* popUp : popUps) {
        ASSERT_TRUE(*popUp);
        EXPECT_FALSE((*popUp)->activeSelf()) << (*popUp)->name();
        auto* panel = (*popUp)->GetComponent<LevelPanelManager>();
        ASSERT_NE(panel, nullptr) << (*popUp)->name();
        EXPECT_EQ(panel->PopUpType, GlobalDeclarations::PopUpType::StartLevel) << (*popUp)->name();
    }
    EXPECT_NE(menu->StatsPopUp->GetComponent<StatsPopUp>(), nullptr);
    EXPECT_NE(menu->LeaderBoardsPopUp->GetComponent<LeaderboardPopUp>(), nullptr);
    EXPECT_NE(menu->LogInPopUp->GetComponent<LogInPopUp>(), nullptr);

    // The managers that let the menu run as the first scene.
    EXPECT_TRUE(MusicManager::Instance);
    // Asserted, where its neighbours are only expected, because the next line reads through it.
    ASSERT_TRUE(ProgressionController::Instance);
    EXPECT_EQ(ProgressionController::Instance->BadgeLevelSprite.size(), 6u);
    EXPECT_TRUE(LeaderboardsController::Instance);
    EXPECT_TRUE(InventoryManager::Instance);
    EXPECT_TRUE(AdManager::Instance);
}

TEST_F(MainMenuSceneTest, TheCardShowsAFreshPlayer) {
    LoadMenu();
    // The card is read after two frames, once its start-up has had the chance to fill the labels.
    Step(2, kFrame);
    auto* card = engine::FindObjectOfType<RankMirror>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Label(card->PlayerRankAndLevel), "LEVEL 1 RECRUIT");
    EXPECT_EQ(Label(card->PlayerHighScore), "0");
    EXPECT_EQ(Label(card->PlayerName), engine::Settings::GetString("PName"));
    // Comparing with the stored name alone would also pass if both were empty. The prefix shows
    // that a guest name was really made and saved.
    EXPECT_EQ(Label(card->PlayerName).rfind("Guest", 0), 0u);
    EXPECT_EQ(Label(card->PlayerLeaderboardRank), "#?");
    ASSERT_TRUE(card->PlayerRankBadge);
    // Level 1 belongs to the first entry, so the sprites are counted from zero while the level
    // shown starts at one.
    EXPECT_EQ(card->PlayerRankBadge->sprite(), ProgressionController::Instance->BadgeLevelSprite[0]);
}

TEST_F(MainMenuSceneTest, LaunchReachesTheBoardAfterTheWaitEvenWhenTheSceneBeforeLeftTimeFrozen) {
    // Frozen before the load, as a paused board would leave it. If the launch wait ran on a
    // stopped clock, the board would never arrive.
    engine::Time::SetTimeScale(0.0f);
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(2, kFrame);
    // The preload exists before anything has been tapped, so it starts with the menu and not with
    // the launch.
    ASSERT_NE(menu->operation(), nullptr);

    Tap(engine::GameObject::Find("LaunchButton"));
    EXPECT_TRUE(menu->IsLaunching());
    EXPECT_TRUE(menu->CloseScene->activeSelf());
    // Locked from the first tap, so an impatient second one cannot start another launch during the
    // wait.
    EXPECT_FALSE(menu->LaunchButton->interactable());

    // The preload was ready before the board came in.
    float progressBefore = 0.0f;
    // The condition also records the progress on each frame still spent in the menu, so the value
    // left at the end is the last one before the switch. A missing operation records -1 and fails
    // the check below.
    const double waited = StepUntil(
        [&] {
            if (ActiveScene() != "MainMenu") return true;
            progressBefore = menu->operation() ? menu->operation()->progress() : -1.0f;
            return false;
        },
        6.0);
    ASSERT_EQ(ActiveScene(), "OrvaneBoard");
    // The tap's release frame counts towards the wait.
    EXPECT_GE(waited + kFrame, 2.7 - 1e-6);
    EXPECT_LE(waited, 3.0);
    EXPECT_GE(progressBefore, 0.9f);
    // The instance reference empties together with the scene, so nothing on the board can reach a
    // menu that is gone.
    EXPECT_FALSE(OrvaneMainMenuManager::Instance);

    Step(2, kFrame);
    ASSERT_TRUE(SceneLevelManager::Instance);
    EXPECT_EQ(SceneLevelManager::Instance->levelNumber, 10000);
    EXPECT_EQ(SceneLevelManager::Instance->chapterNumber, 1);
    EXPECT_TRUE(GameLogic2d::Instance);
}

TEST_F(MainMenuSceneTest, AnUnknownBoardNameGivesLaunchBackWithoutLeavingTheMenu) {
    OrvaneMainMenuManager* menu = LoadMenu();
    // Replaced before the first frame is stepped, while the menu has not yet gone to work with the
    // name.
    menu->NextSceneName = "NoSuchBoard";
    Step(2, kFrame);
    // The second press shows that a failed launch leaves the menu able to try again, not merely
    // looking as if it could.
    for (int press = 0; press < 2; ++press) {
        Tap(engine::GameObject::Find("LaunchButton"));
        // Longer than the 2.7 s launch wait, so the failure has happened by the time the checks
        // run.
        StepUntil([] { return false; }, 3.0);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_TRUE(LogContains("The main menu could not start the scene 'NoSuchBoard'"));
        EXPECT_TRUE(menu->LaunchButton->IsInteractable());
        EXPECT_FALSE(menu->CloseScene->activeSelf());
    }
}

TEST_F(MainMenuSceneTest, EachMenuButtonOpensItsPopUpAndItsCloseButtonClosesIt) {
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(2, kFrame);
    struct Case {
        const char* button;
        // A pointer to member lets the table name the field before a menu is at hand; it is
        // applied to the loaded menu in the loop.
        engine::Ref<engine::GameObject> OrvaneMainMenuManager::*popUp;
    } cases[] = {
        {"StatsButton", &OrvaneMainMenuManager::StatsPopUp},
        {"MissionsButton", &OrvaneMainMenuManager::MissionsPopUp},
        {"ShopButton", &OrvaneMainMenuManager::MiniShopPopUp},
        {"LogInButton", &OrvaneMainMenuManager::LogInPopUp},
        {"LeaderboardsButton", &OrvaneMainMenuManager::LeaderBoardsPopUp},
        {"CreditsButton", &OrvaneMainMenuManager::CreditsPopUp},
    };
    for (const Case& c : cases) {
        engine::GameObject* popUp = (menu->*c.popUp).Get();
        Tap(engine::GameObject::Find(c.button));
        // Gives the opening time to finish, so that the close button stands still and takes input
        // when it is tapped.
        StepUntil([] { return false; }, 0.8);
        EXPECT_TRUE(popUp->activeSelf()) << c.button;
        Tap(popUp->transform()->Find("Box/Close")->gameObject());
        StepUntil([] { return false; }, 0.8);
        // Each pop-up has to be gone before the next round, or it could cover the button tapped
        // there.
        EXPECT_FALSE(popUp->activeSelf()) << c.button;
    }
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(MainMenuSceneTest, TheStatisticsAndLeaderboardsPopUpsAreTheRealOnes) {
    // Written before the scene is loaded, with different values, so labels wired to the wrong key
    // would show up.
    engine::Settings::SetInt("DWorm", 3);
    engine::Settings::SetInt("MaxScoreNoCont", 81500);
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(2, kFrame);
    menu->OpenStatsPopUp();
    auto* stats = menu->StatsPopUp->GetComponent<StatsPopUp>();
    EXPECT_EQ(Label(stats->WormMissionsLabel), "3");
    EXPECT_EQ(Label(stats->HighScoreLabel), "81500");
    // Nothing was stored for this one, so a missing entry must read as zero and not as an empty
    // label.
    EXPECT_EQ(Label(stats->SecretMissionsLabel), "0");

    menu->OpenLeaderboardsPopUp();
    // The leaderboards pop-up opens on the weekly board, loading.
    auto* board = menu->LeaderBoardsPopUp->GetComponent<LeaderboardPopUp>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->selected(), GlobalDeclarations::LeaderboardType::Weekly);
    EXPECT_EQ(board->Pages.size(), 5u);
    // Asks for the whole chain of parents to be active, so an indicator switched on inside a
    // hidden page would not pass.
    EXPECT_TRUE(board->LoadingIndicator && board->LoadingIndicator->activeInHierarchy());

    // The credits close on the studio's best, filled as the pop-up opens.
    menu->OpenCreditsPopUp();
    Step(2, kFrame);
    const ScoreList* studio = menu->CreditsPopUp->GetComponentInChildren<ScoreList>();
    ASSERT_NE(studio, nullptr);
    ASSERT_TRUE(studio->FirstScore);
    const engine::Transform* name = studio->FirstScore->transform()->Find("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Label(engine::Ref<engine::Text>(name->gameObject()->GetComponent<engine::Text>())), "Pelna");
}

TEST_F(MainMenuSceneTest, LeavingTheBoardLandsOnTheMenuAndLaunchBringsItBack) {
    // Starts on the board itself, so the menu reached below is loaded for the first time by the
    // board's way out.
    ASSERT_TRUE(rt().LoadSceneNow("OrvaneBoard"));
    Step(3, kFrame);
    MenuLogic2d* menus = MenuLogic2d::Instance.Get();
    ASSERT_NE(menus, nullptr);
    menus->PressMenuButton();
    // Leaving may ask for confirmation first. Both ways are followed, so the test depends only on
    // where the player ends up.
    if (menus->IsPanelActive(MenuLogic2d::Panel::CancelConfirm)) menus->PressConfirmButton();
    // Returns at the first frame in the menu, or after 3 s at the latest; the assertion after it
    // tells the two apart.
    StepUntil([] { return ActiveScene() == "MainMenu"; }, 3.0);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    // The board froze the game on its way out; the menu runs again.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Step(2, kFrame);
    auto* card = engine::FindObjectOfType<RankMirror>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Label(card->PlayerRankAndLevel), "LEVEL 1 RECRUIT");
    EXPECT_EQ(Label(card->PlayerLeaderboardRank), "#?");

    Tap(engine::GameObject::Find("LaunchButton"));
    // The limit leaves more than a second beyond the 2.7 s launch wait, and the loop ends as soon
    // as the board is there.
    StepUntil([] { return ActiveScene() == "OrvaneBoard"; }, 4.0);
    EXPECT_EQ(ActiveScene(), "OrvaneBoard");
}

}  // namespace
}  // namespace orvane
