// The board's game-over pop-up as the player meets it: the real board scene,
// its last ball lost, the score counted and saved, the extra ball taken.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/AdManager.h"
#include "game/meta/VideoReward.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/GameHudController.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/PurchaseResultDialog.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using Panel = MenuLogic2d::Panel;
// Every step in these tests has this length, so half a second is 15 frames and the 1.5 s start is
// 45.
constexpr double kFrame = 1.0 / 30.0;

// Drives the one pop-up through the whole board, so its fill, its buttons and the saved points are
// tested as they are wired in the scene. The helpers look everything up afresh through
// MenuLogic2d::Instance and keep no pointers, which is why they go on working after the board has
// been reloaded in the middle of a test.
class LevelPanelManagerOnTheBoardTest : public game_test::RealBoardTest {
protected:
    // A failed load ends SetUp at the assertion, and GoogleTest then skips the test body, so the
    // helpers never run without a board to dereference.
    void SetUp() override {
        AdManager::ResetStatics();
        ASSERT_TRUE(LoadBoard());
        StartGame();
    }
    void TearDown() override {
        // The base class finishes with the scene first and the statics are cleared after it, so
        // nothing the teardown does can leave AdManager state for the next test.
        RealBoardTest::TearDown();
        AdManager::ResetStatics();
    }

    static MenuLogic2d& Menus() { return *MenuLogic2d::Instance; }
    // The function shares its name with the Panel alias above. C++ looks only for types and
    // namespaces before a double colon, so Panel::GameOver still means the enum inside this class.
    static LevelPanelManager& Panel() {
        return *Menus().gameOverNoRestartsPanel->GetComponent<LevelPanelManager>();
    }
    // The board starts itself behind its opening iris.
    void StartGame() { StepSeconds(1.5, kFrame); }
    // Every ball left goes down the drain, the last one ends the game.
    void LoseEveryBall(int points) {
        // The points go in before the first ball is lost, because the panel is filled from the
        // score at the moment the game ends.
        ScoreManager::Instance->AddScore(points);
        // The number of balls is not assumed: the loop stops as soon as the panel is up, after one
        // loss following an extra ball. The cap of 10 turns a game that never ends into a failed
        // assertion, not an endless loop.
        for (int i = 0; i < 10 && !Menus().IsPanelActive(Panel::GameOver); ++i) {
            GameLogic2d::Instance->GameOver(false);
            Step(2, kFrame);
        }
        ASSERT_TRUE(Menus().IsPanelActive(Panel::GameOver));
    }
    static engine::GameObject* Find(const std::string& path) {
        engine::Transform* found = Menus().gameOverNoRestartsPanel->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // Calls the button's click handler directly, with no input module or hit test between, so it
    // also works without a frame being stepped. It returns void because ASSERT_NE needs that.
    static void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        object->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
    }
    // An unset label gives a text that matches no expected value, so the test fails with a
    // readable message where a dereference would crash.
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : "(none)"; }
};

TEST_F(LevelPanelManagerOnTheBoardTest, TheLastBallBringsThePopUpThatCountsAndSavesTheScoreAndOffersTheExtraBall) {
    LoseEveryBall(5000);
    const int score = ScoreManager::Instance->GetCurrentScore();
    // Scores up to 100 are shown without counting, so the checks on the running count below need a
    // larger one.
    ASSERT_GT(score, 100);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Panel().PopUpType, LevelPanelManager::PopUpTypes::LevelLost);
    EXPECT_EQ(Text(Panel().LevelName), "GAME OVER");
    EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), score);
    EXPECT_EQ(OrvaneMissionManager::GetHighScoreWithoutContinues(), score);
    EXPECT_EQ(engine::Settings::GetInt(GlobalDeclarations::PendingScoreKey, 0), score);
    // Only the length of the stored hash is checked. A missing key yields the empty default, whose
    // size of 0 fails here.
    EXPECT_EQ(engine::Settings::GetString(GlobalDeclarations::HashPendingScoreKey, "").size(), 32u);

    // The count runs while the game is frozen, and the best score pops.
    StepSeconds(0.3, kFrame);
    EXPECT_NE(Text(Panel().LevelScore), std::to_string(score));
    // That makes 2.3 s since the fill, past the half-second lead-in and the 1.5 s count, which end
    // at 2.0 s.
    StepSeconds(2.0, kFrame);
    EXPECT_EQ(Text(Panel().LevelScore), std::to_string(score));
    EXPECT_TRUE(Panel().HighScore->activeSelf());

    // The offer: the question and the extra ball, with restart the first
    // button of the panel (a quick tap on the first button plays again).
    EXPECT_TRUE(Panel().GameOverVideoOptions->activeSelf());
    EXPECT_FALSE(Panel().GameOverNoVideoOptions->activeSelf());
    EXPECT_EQ(Text(Panel().VideoOptionsTitle), "Do you want to play an extra ball?");
    const engine::Button* first = Menus().gameOverNoRestartsPanel->GetComponentInChildren<engine::Button>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Restart");
    EXPECT_TRUE(first->IsInteractable());
    engine::GameObject* extraBall = Find("Box/GameOverVideoOptions/ExtraBall");
    ASSERT_NE(extraBall, nullptr);
    EXPECT_TRUE(extraBall->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(extraBall->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text(), "Extra ball");
}

