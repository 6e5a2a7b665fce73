// The leaderboard client against the loopback stand-in of the service: what
// it sends, what it accepts, and that no fault of the service loses the
// pending score, leaks the token or stops the game.

#include "game/meta/LeaderboardsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CredentialStore.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/meta/LeaderBoardSort.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/game/meta/FakeLeaderboardService.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using D = GlobalDeclarations;
using Type = GlobalDeclarations::LeaderboardType;
using Fake = orvane_test::FakeLeaderboardService;
// Goes into both the game's settings and the fake service. The two must be the same text, or the
// signatures the client computes would not match those the service checks.
constexpr const char* kSalt = "copper nebula lighthouses";

// Runs the client alone, without a menu scene. A test stores the account, score and flags it
// wants, then calls Controller(), since the client reads them as it starts.
class LeaderboardsControllerTest : public testing_support::EngineTest {
protected:
    LeaderboardsControllerTest() {
        game_test::ResetBoardStatics();
        LeaderboardsController::ResetStatics();
        rt().Module<engine::HttpClient>();
        engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, fake_.endpoint());
        engine::Settings::SetString(std::string(HelperMethods::ScoreSignatureSaltKey), kSalt);
        // The typed password differs from the token, so the log checks can tell which of the two
        // was written out.
        fake_.AddUser("jane", "typed-secret-pw", "17", "tok-abc", "Jane");
    }
    ~LeaderboardsControllerTest() override {
        // Ends the client and its open requests while fake_ is still there to be talked to; the
        // statics are reset only when no component uses them any more.
        runtime_.reset();
        LeaderboardsController::ResetStatics();
        game_test::ResetBoardStatics();
    }

    static void LogIn(const std::string& token = "tok-abc") {
        engine::Settings::SetString(D::PlayerIdKey, "17");
        engine::Settings::SetString(D::PlayerNameKey, "Jane");
        engine::CredentialStore().Write(D::PlayerTokenKey, token);
    }
    // Writes the score, its stored hash and the dirty flag together, as the three belong to one
    // record. The raised flag makes a new controller post by itself, so tests that want to start
    // the post themselves set it back to 0 before calling Controller().
    static void SetPending(int score) {
        HelperMethods::SetInt(D::PendingScoreKey, score);
        engine::Settings::SetString(D::HashPendingScoreKey, HelperMethods::CalculateHash(std::to_string(score)));
        HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 1);
    }
    // A missing flag reads as 1, so a check for 0 passes only if 0 was really stored.
    static int Dirty() { return HelperMethods::GetInt(D::MaxScoreWithoutContinuesIsDirty, 1); }

    LeaderboardsController* Controller() {
        auto* controller = Create("Leaderboards")->AddComponent<LeaderboardsController>();
        // The first frame starts the component, which begins the board downloads and, for a
        // logged-in player, the rank request. Whatever the client must find at its start has to be
        // stored before this.
        Step();
        return controller;
    }

    // Frames of 1/60 s game time, waiting on the network in between, until
    // `done` holds or `wallSeconds` of real time have passed.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            Step(1);
            if (done()) return true;
            rt().Module<engine::HttpClient>().WaitForActivity(5);
        }
        return false;
    }
    // Runs a fixed number of frames, 60 for 1.0, with no early end. It serves the tests that show
    // something does not happen, and the wait between frames gives a late answer real time to
    // arrive.
    void Pump(double gameSeconds) {
        const int frames = static_cast<int>(gameSeconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            Step(1);
            rt().Module<engine::HttpClient>().WaitForActivity(2);
        }
    }
    bool LogMentions(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Posts the pending score now and waits for the answer to be handled.
    void PostAndWait(LeaderboardsController* controller) {
        // The count is taken first because a cleared posting flag alone proves nothing: it is also
        // clear before the post has begun. A higher count together with a clear flag means this
        // post was answered and handled. The 40 s limit leaves room for the engine's 30 s timeout.
        const int before = fake_.Count("PostScore");
        controller->SaveHighScore(0.0f);
        ASSERT_TRUE(StepUntil([&] { return fake_.Count("PostScore") > before && !controller->IsPostingHighScore(); },
                              40.0));
    }

    Fake fake_{kSalt};
};

