/*
 * Presses the in-board menu buttons in code and checks what each sequence leaves behind: the time
 * scale, the flipper lock, the pause mark and the panels. The fixture wakes a MenuLogic2d in a
 * small scene, the tests call its handlers, and Step or StepSeconds then runs frames so that
 * coroutines and panel changes can act. StepSeconds counts real seconds, so a countdown still ends
 * at time scale 0 while waits in game time stand still. Much of the state is static and shared
 * with other game classes, so it is reset before and after each test.
 */
#include "game/ui/MenuLogic2d.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/ControlsTutorial.h"
#include "game/missions/MissionSystem.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/GameHudController.h"
#include "tests/support/EngineTest.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using Panel = MenuLogic2d::Panel;
using BadgeType = GlobalDeclarations::BadgeType;

class MenuLogic2dTest : public testing_support::EngineTest {
protected:
    MenuLogic2dTest() { ResetAll(); }
    ~MenuLogic2dTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        MenuLogic2d::ResetStatics();
        GameLogic2d::ResetStatics();
        ScoreManager::ResetStatics();
        GameHudController::ResetStatics();
        MissionSystem::ResetStatics();
    }

    // The menus of a board in play (time running, flippers free), in a
    // runtime that knows the main menu and the board scenes.
    MenuLogic2d* Menus() {
        for (const char* scene : {"MainMenu", "Board"})
            if (!rt().registry().HasScene(scene)) rt().registry().AddScene(scene, [] {});
        return BareMenus();
    }
    // The same in a runtime that has no scenes to go to.
    MenuLogic2d* BareMenus() {
        auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
        game_test::AddBadgePopUp(*menus);
        Step();
        // Waking the component has set the time scale to 0, so play is started by hand afterwards;
        // a 1 set before AddComponent would be overwritten.
        engine::Time::SetTimeScale(1.0f);
        GameLogic2d::AreFlippersDisabled = false;
        return menus;
    }
};

TEST_F(MenuLogic2dTest, WakingFreezesTheBoardAndReadsTheShakeSetting) {
    // Only a stored 1 turns the shake on: a missing key, 0 and 2 all read as off.
    struct Case {
        bool stored;
        int value;
        bool enabled;
    } cases[] = {{false, 0, false}, {true, 1, true}, {true, 0, false}, {true, 2, false}};
    for (const Case& c : cases) {
        engine::Settings::DeleteKey("CShake");
        if (c.stored) engine::Settings::SetInt("CShake", c.value);
        // Set back to 1 in each round, since the menus of the round before left 0 and the freeze
        // check would then pass without a freeze.
        engine::Time::SetTimeScale(1.0f);
        Create("Menus")->AddComponent<MenuLogic2d>();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(MenuLogic2d::CamShakeEnabled, c.enabled) << c.stored << " " << c.value;
    }
}

TEST_F(MenuLogic2dTest, PauseFreezesAndASecondPauseOnlyPlaysTheSound) {
    MenuLogic2d* menus = Menus();
    menus->PressPauseButton();
    EXPECT_TRUE(menus->IsGamePaused());
    EXPECT_TRUE(menus->IsPanelActive(Panel::Pause));
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Again while the panel is up: nothing runs under it.
    menus->PressPauseButton();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(menus->IsPanelActive(Panel::Pause));
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_TRUE(menus->IsGamePaused());
}

