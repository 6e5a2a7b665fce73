/*
 * Loads a small main-menu scene into a test runtime, presses its buttons and checks the board
 * launch, the pop-ups, the links and the back key. BuildMenuScene supplies the parts and LoadMenu
 * fetches the manager through its static Instance. After the first frame the manager holds a
 * preloaded scene in operation(); LaunchGame starts a wait, and at its end the held scene becomes
 * the active one. Statics are reset around each test, and g_nextScene has to be set before
 * LoadMenu, because the scene builder reads it while loading.
 */
#include "game/ui/OrvaneMainMenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/PopUps.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/LevelsMap.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/PurchaseResultDialog.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using PurchaseResult = GlobalDeclarations::PurchaseResult;

// The frame length that fits the 30 frames per second the menu sets on waking.
constexpr double kFrame = 1.0 / 30.0;

// The scene the menu is told to start; the fixture's "Board" unless a test
// says otherwise.
std::string g_nextScene;

// A menu scene of the least parts: the manager, LAUNCH, the closing
// animation and one pop-up with its panel.
void BuildMenuScene() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* menu = engine::GameObject::Create("MainMenuManager")->AddComponent<OrvaneMainMenuManager>();
    menu->NextSceneName = g_nextScene;
    menu->LaunchButton = engine::GameObject::Create("LaunchButton", canvas->transform())->AddComponent<engine::Button>();
    engine::GameObject* close = engine::GameObject::Create("CloseScene", canvas->transform());
    // Starts hidden, so that finding it active means a launch has begun.
    close->SetActive(false);
    menu->CloseScene = close;
    menu->StatsPopUp = content::ui::BuildPopUpPanel(canvas->transform(), "StatsPopUp", "STATS").root;
    content::ui::PopUpPanel missions = content::ui::BuildPopUpPanel(canvas->transform(), "MissionsPopUp", "MISSIONS");
    // With LevelName cleared the panel has only a score label to fill, so opening it has to cope
    // with the missing name.
    missions.panel->LevelName = nullptr;
    missions.panel->LevelScore = engine::GameObject::Create("Score", missions.box->transform())->AddComponent<engine::Text>();
    menu->MissionsPopUp = missions.root;
    menu->PurchaseStatusPopUp = content::ui::BuildPurchaseStatusPopUp(canvas->transform()).popUp.root;
    // A pop-up with no panel at all.
    engine::GameObject* credits = engine::GameObject::Create("CreditsPopUp", canvas->transform());
    credits->SetActive(false);
    menu->CreditsPopUp = credits;
}

class OrvaneMainMenuManagerTest : public testing_support::EngineTest {
protected:
    OrvaneMainMenuManagerTest() {
        ResetAll();
        g_nextScene = "Board";
        rt().Module<engine::InputModule>();
        rt().registry().AddScene("Menu", &BuildMenuScene);
        rt().registry().AddScene("Board", [] { engine::GameObject::Create("BoardThing"); });
    }
    ~OrvaneMainMenuManagerTest() override {
        // The links test installs an opener that captures its local variables by reference. Those
        // are gone once the test body returns, so the opener has to be dropped before anything can
        // call it again.
        engine::SetUrlOpener({});
        ResetAll();
    }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        OrvaneMainMenuManager::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        LevelsMap::ResetStatics();
    }

    OrvaneMainMenuManager* LoadMenu() {
        // Each call builds a new scene with a new manager, so a pointer from an earlier call must
        // not be used after the next load or once the board has taken over.
        EXPECT_TRUE(rt().LoadSceneNow("Menu"));
        OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    static LevelPanelManager* Panel(const engine::Ref<engine::GameObject>& popUp) {
        return popUp->GetComponent<LevelPanelManager>();
    }
};

TEST_F(OrvaneMainMenuManagerTest, WakingUnfreezesTimeAndCapsTheFrameRate) {
    // The scene before may leave the game frozen (a return from a dialog).
    engine::Time::SetTimeScale(0.0f);
    // Any value other than 30 would do; it lets the check see that the menu changes the rate.
    rt().SetTargetFrameRate(60);
    LoadMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(rt().targetFrameRate(), 30);
}