TEST_F(LeaderboardsControllerTest, PostSendsTheFieldsInOrderWithTheMatchingSignature) {
    LogIn();
    SetPending(12345);
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);  // no post at start
    LeaderboardsController* controller = Controller();
    PostAndWait(controller);
    const std::vector<Fake::Request> requests = fake_.Requests();
    const Fake::Request* post = nullptr;
    // Board downloads and rank requests are recorded too, so the post has to be picked out by
    // method.
    for (const Fake::Request& r : requests)
        if (r.method == "PostScore") post = &r;
    ASSERT_NE(post, nullptr);
    // Comparing the whole vector checks the order as well as the values. The account's id travels
    // as "username" and its token as "password"; the typed user name and password are not part of
    // a post.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"username", "17"}, {"password", "tok-abc"}, {"platform", "android"},
        {"leaderboard", "orv_generalHSKSNOContinues"}, {"score", "12345"},
        {"hash", Fake::Signature(kSalt, "12345")}};
    EXPECT_EQ(post->fields, expected);
    EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 0);
    EXPECT_EQ(Dirty(), 0);
    // An accepted post reloads the boards.
    EXPECT_TRUE(StepUntil([&] { return fake_.Count("RetrieveScores") >= 3; }));
}

TEST_F(LeaderboardsControllerTest, OnlyAValidResultOnASuccessfulAnswerClearsThePendingScore) {
    // "valid" must stand as a word of its own, in any letter case: "validation failed" and
    // "INVALID" both contain it and are refusals. The last row has the right body, but status 500
    // rules it out.
    struct Case {
        int status;
        const char* body;
        bool accepted;
    } cases[] = {
        {200, "result: VALID", true},       {200, "RESULT: valid\n", true},  {200, "ok; result: Valid.", true},
        {200, "result: validation failed", false}, {200, "result: INVALID", false}, {200, "", false},
        {500, "result: VALID", false},
    };
    LogIn();
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    for (const Case& c : cases) {
        // Set again for each row, since an accepted answer sets the score and the flag to 0.
        SetPending(4321);
        fake_.Script("PostScore", {c.status, c.body});
        PostAndWait(controller);
        EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), c.accepted ? 0 : 4321) << c.body;
        EXPECT_EQ(Dirty(), c.accepted ? 0 : 1) << c.status << " " << c.body;
    }
}

TEST_F(LeaderboardsControllerTest, ServiceFaultsLeaveThePendingScorePendingWithALogLine) {
    LogIn();
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    struct Case {
        // `arrange` brings about one fault just before the post. Each of them must end the same
        // way: the posting state is over, a log line is written, and both the score and its flag
        // are kept.
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"refused", [&] {
             std::unique_ptr<Fake> gone = std::make_unique<Fake>();
             const std::string closed = gone->endpoint();
             gone.reset();
             engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, closed);
         }},
        {"status 500", [&] { fake_.Script("PostScore", {500, "oops"}); }},
        {"10 MB answer", [&] { fake_.Script("PostScore", {200, std::string(10u * 1024u * 1024u, 'x')}); }},
        {"validation failed", [&] { fake_.Script("PostScore", {200, "result: validation failed"}); }},
    };
    for (const Case& c : cases) {
        // Undoes the previous row, which may have pointed the client at a closed port or left a
        // scripted answer behind.
        engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, fake_.endpoint());
        fake_.ClearScript("PostScore");
        c.arrange();
        SetPending(777);
        const std::size_t linesBefore = logLines().size();
        controller->SaveHighScore(0.0f);
        // The refused case never reaches fake_, so its request count cannot serve as the signal
        // here. A new log line together with a clear posting flag is used instead.
        ASSERT_TRUE(StepUntil([&] { return !controller->IsPostingHighScore() && logLines().size() > linesBefore; },
                              40.0))
            << c.name;
        EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 777) << c.name;
        EXPECT_EQ(Dirty(), 1) << c.name;
    }
}