TEST_F(MenuLogic2dTest, ResumeCountsDownThreeSecondsOfRealTime) {
    MenuLogic2d* menus = Menus();
    menus->PressPauseButton();
    Step(5);
    menus->PressMenuButtonPlay();
    // The pause mark goes at the press, but time and flippers stay held until the countdown ends,
    // so IsGamePaused() being false does not mean that play is running.
    EXPECT_FALSE(menus->IsGamePaused());
    StepSeconds(1.0);
    EXPECT_FALSE(menus->IsPanelActive(Panel::Pause));
    EXPECT_TRUE(menus->IsResumeCountdownRunning());
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // 1.0 + 2.2 = 3.2 s after the press, just past the countdown. It has to run on real time: a
    // wait in game time would never end at time scale 0.
    StepSeconds(2.2);
    EXPECT_FALSE(menus->IsResumeCountdownRunning());
    EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuLogic2dTest, PlayLockReopensFourSecondsOfGameTimeAfterAResume) {
    MenuLogic2d* menus = Menus();
    menus->PressPauseButton();
    menus->PressMenuButtonPlay();
    EXPECT_FALSE(menus->PauseButtonEnabled());
    // Three seconds of countdown at time scale 0, then four of play.
    StepSeconds(6.5);
    // 6.5 s less the 3 s countdown is about 3.5 s of game time, short of the four that the lock
    // lasts; one more second takes it past them.
    menus->PressMenuButtonPlay();  // within the lock: ignored
    EXPECT_FALSE(menus->PauseButtonEnabled());
    StepSeconds(1.0);
    EXPECT_TRUE(menus->PauseButtonEnabled());

    // A pause opens the lock at once, so pause then play is always accepted.
    menus->PressPauseButton();
    EXPECT_TRUE(menus->PauseButtonEnabled());
    menus->PressMenuButtonPlay();
    EXPECT_FALSE(menus->IsGamePaused());
}

TEST_F(MenuLogic2dTest, LastBallOpensTheGameOverPanelAndAContinueClosesIt) {
    MenuLogic2d* menus = Menus();
    auto* score = Create("Score")->AddComponent<ScoreManager>();
    score->AddScore(1234);
    // The first argument is the number of balls left: 0 ends the game, while 1, in the next test,
    // opens nothing. IsFinished() answers at once; the panel is looked for two frames later.
    menus->GameOverShow(0, 1.0f);
    EXPECT_TRUE(menus->IsFinished());
    Step(2);
    EXPECT_TRUE(menus->IsPanelActive(Panel::GameOver));
    EXPECT_EQ(menus->PanelTitle(), "GAME OVER");
    EXPECT_EQ(menus->PanelScore(), 1234);
    EXPECT_EQ(menus->PanelStars(), 0);
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Closing frees the flippers but does not restart time; that is left to the GameShow that
    // follows, so the two calls belong together.
    menus->CloseGameOverPanel();
    EXPECT_FALSE(GameLogic2d::AreFlippersDisabled);
    // The next ball's GameShow finds the panel closing and restarts time.
    menus->GameShow(false);
    Step(2);
    EXPECT_FALSE(menus->IsPanelActive(Panel::GameOver));
    EXPECT_TRUE(menus->IsPanelActive(Panel::Game));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(menus->ScoreText(), "1234");
}

TEST_F(MenuLogic2dTest, BallsLeftDoNotOpenTheGameOverPanel) {
    MenuLogic2d* menus = Menus();
    menus->GameOverShow(1, 1.0f);
    Step(2);
    EXPECT_FALSE(menus->IsPanelActive(Panel::GameOver));
    EXPECT_FALSE(menus->IsFinished());
}

TEST_F(MenuLogic2dTest, EnergyLabelIsWholePercentAndGlowsOnlyWhenFull) {
    MenuLogic2d* menus = Menus();
    // The label drops the fraction: 0.289 is 28.9 percent and shows 28, and 0.999 shows 99. A fill
    // as near to full as 0.99999 already reads 100 yet does not glow, so the glow has to be
    // decided from the fill and not from the label.
    struct Case {
        float fill;
        const char* label;
        bool glow;
    } cases[] = {{0.0f, "0", false},   {0.5f, "50", false},     {0.289f, "28", false},
                 {0.999f, "99", false}, {0.99999f, "100", false}, {1.0f, "100", true}};
    // The same digits whatever the device's number format (a decimal comma
    // where one is installed).
    const std::string original = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // setlocale returns null for a locale that is not installed and changes nothing, so that
        // round is skipped.
        if (!std::setlocale(LC_ALL, locale)) continue;
        SCOPED_TRACE(locale);
        for (const Case& c : cases) {
            menus->SetEnergy(c.fill);
            EXPECT_EQ(menus->EnergyText(), c.label) << c.fill;
            EXPECT_EQ(menus->EnergyGlowShown(), c.glow) << c.fill;
            EXPECT_FLOAT_EQ(menus->EnergyFill(), c.fill);
        }
    }
    // The locale belongs to the whole process, so it is put back for later tests. Its name was
    // copied into a std::string because later setlocale calls may overwrite the storage behind the
    // returned pointer.
    std::setlocale(LC_ALL, original.c_str());
}

