// The real "MainMenu" scene's LEADERBOARDS and LOG IN pop-ups against the
// loopback stand-in of the service: paging, medals, the player's row,
// log-out and log-in as the player meets them.

#include "game/meta/LeaderboardPopUp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/meta/LeaderboardsController.h"
#include "game/meta/LogInPopUp.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "tests/game/meta/FakeLeaderboardService.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using D = GlobalDeclarations;
using Type = GlobalDeclarations::LeaderboardType;
using Fake = orvane_test::FakeLeaderboardService;

// Loads the real menu scene against a fake service owned by the fixture. Tests prepare the stored
// account, scores and address first, then call LoadMenu, because the scene's client reads them
// once it starts.
class MainMenuLeaderboardsTest : public testing_support::EngineTest {
protected:
    MainMenuLeaderboardsTest() {
        game_test::ResetBoardStatics();
        LeaderboardsController::ResetStatics();
        content::RegisterAll(rt().registry());
        rt().Module<engine::HttpClient>();
        engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, fake_.endpoint());
        // A set flag makes the client post the pending score on its own soon after it starts; 0
        // leaves posting to the tests.
        engine::Settings::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
        fake_.AddUser("jane", "right-pw", "17", "tok-abc", "Jane");
        // The standing is higher than any score used here, so a rank answer never finds a better
        // local score and starts a post of its own.
        fake_.SetRank("100000000", "7");
    }
    ~MainMenuLeaderboardsTest() override {
        // The runtime goes first, while fake_ still exists and before the statics are reset under
        // live scene objects. Left to the base class, it would be destroyed only after fake_,
        // which is a member of this class.
        runtime_.reset();
        LeaderboardsController::ResetStatics();
        game_test::ResetBoardStatics();
    }

    // Returns void because the ASSERT macros leave a function with a plain return. It fills the
    // raw pointers the tests use, which are valid only as long as the loaded scene is.
    void LoadMenu() {
        ASSERT_TRUE(rt().LoadSceneNow("MainMenu"));
        Step(2);
        menu_ = OrvaneMainMenuManager::Instance.Get();
        ASSERT_NE(menu_, nullptr);
        client_ = LeaderboardsController::Instance.Get();
        ASSERT_NE(client_, nullptr);
        ASSERT_TRUE(menu_->LeaderBoardsPopUp);
        board_ = menu_->LeaderBoardsPopUp->GetComponent<LeaderboardPopUp>();
        ASSERT_NE(board_, nullptr);
        ASSERT_TRUE(menu_->LogInPopUp);
        logIn_ = menu_->LogInPopUp->GetComponent<LogInPopUp>();
        ASSERT_NE(logIn_, nullptr);
    }
    // Leaves what a successful log-in leaves: id and name in the settings, the token only in the
    // credential store.
    static void LogInStored() {
        engine::Settings::SetString(D::PlayerIdKey, "17");
        engine::Settings::SetString(D::PlayerNameKey, "Jane");
        engine::CredentialStore().Write(D::PlayerTokenKey, "tok-abc");
    }
    // Runs at least one frame before asking `done`. The limit is real time, because the service
    // answers from its own threads, while the frames advance game time at their own pace.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            Step(1);
            if (done()) return true;
            rt().Module<engine::HttpClient>().WaitForActivity(5);
        }
        return false;
    }
    void SetWeekly(int rows) {
        std::vector<Fake::Row> list;
        // Scores fall by one per row, 90000, 89999 and so on, so sorting highest first keeps
        // Pilot1 on top and each pilot's number equals its rank.
        for (int i = 0; i < rows; ++i) list.push_back({"Pilot" + std::to_string(i + 1), std::to_string(90000 - i), "android"});
        fake_.SetBoard(D::WeeklyLeaderboardName, list);
    }
    // Downloads the weekly board now and lets the pop-up show it.
    void ShowWeekly() {
        client_->LaunchScoreRetrieve(Type::Weekly, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return client_->IsLeaderboardReady(Type::Weekly); }));
        // The list is ready in the client at this point; the extra frames let the pop-up fill its
        // rows before a test reads them.
        Step(2);
    }
    engine::GameObject* Page(int p) const { return board_->Pages[static_cast<std::size_t>(p)].Get(); }
    // Only direct children named "RankEntry" count, so renaming a row is enough to take it off its
    // page.
    static std::vector<engine::GameObject*> Rows(engine::GameObject* page) {
        std::vector<engine::GameObject*> rows;
        for (int i = 0; i < page->transform()->childCount(); ++i)
            if (page->transform()->GetChild(i)->gameObject()->name() == "RankEntry")
                rows.push_back(page->transform()->GetChild(i)->gameObject());
        return rows;
    }
    static int Shown(engine::GameObject* page) {
        int shown = 0;
        // activeSelf ignores the parents, so the count also works for a page that is itself
        // hidden.
        for (engine::GameObject* row : Rows(page)) shown += row->activeSelf() ? 1 : 0;
        return shown;
    }
    static std::string Label(engine::GameObject* row, const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // An empty reference counts as not active, and an object under a hidden parent does too.
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

    // Built without a salt, so posts are accepted whatever their signature. As a member it is
    // listening before the constructor body stores its endpoint.
    Fake fake_;
    OrvaneMainMenuManager* menu_ = nullptr;
    LeaderboardsController* client_ = nullptr;
    LeaderboardPopUp* board_ = nullptr;
    LogInPopUp* logIn_ = nullptr;
};