TEST_F(LeaderboardsControllerTest, AServiceThatNeverAnswersIsEndedByTheTimeout) {
    LogIn();
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    SetPending(555);
    fake_.SetRank("1000000", "1");  // no better local score to re-post
    fake_.Hold("PostScore");
    controller->SaveHighScore(0.0f);
    // The post has to be seen running first; otherwise the next wait could succeed at once on a
    // flag that was not yet set.
    ASSERT_TRUE(StepUntil([&] { return controller->IsPostingHighScore(); }));
    // The engine's total timeout (30 s) ends the request; the client sets none of its own.
    ASSERT_TRUE(StepUntil([&] { return !controller->IsPostingHighScore(); }, 45.0));
    // The first letter is left off so that both "Timed out" and "timed out" match, and likewise
    // for "timeout".
    EXPECT_TRUE(LogMentions("imed out") || LogMentions("imeout")) << ::testing::PrintToString(logLines());
    EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 555);
    EXPECT_EQ(Dirty(), 1);
    fake_.Release("PostScore");
}

TEST_F(LeaderboardsControllerTest, ABetterScoreRecordedWhileThePostIsOnItsWayStaysPending) {
    LogIn();
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    SetPending(10000);
    fake_.Hold("PostScore");
    controller->SaveHighScore(0.0f);
    // By now the request with 10000 has left the client, so the score saved next cannot change
    // what is posted.
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    OrvaneMissionManager::SaveNewScoreWithoutContinues(20000);
    fake_.Release("PostScore");
    ASSERT_TRUE(StepUntil([&] { return !controller->IsPostingHighScore(); }));
    const Fake::Request post = fake_.Requests().back().method == "PostScore" ? fake_.Requests().back()
                                                                              : fake_.Requests().front();
    // Score and signature both belong to the value that was sent. Its acceptance must clear only
    // that value: 20000 replaced it in the meantime, so 20000 and the raised flag stay for a later
    // post.
    EXPECT_EQ(post.Field("score"), "10000");
    EXPECT_EQ(post.Field("hash"), Fake::Signature(kSalt, post.Field("score")));
    EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 20000);
    EXPECT_EQ(Dirty(), 1);
}