TEST_F(MenuLogic2dTest, HudLabelsShowBallScoreAndMultiplier) {
    MenuLogic2d* menus = Menus();
    engine::GameObject* label = Create("BallLabel");
    menus->CurrentBall = label->AddComponent<engine::Text>();
    menus->SetBallNumber(3);
    EXPECT_EQ(menus->BallText(), "BALL 3");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "BALL 3");
    menus->SetMultiplier("12X", 7.5f);
    EXPECT_EQ(menus->MultiplierText(), "12X");
    menus->GameUpdate();
    EXPECT_EQ(menus->ScoreText(), "0");
}

TEST_F(MenuLogic2dTest, BadgePopUpWaitsHalfASecondOfGameTime) {
    MenuLogic2d* menus = Menus();
    menus->OpenBadgeUnlockedPopUp(BadgeType::CollectStars);
    // 0.4 s falls short of the half-second wait and 0.4 + 0.2 = 0.6 s is past it. Once up, the
    // pop-up freezes time, so its closing and the countdown after it have to run on real time.
    StepSeconds(0.4);
    EXPECT_FALSE(menus->IsPanelActive(Panel::BadgeUnlocked));
    StepSeconds(0.2);
    EXPECT_TRUE(menus->IsPanelActive(Panel::BadgeUnlocked));
    EXPECT_EQ(menus->BadgeUnlockedPopUpType(), BadgeType::CollectStars);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Closing: off after 0.5 s, then the countdown brings time back.
    menus->CloseBadgeUnlockedPopUp();
    StepSeconds(0.6);
    EXPECT_FALSE(menus->IsPanelActive(Panel::BadgeUnlocked));
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuLogic2dTest, BoardWithoutABadgePopUpKeepsPlaying) {
    MenuLogic2d* menus = Menus();
    // Menus() fits a pop-up, so the test takes it away. The request must then end in a log line
    // without freezing time, because there is no panel whose closing would start time again.
    menus->BadgeUnlockedPopUp = nullptr;
    menus->OpenBadgeUnlockedPopUp(BadgeType::CollectStars);
    StepSeconds(1.0);
    EXPECT_FALSE(menus->IsPanelActive(Panel::BadgeUnlocked));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(LogContains("no badge pop-up"));
}

TEST_F(MenuLogic2dTest, BadgeRequestedDuringAPauseShowsAfterPlayResumes) {
    MenuLogic2d* menus = Menus();
    menus->PressPauseButton();
    menus->OpenBadgeUnlockedPopUp(BadgeType::ActivateLetters);
    // The wait before the pop-up runs in game time, so two seconds of pause use up none of it and
    // the request stays pending until the countdown is over.
    StepSeconds(2.0);
    EXPECT_FALSE(menus->IsPanelActive(Panel::BadgeUnlocked));
    menus->PressMenuButtonPlay();
    StepSeconds(3.2 + 0.6);
    EXPECT_TRUE(menus->IsPanelActive(Panel::BadgeUnlocked));
    EXPECT_EQ(menus->BadgeUnlockedPopUpType(), BadgeType::ActivateLetters);
}

TEST_F(MenuLogic2dTest, CameraShakeOptionStoresTheOppositeAndFlips) {
    Menus();
    // The shake starts off here, so the first change stores 1 and the second 0. Flag and setting
    // must change together, because the next board to wake reads the setting.
    MenuLogic2d::Instance->ChangeCameraShakeState();
    EXPECT_TRUE(MenuLogic2d::CamShakeEnabled);
    EXPECT_EQ(engine::Settings::GetInt("CShake"), 1);
    MenuLogic2d::Instance->ChangeCameraShakeState();
    EXPECT_FALSE(MenuLogic2d::CamShakeEnabled);
    EXPECT_EQ(engine::Settings::GetInt("CShake"), 0);
}

TEST_F(MenuLogic2dTest, QuitWithoutAConfirmPanelLeavesForTheMainMenu) {
    MenuLogic2d* menus = Menus();
    menus->PressMenuButton();
    EXPECT_TRUE(menus->IsClosingScene());
    EXPECT_EQ(menus->NextSceneToLoad(), "MainMenu");
}