TEST_F(MainMenuLeaderboardsTest, PagesShowTenRowsEachWithMedalsOnTheFirstThree) {
    // NEXT stays on after any full page, as the pop-up learns only on the following one that the
    // rows have run out: 10 rows give a second, empty page. Fifty rows fill all five pages, and
    // there NEXT goes off although the page is full.
    struct Case {
        int rows;
        std::vector<int> shownPerPage;  // pages visited with NEXT until it turns off
    } cases[] = {{3, {3}}, {10, {10, 0}}, {23, {10, 10, 3}}, {50, {10, 10, 10, 10, 10}}};
    LoadMenu();
    menu_->OpenLeaderboardsPopUp();
    for (const Case& c : cases) {
        SetWeekly(c.rows);
        // The previous case ended on its last page. Choosing the board has to lead back to page 0,
        // which the first currentPage check relies on.
        board_->SetWeeklyEnabled();
        ShowWeekly();
        for (std::size_t p = 0; p < c.shownPerPage.size(); ++p) {
            SCOPED_TRACE("rows " + std::to_string(c.rows) + ", page " + std::to_string(p));
            ASSERT_EQ(board_->currentPage(), static_cast<int>(p));
            EXPECT_TRUE(Page(static_cast<int>(p))->activeSelf());
            EXPECT_EQ(Shown(Page(static_cast<int>(p))), c.shownPerPage[p]);
            EXPECT_EQ(board_->PreviousButton->interactable(), p != 0);
            const bool last = p + 1 == c.shownPerPage.size();
            EXPECT_EQ(board_->NextButton->interactable(), !last);
            if (last) break;
            board_->NextPage();
            Step(2);
        }
        const std::vector<engine::GameObject*> first = Rows(Page(0));
        // Medal rows keep their own labels; the rest are numbered.
        EXPECT_EQ(Label(first[0], "Rank"), "1");
        EXPECT_EQ(Label(first[0], "Title"), "Pilot1");
        EXPECT_EQ(Label(first[2], "Rank"), "3");
        if (c.rows >= 10) {
            EXPECT_EQ(Label(first[9], "Rank"), "#10");
        }
        if (c.rows >= 23) {
            // The third row on the third page is number 2 * 10 + 2 + 1 = 23.
            EXPECT_EQ(Label(Rows(Page(2))[2], "Rank"), "#23");
        }
    }
    // The chosen board's own button is off. Nobody is logged in, so the rank is unknown and the
    // name only has to start with "Guest"; rfind with position 0 is a prefix test.
    EXPECT_TRUE(board_->WeeklyButton && !board_->WeeklyButton->interactable());
    EXPECT_EQ(board_->PlayerRank->text(), "#?");
    EXPECT_EQ(board_->PlayerName->text().rfind("Guest", 0), 0u);
    EXPECT_FALSE(Active(board_->LoadingIndicator));
}