TEST_F(LeaderboardsControllerTest, LogInOutcomes) {
    // A null `name` marks a failed log-in, while an empty one is a log-in whose answer had no
    // name. A "0" as id or token is the service's way of refusing the credentials. A missing
    // token, a number in place of text, broken JSON or a status of 503 counts as a general
    // failure, even when the rest of the answer looks right.
    struct Case {
        int status;
        const char* body;
        const char* message;  // "" = logged in
        const char* name;
    } cases[] = {
        {200, R"({"values":["17","tok-new","Jane"]})", "", "Jane"},
        {200, R"({"values":["17","tok-new"]})", "", ""},
        {200, R"({"values":["0","x","n"]})", "EMAIL OR PASSWORD INCORRECT", nullptr},
        {200, R"({"values":["17","0"]})", "EMAIL OR PASSWORD INCORRECT", nullptr},
        {200, R"({"values":["17"]})", "LOG IN FAILED", nullptr},
        {200, R"({"values":["","","x"]})", "LOG IN FAILED", nullptr},
        {200, R"({"values":[17,"tok-new",{"a":1}]})", "LOG IN FAILED", nullptr},
        {200, "not json", "LOG IN FAILED", nullptr},
        {200, R"({"values":["17","tok-new")", "LOG IN FAILED", nullptr},
        {503, R"({"values":["17","tok-new","Jane"]})", "LOG IN FAILED", nullptr},
    };
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    for (const Case& c : cases) {
        // Removes what an earlier successful row stored, so that the checks for a failed row
        // cannot be met by leftovers.
        engine::Settings::DeleteKey(D::PlayerIdKey);
        engine::Settings::DeleteKey(D::PlayerNameKey);
        LeaderboardsController::DeleteToken();
        fake_.Script("Login", {c.status, c.body});
        std::optional<std::string> answer;
        // The callback writes to a local of this round, so the wait below must see the answer
        // before the round ends.
        controller->AttemptLogin("jane", "typed-secret-pw", [&](const std::string& text) { answer = text; });
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); })) << c.body;
        EXPECT_EQ(*answer, c.message) << c.body;
        EXPECT_EQ(controller->IsPlayerLoggedIn(), c.name != nullptr) << c.body;
        if (c.name) {
            EXPECT_EQ(engine::Settings::GetString(D::PlayerNameKey, "-"), c.name);
            EXPECT_EQ(engine::CredentialStore().Read(D::PlayerTokenKey).value_or(""), "tok-new");
        } else {
            // A failed log-in stores nothing: neither token nor name may be there, even when the
            // answer contained usable-looking ones, as in the 503 row.
            EXPECT_FALSE(engine::CredentialStore().Has(D::PlayerTokenKey)) << c.body;
            EXPECT_FALSE(engine::Settings::HasKey(D::PlayerNameKey)) << c.body;
        }
        EXPECT_FALSE(engine::Settings::HasKey(D::PlayerTokenKey));
        controller->Logout();
    }
    // Takes the first recorded request to be the log-in, which relies on it arriving before any
    // board download.
    const Fake::Request login = fake_.Requests().front();
    EXPECT_EQ(login.Field("username"), "jane");
    EXPECT_EQ(login.Field("password"), "typed-secret-pw");
    EXPECT_FALSE(LogMentions("typed-secret-pw"));
    EXPECT_FALSE(LogMentions("tok-new"));
}