// With a confirm panel the question comes first. (A board of its own: the
// quit above takes the scene, and every menu in it, away.)
TEST_F(MenuLogic2dTest, ARestartWithAConfirmPanelAsksFirst) {
    MenuLogic2d* second = Menus();
    second->CancelConfirmPanel = Create("Confirm");
    // The press only opens the question and keeps in CancelConfirmType() what was asked for; the
    // scene change has to wait for the answer.
    second->PressRefreshButton();
    Step();
    EXPECT_TRUE(second->IsPanelActive(Panel::CancelConfirm));
    EXPECT_EQ(second->DialogQuestion(), "RESTART MISSION?");
    EXPECT_EQ(second->CancelConfirmType(), GlobalDeclarations::CancelConfirmType::ReloadScene);
    EXPECT_FALSE(second->IsClosingScene());
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

using Panel = MenuLogic2d::Panel;

// What the menus leave the game in after each sequence of presses: the time
// scale, the pause mark, the panels and the flipper lock.
TEST_F(MenuLogic2dTest, PauseAndResumeTimeScaleTable) {
    // Each case plays its presses on new menus and lists the state that must hold afterwards.
    // Where a case ends with 3 to 4 s of steps and a time scale of 0, a countdown that was not
    // cancelled would have run out by then and shown as 1.
    struct Case {
        const char* name;
        std::function<void(MenuLogic2d&)> play;
        float timeScale;
        bool paused;
        bool pausePanel;
        bool gameOverPanel;
        bool flippersLocked;
    };
    const Case cases[] = {
        {"pause", [](MenuLogic2d& m) { m.PressPauseButton(); }, 0.0f, true, true, false, true},
        {"pause twice",
         [this](MenuLogic2d& m) {
             m.PressPauseButton();
             m.PressPauseButton();
             StepSeconds(4.0);
         },
         0.0f, true, true, false, true},
        {"resume",
         [this](MenuLogic2d& m) {
             m.PressPauseButton();
             m.PressMenuButtonPlay();
             StepSeconds(3.5);
         },
         1.0f, false, false, false, false},
        // Past the moment the first countdown would have ended.
        {"pause during the resume countdown",
         [this](MenuLogic2d& m) {
             m.PressPauseButton();
             m.PressMenuButtonPlay();
             StepSeconds(1.5);
             ASSERT_TRUE(m.IsResumeCountdownRunning());
             // The pause must stop the running countdown and not just open the panel over it: left
             // alone, the countdown would restart time and free the flippers under the panel.
             m.PressPauseButton();
             StepSeconds(3.0);
             EXPECT_FALSE(m.IsResumeCountdownRunning());
         },
         0.0f, true, true, false, true},
        {"pause during the resume panel's close",
         [this](MenuLogic2d& m) {
             m.PressPauseButton();
             m.PressMenuButtonPlay();
             // Pressed in the same frame as the resume, while the panel is still closing. The
             // pending close must not switch off the panel that this press claims again.
             m.PressPauseButton();
             StepSeconds(4.0);
         },
         0.0f, true, true, false, true},
        // The controls tutorial unlocks the flippers itself.
        {"resume during the controls tutorial",
         [this](MenuLogic2d& m) {
             ControlsTutorial::TutorialIsActive = true;
             m.PressPauseButton();
             m.PressMenuButtonPlay();
             // No countdown runs here: time is back within half a second, and the resume leaves
             // the flippers locked.
             StepSeconds(0.5);
             EXPECT_FALSE(m.IsResumeCountdownRunning());
         },
         1.0f, false, false, false, true},
        {"pause on the game-over panel",
         [this](MenuLogic2d& m) {
             m.GameOverShow(0, 1.0f);
             Step(2);
             // The game-over panel already holds the board, so the press is ignored and sets
             // neither the pause mark nor the pause panel.
             m.PressPauseButton();
             StepSeconds(4.0);
         },
         0.0f, false, false, true, true},
        {"pause during the badge pop-up",
         [this](MenuLogic2d& m) {
             m.OpenBadgeUnlockedPopUp(GlobalDeclarations::BadgeType::CollectStars);
             StepSeconds(0.6);
             // Ignored as well. Unlike a pause, the badge pop-up leaves the flipper lock alone, so
             // the last column is false although time stands still.
             m.PressPauseButton();
         },
         0.0f, false, false, false, false},
        {"pause during the badge pop-up's countdown",
         [this](MenuLogic2d& m) {
             m.OpenBadgeUnlockedPopUp(GlobalDeclarations::BadgeType::CollectStars);
             StepSeconds(0.6);
             m.CloseBadgeUnlockedPopUp();
             // The close takes 0.5 s, so one second later the countdown is about half a second
             // old. A pause is accepted again by then and cancels it, as it does after a resume.
             StepSeconds(1.0);
             m.PressPauseButton();
             StepSeconds(4.0);
         },
         0.0f, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        MenuLogic2d* menus = Menus();
        menus->gameOverNoRestartsPanel = Create("GameOver");
        menus->gameOverNoRestartsPanel->SetActive(false);
        c.play(*menus);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(menus->IsGamePaused(), c.paused);
        EXPECT_EQ(menus->IsPanelActive(Panel::Pause), c.pausePanel);
        EXPECT_EQ(menus->IsPanelActive(Panel::GameOver), c.gameOverPanel);
        EXPECT_EQ(GameLogic2d::AreFlippersDisabled, c.flippersLocked);
        // An inactive object gets no updates, so the menus of this case cannot touch the static
        // time scale and flipper lock while the next case runs.
        menus->gameObject()->SetActive(false);
    }
}

// The question outside the pause panel: "no" takes the question away and
// starts nothing.
TEST_F(MenuLogic2dTest, NoWhileNotPausedOnlyClosesTheQuestion) {
    auto* logic = Create("Logic")->AddComponent<GameLogic2d>();
    MenuLogic2d* menus = Menus();
    menus->CancelConfirmPanel = Create("Confirm");
    menus->CancelConfirmPanel->SetActive(false);
    logic->State = GlobalDeclarations::STATE::Menu;
    menus->PressMenuButton();
    EXPECT_TRUE(menus->IsPanelActive(Panel::CancelConfirm));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // There is no pause panel to return to, so this answer has to bring time back itself; 3.5 s
    // leaves room for a three-second countdown. State must still be Menu at the end.
    menus->PressCancelButton();
    StepSeconds(3.5);
    EXPECT_FALSE(menus->IsPanelActive(Panel::CancelConfirm));
    EXPECT_EQ(logic->State, GlobalDeclarations::STATE::Menu) << "no game was started";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuLogic2dTest, LeavingTowardsAMissingSceneLeavesTheBoardAsItWas) {
    MenuLogic2d* menus = BareMenus();
    menus->BlockingLayer = Create("Blocking");
    menus->PressPauseButton();
    menus->PressMenuButton();
    // With no confirm panel the press tries to leave at once. The runtime knows no such scene, so
    // the attempt is logged and undone: no closing mark stays set, and the blocking layer, created
    // active, ends up off.
    EXPECT_FALSE(menus->IsClosingScene());
    EXPECT_FALSE(menus->BlockingLayer->activeSelf());
    EXPECT_TRUE(LogContains("no scene named \"MainMenu\""));
    // The pause panel still holds the game and still resumes it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    menus->PressMenuButtonPlay();
    StepSeconds(3.5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST_F(MenuLogic2dTest, TheTiltButtonRefillsAndAButtonComesBackInGameTime) {
    MenuLogic2d* menus = Menus();
    engine::GameObject* tilt = Create("Tilt");
    auto* image = tilt->AddComponent<engine::Image>();
    auto* tiltButton = tilt->AddComponent<engine::Button>();
    engine::GameObject* other = Create("Other");
    auto* button = other->AddComponent<engine::Button>();
    button->SetInteractable(false);
    // StartCoroutine runs the coroutine up to its first wait, so the fill is already 0 before any
    // frame is stepped. Only the Button is passed in; the Image that refills sits on the same
    // object.
    menus->StartCoroutine(menus->ReenableTiltButtonIn(2.0f, tiltButton));
    menus->StartCoroutine(menus->ReenableButtonIn(2.0f, button));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    StepSeconds(1.0);
    // The fill is elapsed time over the wait, 1.0 / 2.0 = 0.5, and the tolerance covers a frame
    // more or less. The other button shows no progress and just switches on at the end.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(button->IsInteractable());
    // Frozen time holds both.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(2.0);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(button->IsInteractable());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(button->IsInteractable());
}

}  // namespace
}  // namespace orvane