TEST_F(LevelPanelManagerOnTheBoardTest, TheExtraBallGoesOnWithOneBallAndTheNextGameOverOffersOnlyRestartAndQuit) {
    LoseEveryBall(3000);
    // Lets the first count finish at about 2.0 s, so that the extra ball is taken from a settled
    // panel.
    StepSeconds(2.5, kFrame);
    const int first = ScoreManager::Instance->GetCurrentScore();

    Tap(Find("Box/GameOverVideoOptions/ExtraBall"));
    EXPECT_TRUE(VideoReward::WatchedExtraBallVideo);
    EXPECT_FALSE(Menus().IsPanelActive(Panel::PurchaseStatus)) << "the extra ball opens no dialog";
    StepSeconds(1.0, kFrame);
    EXPECT_FALSE(Menus().IsPanelActive(Panel::GameOver));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameLogic2d::Instance->State, GlobalDeclarations::STATE::Game);

    // One more ball, then the panel again: it counts on from the first score
    // and saves only the new points.
    LoseEveryBall(2000);
    const int second = ScoreManager::Instance->GetCurrentScore();
    // The score keeps growing over the extra ball, so the second fill gets the whole sum again.
    // With 3000 and then 5000, saving both in full would make 8000; the total has to be 5000.
    EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), second);
    EXPECT_EQ(Panel().TalliedScore(), second);
    EXPECT_TRUE(Panel().GameOverNoVideoOptions->activeSelf());
    EXPECT_FALSE(Panel().GameOverVideoOptions->activeSelf());
    // The label holds a number only once the count has begun, half a second in. Reading it earlier
    // could hand std::stoi an empty text, which throws.
    StepSeconds(0.6, kFrame);
    EXPECT_GE(std::stoi(Text(Panel().LevelScore)), first);
    StepSeconds(2.0, kFrame);
    EXPECT_EQ(Text(Panel().LevelScore), std::to_string(second));
}

TEST_F(LevelPanelManagerOnTheBoardTest, AfterTheBoardReloadsTheFirstGameOverOffersTheExtraBallAgain) {
    LoseEveryBall(3000);
    StepSeconds(1.0, kFrame);
    Tap(Find("Box/GameOverVideoOptions/ExtraBall"));
    ASSERT_TRUE(VideoReward::WatchedExtraBallVideo);
    StepSeconds(1.0, kFrame);
    LoseEveryBall(1000);
    StepSeconds(1.0, kFrame);

    // Taken before the tap, since Instance names the new board's object after the reload. The
    // reference turns false when the object it points to is destroyed, and that is the proof of a
    // real reload.
    const engine::Ref<MenuLogic2d> before = MenuLogic2d::Instance;
    // Restart reloads behind the closing iris: 0.7 s, then 0.5 s and the close.
    Tap(Find("Box/GameOverNoVideoOptions/Restart"));
    StepSeconds(2.5, kFrame);
    EXPECT_FALSE(before) << "the board scene was loaded anew";
    ASSERT_TRUE(MenuLogic2d::Instance);
    // The new board has its own opening iris to get through before balls can be lost.
    StartGame();
    LoseEveryBall(500);
    EXPECT_TRUE(Panel().GameOverVideoOptions->activeSelf());
    EXPECT_FALSE(Panel().GameOverNoVideoOptions->activeSelf());
    StepSeconds(0.5, kFrame);
    EXPECT_TRUE(Find("Box/GameOverVideoOptions/ExtraBall")->GetComponent<engine::Button>()->IsInteractable());
}

// Nothing in play wins a level yet; the panel is there for the win path.
TEST_F(LevelPanelManagerOnTheBoardTest, TheMissionCompletePanelShowsTheStarsAndCountsTheCoins) {
    // Set before WinShow, which fills the panel with the coins of the round.
    GameHudController::CoinsThisRound = 25;
    Menus().WinShow();
    engine::GameObject* win = Menus().winPanel.Get();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeSelf());
    auto* panel = win->GetComponent<LevelPanelManager>();
    EXPECT_EQ(panel->PopUpType, LevelPanelManager::PopUpTypes::LevelWon);
    EXPECT_EQ(Text(panel->LevelName), "MISSION COMPLETE");
    // The coins start a second after the fill and count for 1.5 s, so they are final from 2.5 s
    // on.
    StepSeconds(3.0, kFrame);
    EXPECT_EQ(Text(panel->TextMeshLevelCoins), "+ 25");
    EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), 0) << "only the game-over panel saves points";
}

TEST_F(LevelPanelManagerOnTheBoardTest, TheResultPopUpShowsTheResultAndItsButtonClosesIt) {
    int closes = 0;
    Menus().OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult::NotEnoughCoins,
                                    [&closes](const std::string&) { ++closes; });
    engine::GameObject* status = Menus().PurchaseStatusPopUp.Get();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->activeSelf());
    auto* dialog = status->GetComponent<PurchaseResultDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(dialog->Title), "Not enough coins!");
    EXPECT_TRUE(dialog->FailedGraphics->activeSelf());
    StepSeconds(0.5, kFrame);
    Tap(status->transform()->Find("Box/Close")->gameObject());
    // The callback has run within the tap itself, before another frame. The panel is hidden only
    // later, after part of its closing clip, hence the further steps.
    EXPECT_EQ(closes, 1);
    StepSeconds(0.5, kFrame);
    EXPECT_FALSE(status->activeSelf());
}

}  // namespace
}  // namespace orvane