TEST_F(LeaderboardsControllerTest, AnAbortedLogInNeverCallsBack) {
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    fake_.Hold("Login");
    bool called = false;
    controller->AttemptLogin("jane", "typed-secret-pw", [&](const std::string&) { called = true; });
    // The request is at the service when it is aborted, so this covers dropping an answer that is
    // still to come, not cancelling before sending.
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    controller->AbortLogin();
    fake_.Release("Login");
    // Sixty frames with the answer released. A callback in that time would set `called`, which is
    // why the flag outlives the request.
    Pump(1.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(controller->IsPlayerLoggedIn());
}

TEST_F(LeaderboardsControllerTest, APlainTokenFromAnOlderVersionMovesToTheCredentialStore) {
    // An older store: the token lies in the plain settings and the credential store has none. Both
    // checks after Controller() come one frame after the start, so the move must be done by then
    // and must delete the plain copy.
    engine::Settings::SetString(D::PlayerIdKey, "17");
    engine::Settings::SetString(D::PlayerTokenKey, "tok-legacy");
    SetPending(900);
    LeaderboardsController* controller = Controller();
    EXPECT_FALSE(engine::Settings::HasKey(D::PlayerTokenKey));
    EXPECT_EQ(engine::CredentialStore().Read(D::PlayerTokenKey).value_or(""), "tok-legacy");
    // Start posts the flagged score after 3 s with the moved token.
    ASSERT_TRUE(StepUntil([&] { return fake_.Count("PostScore") == 1 && !controller->IsPostingHighScore(); }));
    // Keeps the last post found. What matters is the token it carried; how the service judged it
    // is not checked.
    Fake::Request post;
    for (const Fake::Request& r : fake_.Requests())
        if (r.method == "PostScore") post = r;
    EXPECT_EQ(post.Field("password"), "tok-legacy");
    EXPECT_FALSE(LogMentions("tok-legacy"));
}

TEST_F(LeaderboardsControllerTest, DownloadedRowsAreReadThreeAtATimeAndSortedHighestFirst) {
    LeaderboardsController* controller = Controller();
    // Seven values make two full rows and a third with only a name. The short row is kept with its
    // missing fields empty, and "abc" as a score counts as 0.
    fake_.Script("RetrieveScores", {200, R"({"values":["Ann","500","android","Bob","abc","ios","Cid"]})"});
    // Null means this board has never been downloaded, which is different from a downloaded board
    // without rows.
    EXPECT_EQ(controller->GetDataForLeaderBoard(Type::Weekly), nullptr);
    controller->LaunchScoreRetrieve(Type::Weekly, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return controller->IsLeaderboardReady(Type::Weekly); }));
    const auto* list = controller->GetDataForLeaderBoard(Type::Weekly);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ((*list)->size(), 3u);
    EXPECT_EQ((**list)[0].UserName, "Ann");
    EXPECT_EQ((**list)[0].IntScore, 500);
    // Bob and Cid both count as 0, so they are looked up by name and their order is left open.
    for (const LeaderBoardEntry& row : **list)
        if (row.UserName == "Cid") {
            EXPECT_EQ(row.Score, "");
            EXPECT_EQ(row.IntScore, 0);
        } else if (row.UserName == "Bob") {
            EXPECT_EQ(row.IntScore, 0);
        }
    EXPECT_TRUE(LogMentions("Scores retrieve succesfully for: Weekly"));

    // A row of the wrong type is left out; the others are still read.
    fake_.Script("RetrieveScores", {200, R"({"values":["Ann","5","a",{"x":1},"7","b","Eve","99999999999","c"]})"});
    controller->LaunchScoreRetrieve(Type::Weekly, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return controller->IsLeaderboardReady(Type::Weekly); }));
    ASSERT_EQ((*controller->GetDataForLeaderBoard(Type::Weekly))->size(), 2u);
    EXPECT_EQ((**controller->GetDataForLeaderBoard(Type::Weekly))[1].IntScore, 0);  // outside 32 bits

    // Cut-off JSON, "values" that is no array, status 500 with a well-formed body, and a page that
    // is not JSON. Each raises the error state but leaves the two rows from the last good download
    // in place.
    for (const Fake::Answer& bad : {Fake::Answer{200, "{\"values\":["}, Fake::Answer{200, "{\"values\":5}"},
                                    Fake::Answer{500, "{\"values\":[]}"}, Fake::Answer{200, "<html>"}}) {
        fake_.Script("RetrieveScores", bad);
        controller->LaunchScoreRetrieve(Type::Weekly, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return controller->IsLeaderboardError(Type::Weekly); })) << bad.body;
        ASSERT_NE(controller->GetDataForLeaderBoard(Type::Weekly), nullptr);
        EXPECT_EQ((*controller->GetDataForLeaderBoard(Type::Weekly))->size(), 2u) << bad.body;
    }
    // The first request is a weekly download. It asks for 50 rows from offset 0, which is also
    // what the pop-up's five pages of ten can show.
    const Fake::Request download = fake_.Requests().front();
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"leaderboard", "orv_generalHSKSNOContinues_week"}, {"offset", "0"}, {"count", "50"}};
    EXPECT_EQ(download.fields, fields);
}

TEST_F(LeaderboardsControllerTest, LoadLeaderboardsFetchesWeeklyThenAllTimeThenMonthly) {
    LeaderboardsController* controller = Controller();
    (void)controller;
    // Creating the controller is all it takes; the three downloads follow without a call from the
    // test.
    ASSERT_TRUE(StepUntil([&] { return fake_.Count("RetrieveScores") == 3; }));
    const std::vector<Fake::Request> requests = fake_.Requests();
    EXPECT_EQ(requests[0].Field("leaderboard"), D::WeeklyLeaderboardName);
    EXPECT_EQ(requests[1].Field("leaderboard"), D::AllTimeLeaderboardName);
    EXPECT_EQ(requests[2].Field("leaderboard"), D::MonthlyLeaderboardName);
    // Logged out: no rank request and no post.
    Pump(1.0);
    EXPECT_EQ(fake_.Count("GetRank"), 0);
    EXPECT_EQ(fake_.Count("PostScore"), 0);
}