TEST_F(MainMenuLeaderboardsTest, APageWithoutItsTenRowsShowsTheFailurePanel) {
    LoadMenu();
    // One row of page 2 loses its name, the other its score label.
    Rows(Page(1))[4]->set_name("Broken");
    SetWeekly(30);
    menu_->OpenLeaderboardsPopUp();
    ShowWeekly();
    EXPECT_FALSE(Active(board_->LoadFailed));
    board_->NextPage();
    Step(2);
    EXPECT_TRUE(Active(board_->LoadFailed));
    EXPECT_FALSE(Active(board_->LoadingIndicator));
    // The row gets its name back so that only the missing "Score" label on the next page can cause
    // the second failure. Moving on from a failed page must still work.
    Rows(Page(1))[4]->set_name("RankEntry");
    Rows(Page(2))[0]->transform()->Find("Score")->gameObject()->set_name("Gone");
    board_->NextPage();
    Step(2);
    EXPECT_FALSE(Active(board_->LoadingIndicator));
    EXPECT_TRUE(Active(board_->LoadFailed));
}

TEST_F(MainMenuLeaderboardsTest, WithoutAServiceTheBoardShowsTheFailurePanel) {
    // A loopback port nobody listens on: no real network is ever tried.
    std::string closed;
    {
        // The short-lived service is given a free port and closes it at the end of the block, so a
        // connection to the noted address is refused.
        Fake gone;
        closed = gone.endpoint();
    }
    engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, closed);
    LoadMenu();
    menu_->OpenLeaderboardsPopUp();
    client_->LaunchScoreRetrieve(Type::Weekly, 0.0f);
    // The wait is longer than the engine's 30 s request timeout, so the test also holds if the
    // connection hangs instead of being refused.
    ASSERT_TRUE(StepUntil([&] { return client_->IsLeaderboardError(Type::Weekly); }, 45.0));
    Step(2);
    EXPECT_TRUE(Active(board_->LoadFailed));
}

TEST_F(MainMenuLeaderboardsTest, LogOutWaitsASecondThenForgetsTheAccount) {
    LogInStored();
    HelperMethods::SetInt(D::PendingScoreKey, 4242);
    SetWeekly(5);
    LoadMenu();
    menu_->OpenLeaderboardsPopUp();
    ShowWeekly();
    EXPECT_TRUE(Active(board_->LogOutButton));
    EXPECT_FALSE(Active(board_->LogInButton));
    EXPECT_FALSE(Active(board_->LoginToPost));
    board_->LogOut();
    // Half a second in, the pop-up shows that it is busy, but the account is still stored. The
    // next 0.6 s bring the total to 1.1 s, just past the one-second wait, and one more frame lets
    // the panel change.
    StepSeconds(0.5);
    EXPECT_TRUE(Active(board_->LoadingIndicator));
    EXPECT_FALSE(Active(board_->LogOutButton));
    EXPECT_TRUE(engine::Settings::HasKey(D::PlayerIdKey));
    StepSeconds(0.6);
    Step();
    EXPECT_FALSE(engine::Settings::HasKey(D::PlayerIdKey));
    EXPECT_FALSE(engine::Settings::HasKey(D::PlayerTokenKey));
    EXPECT_FALSE(engine::CredentialStore().Has(D::PlayerTokenKey));
    EXPECT_TRUE(Active(board_->LogInButton));
    EXPECT_TRUE(Active(board_->RegisterButton));
    EXPECT_TRUE(Active(board_->LoginToPost));
    EXPECT_FALSE(Active(board_->LoadingIndicator));
    // With the account gone the standing is unknown again, and the score shown is the pending
    // 4242, which logging out keeps.
    EXPECT_EQ(board_->PlayerRank->text(), "#?");
    EXPECT_EQ(board_->PlayerScore->text(), "4242");
}