TEST_F(OrvaneMainMenuManagerTest, TheStartSelectsTheOpenEndedBoardAndPreloadsItHeld) {
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(1, kFrame);
    // The level choice is in Settings one frame after loading, before LAUNCH is pressed.
    EXPECT_EQ(engine::Settings::GetInt("LevelNumber"), 10000);
    EXPECT_EQ(engine::Settings::GetInt("ChapterNumber"), 1);
    EXPECT_EQ(engine::Settings::GetString("BoardCustomPrefab"), "OrvaneBoard");
    EXPECT_EQ(engine::Settings::GetString("BaseBoardCustomPrefab"), "OrvaneBase");
    EXPECT_EQ(menu->nextScene(), "Board");
    ASSERT_NE(menu->operation(), nullptr);
    EXPECT_FALSE(menu->operation()->allowSceneActivation);

    // Ready, but held until LAUNCH.
    StepSeconds(5.0, kFrame);
    // While allowSceneActivation is false, progress stops at 0.9, which means loaded but not
    // shown. Code that waited for 1.0 here would wait for ever.
    EXPECT_FLOAT_EQ(menu->operation()->progress(), 0.9f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(OrvaneMainMenuManagerTest, LaunchClosesTheViewAndLetsTheBoardInAfterTheWaitInGameTime) {
    // The wait is 2.7 s of game time, so at half speed it lasts 2.7 / 0.5 = 5.4 real seconds.
    struct Case {
        float timeScale;
        double earliest;  // real seconds from the press
    } cases[] = {{1.0f, 2.7}, {0.5f, 5.4}};
    for (const Case& c : cases) {
        OrvaneMainMenuManager* menu = LoadMenu();
        Step(2, kFrame);
        engine::Time::SetTimeScale(c.timeScale);
        menu->LaunchGame();
        EXPECT_FALSE(menu->LaunchButton->interactable());
        EXPECT_TRUE(menu->CloseScene->activeSelf());

        double waited = 0.0;
        // The ten-second bound ends the loop if the board never arrives, and the check of the
        // active scene then fails.
        while (ActiveScene() == "Menu" && waited < 10.0) {
            Step(1, kFrame);
            waited += kFrame;
        }
        EXPECT_EQ(ActiveScene(), "Board") << c.timeScale;
        // The waited time is a sum of many thirtieths and may land a hair below the exact value,
        // hence the 1e-6. The 0.2 s in the upper bound leaves about six frames for the activation.
        EXPECT_GE(waited, c.earliest - 1e-6) << c.timeScale;
        EXPECT_LE(waited, c.earliest + 0.2) << c.timeScale;
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(OrvaneMainMenuManagerTest, AnUnknownSceneLogsAnErrorAndPutsLaunchBack) {
    g_nextScene = "NoSuchScene";
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(1, kFrame);
    // An unknown scene gives no load operation at all, so whoever reads operation() has to allow
    // for null.
    EXPECT_EQ(menu->operation(), nullptr);

    // The second press shows that a failed launch blocks nothing: 3.0 s is past the 2.7 s wait,
    // and by then the closing view is hidden and LAUNCH can be pressed again.
    for (int press = 0; press < 2; ++press) {
        menu->LaunchGame();
        EXPECT_TRUE(menu->CloseScene->activeSelf());
        StepSeconds(3.0, kFrame);
        EXPECT_EQ(ActiveScene(), "Menu");
        EXPECT_TRUE(LogContains("The main menu could not start the scene 'NoSuchScene'"));
        EXPECT_FALSE(menu->CloseScene->activeSelf());
        EXPECT_TRUE(menu->LaunchButton->interactable());
        EXPECT_FALSE(menu->IsLaunching());
    }
}

TEST_F(OrvaneMainMenuManagerTest, TheBackKeyQuits) {
    LoadMenu();
    Step(1, kFrame);
    EXPECT_FALSE(rt().quitRequested());
    // The menu sees an injected key in the next frame, so the quit request is there only after the
    // step.
    rt().Module<engine::InputModule>().InjectKey(engine::KeyCode::Escape, true);
    Step(1, kFrame);
    EXPECT_TRUE(rt().quitRequested());
}

TEST_F(OrvaneMainMenuManagerTest, PopUpsOpenThroughTheirPanelAndCloseAfterHalfTheirClosingClip) {
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(1, kFrame);
    menu->OpenStatsPopUp();
    EXPECT_TRUE(menu->StatsPopUp->activeSelf());
    StepSeconds(1.0, kFrame);

    menu->CloseStatsPopUp();
    EXPECT_TRUE(Panel(menu->StatsPopUp)->IsClosing());
    // Still shown after 0.1 s and gone after 0.1 + 0.3 = 0.4 s: the object has to stay active
    // while its closing clip plays, so it is switched off with a delay.
    StepSeconds(0.1, kFrame);
    EXPECT_TRUE(menu->StatsPopUp->activeSelf());
    StepSeconds(0.3, kFrame);
    EXPECT_FALSE(menu->StatsPopUp->activeSelf());

    // Opened again at once after a close, it stays open.
    menu->OpenStatsPopUp();
    StepSeconds(0.1, kFrame);
    // This close leaves a switch-off pending. Opening again in the same frame has to cancel it, or
    // the pop-up would vanish less than half a second later.
    menu->CloseStatsPopUp();
    menu->OpenStatsPopUp();
    StepSeconds(1.0, kFrame);
    EXPECT_TRUE(menu->StatsPopUp->activeSelf());

    // A pop-up without a panel goes at once.
    menu->OpenCreditsPopUp();
    EXPECT_TRUE(menu->CreditsPopUp->activeSelf());
    menu->CloseCreditsPopUp();
    EXPECT_FALSE(menu->CreditsPopUp->activeSelf());
}

TEST_F(OrvaneMainMenuManagerTest, TheMissionsPopUpShowsTheBestScoreAndSavesNothing) {
    engine::Settings::SetInt("MaxScoreNoCont", 5000);
    engine::Settings::SetInt("TPoints", 12000);
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(1, kFrame);
    // The label takes MaxScoreNoCont, 5000, and not TPoints, 12000. Opening twice shows that
    // neither stored value grows or is overwritten by a repeated opening.
    for (int opening = 0; opening < 2; ++opening) {
        menu->OpenMissionsPopUp();
        StepSeconds(1.0, kFrame);
        EXPECT_EQ(Panel(menu->MissionsPopUp)->LevelScore->text(), "5000");
        menu->CloseMissionsPopUp();
        StepSeconds(1.0, kFrame);
    }
    EXPECT_EQ(engine::Settings::GetInt("TPoints"), 12000);
    EXPECT_EQ(engine::Settings::GetInt("MaxScoreNoCont"), 5000);
}

TEST_F(OrvaneMainMenuManagerTest, TheResultPopUpShowsTheOutcomeAndCallsTheCloseActionGiven) {
    OrvaneMainMenuManager* menu = LoadMenu();
    Step(1, kFrame);
    std::vector<std::string> calls;
    menu->OpenPurchaseStatusPopUp(PurchaseResult::NotEnoughCoins,
                                  [&calls](const std::string& text) { calls.push_back(text); });
    EXPECT_TRUE(menu->PurchaseStatusPopUp->activeSelf());
    // The second opening reuses this dialog, so the pointer stays good while the title changes.
    auto* dialog = menu->PurchaseStatusPopUp->GetComponent<PurchaseResultDialog>();
    EXPECT_EQ(dialog->Title->text(), GlobalStrings::PurchaseNotEnoughCoinsTitle);
    StepSeconds(1.0, kFrame);
    // Closing through the panel runs the action at once, without waiting for the closing clip.
    Panel(menu->PurchaseStatusPopUp)->ClosePanel();
    EXPECT_EQ(calls, std::vector<std::string>{""});
    StepSeconds(1.0, kFrame);

    // None clears the earlier action.
    menu->OpenPurchaseStatusPopUp(PurchaseResult::Success, nullptr);
    EXPECT_EQ(dialog->Title->text(), GlobalStrings::PurchaseSuccessTitle);
    StepSeconds(1.0, kFrame);
    Panel(menu->PurchaseStatusPopUp)->ClosePanel();
    // Still one call: had the first action been kept, this close would have added a second.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(OrvaneMainMenuManagerTest, LinksOpenTheirPagesAndTheCrowdfundingPressIsStoredFirst) {
    OrvaneMainMenuManager* menu = LoadMenu();
    std::vector<std::string> opened;
    // Read inside the opener, so it ends as 1 only if the setting is stored before the page opens;
    // storing it afterwards would leave 0 here, and -1 would mean that the opener never ran.
    int storedWhenOpened = -1;
    engine::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        storedWhenOpened = engine::Settings::GetInt("KSPopUp", 0);
        return true;
    });
    menu->OnKickstarterButtonPressed();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GlobalDeclarations::KickstarterURL);
    EXPECT_EQ(storedWhenOpened, 1);

    menu->RedirectToRegister();
    menu->OnOpenVantorsFacebookPressed();
    menu->OnOpenDravimosFacebookPressed();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[1], GlobalDeclarations::RegisterUrl);
    // The app link is refused on a desktop, so the web page of the same id opens.
    EXPECT_NE(opened[2].find(GlobalDeclarations::VantorFacebookPageId), std::string::npos) << opened[2];
    EXPECT_NE(opened[3].find(GlobalDeclarations::RozadiroFacebookPageId), std::string::npos) << opened[3];
}

}  // namespace
}  // namespace orvane