TEST_F(LeaderboardsControllerTest, ALateRankAnswerAfterLogOutWritesNothing) {
    LogIn();
    SetPending(300);
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    // The service reports 100 while 300 is pending, so an answer that was still handled would both
    // store a standing and start a post. That makes a wrongly accepted answer visible in two ways.
    fake_.SetRank("100", "7");
    fake_.Hold("GetRank");
    LeaderboardsController* controller = Controller();
    // The rank request is sent by the client itself because an account is stored; the test only
    // waits until it is held.
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    // Logout ends the client's work, and the stored account is removed separately by the following
    // lines.
    controller->Logout();
    engine::Settings::DeleteKey(D::PlayerIdKey);
    engine::Settings::DeleteKey(D::PlayerNameKey);
    LeaderboardsController::DeleteToken();
    fake_.Release("GetRank");
    // Ten game seconds, 600 frames, go well past the 3 s delay of a post at start.
    Pump(10.0);
    for (const std::string* key : {&D::AllTimeScoreKey, &D::AllTimeRankKey, &D::WeeklyScoreKey, &D::WeeklyRankKey})
        EXPECT_EQ(engine::Settings::GetString(*key, ""), "") << *key;
    EXPECT_EQ(fake_.Count("PostScore"), 0);
    EXPECT_FALSE(controller->IsPostingHighScore());
    // With nothing cached the rank is "?" and the score falls back to the pending one.
    const PlayerRank rank = controller->GetPlayerRank(Type::Weekly);
    EXPECT_EQ(rank.Rank, "?");
    EXPECT_EQ(rank.Score, "300");
}

TEST_F(LeaderboardsControllerTest, LogOutDuringAPostClearsThePostingFlag) {
    LogIn();
    SetPending(300);
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    fake_.Hold("PostScore");
    controller->SaveHighScore(0.0f);
    ASSERT_TRUE(StepUntil([&] { return fake_.HeldCount() == 1; }));
    EXPECT_TRUE(controller->IsPostingHighScore());
    controller->Logout();
    // Checked without a frame in between: Logout must clear the flag itself, since the answer that
    // would normally do so is going to be ignored.
    EXPECT_FALSE(controller->IsPostingHighScore());
    fake_.Release("PostScore");
    Pump(1.0);
    // The late answer accepts the post, but it belongs to an ended session, so the score must stay
    // pending.
    EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 300);
}

TEST_F(LeaderboardsControllerTest, TheAllTimeStandingNeverLowersTheLocalBest) {
    LogIn();
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
    LeaderboardsController* controller = Controller();
    // A service score of 9000 raises a local best of 5000, while 100 leaves it alone. The first
    // and last rows differ only in the pending score: with 0 nothing is posted, with 2000 against
    // the service's 100 a post starts.
    struct Case {
        const char* serviceScore;
        int localBest;
        int pending;
        int expectedBest;
        bool posts;
    } cases[] = {
        {"100", 5000, 0, 5000, false},
        {"9000", 5000, 0, 9000, false},
        {"99999999999", 5000, 0, 5000, false},  // does not parse: nothing changes
        {"100", 5000, 2000, 5000, true},        // the better local score is posted
    };
    for (const Case& c : cases) {
        HelperMethods::SetInt(D::MaxScoreWithoutContinues, c.localBest);
        HelperMethods::SetInt(D::PendingScoreKey, c.pending);
        // The count runs on over all rows, so a new post is recognised by comparing with the count
        // before this row.
        const int postsBefore = fake_.Count("PostScore");
        controller->AssignRankToLeaderboard(Type::Alltime, c.serviceScore, "3");
        // The rank is stored in every row, even where the score cannot be parsed; only the score
        // handling depends on the number.
        EXPECT_EQ(engine::Settings::GetString(D::AllTimeRankKey, ""), "3");
        EXPECT_EQ(HelperMethods::GetInt(D::MaxScoreWithoutContinues, -1), c.expectedBest) << c.serviceScore;
        if (c.posts) {
            EXPECT_EQ(Dirty(), 1);
            EXPECT_TRUE(StepUntil([&] { return fake_.Count("PostScore") > postsBefore; }));
        }
        EXPECT_EQ(controller->GetPlayerRank(Type::Alltime).Rank, "3");
    }
}