TEST_F(MainMenuLeaderboardsTest, LogInPopUpKeepsWrongCredentialsOpenAndClosesOnSuccess) {
    LoadMenu();
    menu_->OpenLogInPopUp();
    Step(2);
    logIn_->UsernameInput->SetText("jane");
    logIn_->PasswordInput->SetText("wrong-pw");
    logIn_->OnPressLoginButton();
    ASSERT_TRUE(StepUntil([&] { return Active(logIn_->LogInFailed); }));
    EXPECT_EQ(logIn_->ErrorMessage->text(), "EMAIL OR PASSWORD INCORRECT");
    // The password is cleared after a refusal but the user name stays, so the second attempt below
    // types only the password.
    EXPECT_EQ(logIn_->PasswordInput->text(), "");
    EXPECT_EQ(logIn_->UsernameInput->text(), "jane");
    EXPECT_FALSE(Active(logIn_->LoadingIndicator));
    EXPECT_TRUE(menu_->LogInPopUp->activeSelf());

    logIn_->PasswordInput->SetText("right-pw");
    logIn_->OnPressLoginButton();
    ASSERT_TRUE(StepUntil([&] { return !menu_->LogInPopUp->activeSelf(); }));
    EXPECT_TRUE(client_->IsPlayerLoggedIn());
    EXPECT_EQ(engine::Settings::GetString(D::PlayerNameKey, ""), "Jane");
    // The token must be found in the credential store and not in the settings, and neither it nor
    // the typed password may show up in the log.
    EXPECT_EQ(engine::CredentialStore().Read(D::PlayerTokenKey).value_or(""), "tok-abc");
    EXPECT_FALSE(engine::Settings::HasKey(D::PlayerTokenKey));
    EXPECT_FALSE(LogContains("right-pw"));
    EXPECT_FALSE(LogContains("tok-abc"));
}

TEST_F(MainMenuLeaderboardsTest, ClosingTheLogInPopUpWhileWaitingIgnoresTheLateAnswer) {
    LoadMenu();
    menu_->OpenLogInPopUp();
    Step(2);
    logIn_->UsernameInput->SetText("jane");
    logIn_->PasswordInput->SetText("right-pw");
    fake_.Hold("Login");
    logIn_->OnPressLoginButton();
    // A held answer proves the request has reached the service, so the pop-up is closed while the
    // log-in is really under way and not before it was sent.
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    logIn_->OnCloseLogInPopUp();
    ASSERT_TRUE(StepUntil([&] { return !menu_->LogInPopUp->activeSelf(); }));
    EXPECT_EQ(logIn_->PasswordInput->text(), "");
    fake_.Release("Login");
    // Time for the released answer to come in. It carries valid credentials, so a pop-up or client
    // that still listened would log the player in here.
    StepSeconds(1.0);
    EXPECT_FALSE(menu_->LogInPopUp->activeSelf());
    EXPECT_FALSE(client_->IsPlayerLoggedIn());
    EXPECT_FALSE(Active(logIn_->LogInFailed));
}

TEST_F(MainMenuLeaderboardsTest, PostingShowsOnEveryBoard) {
    LogInStored();
    HelperMethods::SetInt(D::PendingScoreKey, 500);
    LoadMenu();
    menu_->OpenLeaderboardsPopUp();
    fake_.Hold("PostScore");
    client_->SaveHighScore(0.0f);
    // The post is stuck at the service from here until Release, which keeps the posting state
    // steady while the boards are switched.
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    LeaderboardPopUp* board = board_;
    const std::function<void()> selects[] = {[board] { board->SetAllTimeEnabled(); },
                                             [board] { board->SetMonthlyEnabled(); },
                                             [board] { board->SetWeeklyEnabled(); }};
    // The notice belongs to the post, not to one board, so it must be showing one frame after each
    // switch.
    for (const std::function<void()>& select : selects) {
        select();
        Step();
        EXPECT_TRUE(Active(board_->PostingHighScore));
    }
    fake_.Release("PostScore");
    ASSERT_TRUE(StepUntil([&] { return !client_->IsPostingHighScore(); }));
    Step();
    EXPECT_FALSE(Active(board_->PostingHighScore));
}

// The limit of 18 counts characters, not bytes. The last check passes 20 two-byte characters, 40
// bytes, and expects 18 of them, 36 bytes; a cut at 18 bytes would leave nine.
TEST(LeaderboardPopUpNames, ControlCharactersAreDroppedAndLongNamesCut) {
    EXPECT_EQ(LeaderboardPopUp::CleanName("Ann\nBob\t\x7f"), "AnnBob");
    EXPECT_EQ(LeaderboardPopUp::CleanName(std::string(40, 'x')), std::string(18, 'x'));
    // Cut on whole characters, never inside one.
    EXPECT_EQ(LeaderboardPopUp::CleanName("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),
              std::string(36, ' ').replace(0, 36, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                  "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));
}

}  // namespace
}  // namespace orvane