TEST_F(LeaderboardsControllerTest, TheStoredAddressIsUsedOnlyWhenItIsSafeAndEndsRight) {
    // An https address may name any host, plain http only the loopback one, and the path must end
    // in "Leaderboards/". Anything else is replaced by the built-in address, not corrected.
    struct Case {
        const char* stored;
        bool used;
    } cases[] = {
        {"https://scores.example.net/x/Leaderboards/", true},
        {"http://127.0.0.1:9/Leaderboards/", true},
        {"http://scores.example.net/Leaderboards/", false},
        {"https://scores.example.net/Scores/", false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        engine::Settings::SetString(LeaderboardsController::ApiEndpointKey, c.stored);
        EXPECT_EQ(LeaderboardsController::Endpoint(), c.used ? std::string(c.stored) : D::ApiEndpoint) << c.stored;
    }
    // With no stored address at all the built-in one is used as well.
    engine::Settings::DeleteKey(LeaderboardsController::ApiEndpointKey);
    EXPECT_EQ(LeaderboardsController::Endpoint(), D::ApiEndpoint);
}

TEST_F(LeaderboardsControllerTest, TheCachedStandingShowsBeforeAnyAnswer) {
    // No account is stored, so no rank request can supply these values; what the client reports
    // comes from the settings. The monthly board has nothing cached and answers "?".
    engine::Settings::SetString(D::AllTimeScoreKey, "4200");
    engine::Settings::SetString(D::AllTimeRankKey, "12");
    LeaderboardsController* controller = Controller();
    EXPECT_EQ(controller->GetPlayerRank(Type::Alltime).Rank, "12");
    EXPECT_EQ(controller->GetPlayerRank(Type::Alltime).Score, "4200");
    EXPECT_EQ(controller->GetPlayerRank(Type::Monthly).Rank, "?");
    const std::string name = controller->GetPlayerName();
    EXPECT_EQ(name.rfind("Guest", 0), 0u);
    // The guest name has to stay the same from call to call, or the label would change while the
    // player looks at it.
    EXPECT_EQ(controller->GetPlayerName(), name);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST_F(LeaderboardsControllerTest, WithTheDefaultAddressNothingIsSentAndEverythingFails) {
    // Without a stored address the client falls back to its built-in one, which it treats as no
    // service at all.
    engine::Settings::DeleteKey(LeaderboardsController::ApiEndpointKey);
    LogIn();
    // Logged in with a flagged score, the client has every reason to post at its start, so the
    // score staying pending means something.
    SetPending(64);
    LeaderboardsController* controller = Controller();
    std::optional<std::string> answer;
    controller->AttemptLogin("jane", "typed-secret-pw", [&](const std::string& text) { answer = text; });
    // The log-in and the three boards fail independently, so all four are waited for before
    // anything is checked.
    ASSERT_TRUE(StepUntil([&] {
        return answer.has_value() && controller->IsLeaderboardError(Type::Weekly) &&
               controller->IsLeaderboardError(Type::Alltime) && controller->IsLeaderboardError(Type::Monthly);
    }));
    EXPECT_EQ(*answer, "LOG IN FAILED");
    EXPECT_TRUE(LogMentions("No leaderboard service is set up"));
    EXPECT_EQ(HelperMethods::GetInt(D::PendingScoreKey, -1), 64);
    EXPECT_EQ(Dirty(), 1);
    // Not one request may reach the fake service, although it was running all along.
    EXPECT_TRUE(fake_.Requests().empty());
}

}  // namespace
}  // namespace orvane
