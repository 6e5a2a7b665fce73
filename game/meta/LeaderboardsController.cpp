/*
 * Talks to the leaderboard service: log-in, the three score lists, the player's ranks and the
 * posting of the best score. The launching methods cancel the earlier routine of the same kind and
 * start a new one, which waits its delay, sends a form through Post, suspends, and puts the answer
 * into members and Settings. The operations chain: an accepted post reloads the lists, a loaded
 * list asks for the player's rank on it, and an all-time score below the local pending one is
 * posted again. Logout uses the kept handles to stop whatever is tied to the account.
 */
#include "game/meta/LeaderboardsController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "engine/platform/CredentialStore.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"
#include "engine/scene/ParseNumber.h"
#include "engine/scene/Random.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/meta/LeaderBoardSort.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

engine::Ref<LeaderboardsController> LeaderboardsController::Instance;

namespace {
using D = GlobalDeclarations;
using Type = GlobalDeclarations::LeaderboardType;
using Status = GlobalDeclarations::ServiceStatus;

constexpr const char* kGuestPrefix = "Guest";
// The guest number: 1 to 99999 (the upper bound of Range is left out).
constexpr int kGuestFirst = 1;
constexpr int kGuestEnd = 100000;
constexpr const char* kRequiredEndpointEnding = "Leaderboards/";
// One line a run about an unusable stored address is enough.
bool g_loggedUnusableEndpoint = false;

// An absent result stays distinct from a score of 0: a list row turns it into 0 for sorting, while
// AssignRankToLeaderboard stops and leaves the local best alone.
std::optional<std::int32_t> ParseInt32(const std::string& text) {
    std::int32_t value = 0;
    if (!engine::ParseNumber(std::string_view(text), value)) return std::nullopt;
    return value;
}

const char* TypeName(Type type) {
    switch (type) {
        case Type::Alltime: return "Alltime";
        case Type::Monthly: return "Monthly";
        case Type::Weekly: return "Weekly";
    }
    return "";
}

// Null for a value outside the enumeration; the two Launch methods return on it, and so can count
// on one of the three boards afterwards.
const std::string* BoardName(Type type) {
    switch (type) {
        case Type::Alltime: return &D::AllTimeLeaderboardName;
        case Type::Monthly: return &D::MonthlyLeaderboardName;
        case Type::Weekly: return &D::WeeklyLeaderboardName;
    }
    return nullptr;
}

// The service accepts a post with "result: valid" (any case) that is not
// the start of a longer word, so "result: validation failed" is a refusal.
bool IsAcceptedPost(const std::string& body) {
    std::string lower(body.size(), '\0');
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values other than EOF, and bytes above 127 can be negative as plain char.
    std::transform(body.begin(), body.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::string_view kMarker = "result: valid";
    // A marker that runs on into a longer word does not end the search: it continues one place
    // further, so a body with "result: validation" first and "Result: VALID" later is accepted.
    for (std::size_t at = lower.find(kMarker); at != std::string::npos; at = lower.find(kMarker, at + 1)) {
        const std::size_t after = at + kMarker.size();
        if (after == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[after]))) return true;
    }
    return false;
}

// Clears a flag however the routine that set it ends, including when it is
// stopped while waiting on its answer.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

// Cancels a request still in flight when its routine is stopped, so its
// answer is never read.
struct CancelOnExit {
    // Refers to the routine's own pointer. Locals are destroyed in reverse order, so the request
    // has to be declared before the guard for it to be alive here.
    std::shared_ptr<engine::HttpRequest>& request;
    ~CancelOnExit() {
        if (request && !request->IsDone()) request->Cancel();
    }
};

// The compiled default names a host under example.com, which is reserved for
// examples and never runs a service: fail such requests here, at once, rather
// than look the name up (and never send a token towards it).
bool IsPlaceholderService(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const std::size_t start = scheme + 3;
    const std::size_t end = url.find_first_of(":/", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::string_view kReserved = "example.com";
    // Matches the name itself or a subdomain. The dot test leaves out a longer name that only ends
    // in the same letters, such as one with "my" put directly in front.
    return host == kReserved ||
           (host.size() > kReserved.size() && host.compare(host.size() - kReserved.size(), kReserved.size(), kReserved) == 0 &&
            host[host.size() - kReserved.size() - 1] == '.');
}

// The four routines send through here. For the placeholder the field values, which may hold a
// password or token, are overwritten and a failed request comes back, so callers need no special
// case: their succeeded() check covers it.
std::shared_ptr<engine::HttpRequest> Post(const std::string& method, engine::HttpFields fields) {
    const std::string url = LeaderboardsController::Endpoint() + method;
    if (IsPlaceholderService(url)) {
        for (auto& field : fields) std::fill(field.second.begin(), field.second.end(), '\0');
        return engine::HttpClient::MakeFailed(engine::HttpErrorKind::RefusedUrl,
                                              "No leaderboard service is set up (\"ApiEndpoint\"); " + method + " not sent.");
    }
    return engine::PostForm(url, std::move(fields));
}
}  // namespace

void LeaderboardsController::ResetStatics() {
    Instance = nullptr;
    g_loggedUnusableEndpoint = false;
}

// The stored address wins only when CheckUrl has no objection and it ends as required; otherwise
// the default is used and the reason logged once. It is read on each call, so a change takes
// effect with the next request.
std::string LeaderboardsController::Endpoint() {
    const std::string stored = engine::Settings::GetString(ApiEndpointKey, "");
    if (stored.empty()) return D::ApiEndpoint;
    const std::string why = engine::HttpClient::CheckUrl(stored);
    const std::string_view ending = kRequiredEndpointEnding;
    // The size test comes first: for a text shorter than the ending the subtraction would wrap
    // round, and compare throws for a start beyond the end.
    const bool endsRight = stored.size() >= ending.size() && stored.compare(stored.size() - ending.size(), ending.size(), ending) == 0;
    if (why.empty() && endsRight) return stored;
    if (!g_loggedUnusableEndpoint) {
        g_loggedUnusableEndpoint = true;
        engine::Log::Warning(std::string("The stored leaderboard address is not usable (") +
                             (why.empty() ? "it must end in \"Leaderboards/\"" : why) + "); using the default.");
    }
    return D::ApiEndpoint;
}

void LeaderboardsController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    MigrateLegacyToken();
    _playerSyncedAllTimeScore = engine::Settings::GetString(D::AllTimeScoreKey, "");
    _playerSyncedAllTimeRank = engine::Settings::GetString(D::AllTimeRankKey, "");
    _playerSyncedWeeklyScore = engine::Settings::GetString(D::WeeklyScoreKey, "");
    _playerSyncedWeeklyRank = engine::Settings::GetString(D::WeeklyRankKey, "");
    _playerSyncedMonthlyScore = engine::Settings::GetString(D::MonthlyScoreKey, "");
    _playerSyncedMonthlyRank = engine::Settings::GetString(D::MonthlyRankKey, "");
}

void LeaderboardsController::Start() {
    // The post waits 3 seconds, while the lists start after 2, 4 and 8. If the post is accepted,
    // LoadLeaderboards runs again and replaces the downloads still under way.
    if (IsPlayerLoggedIn() && OrvaneMissionManager::MustSyncHighScore()) SaveHighScore(3.0f);
    LoadLeaderboards();
}

void LeaderboardsController::OnDestroy() {
    if (Instance.GetEvenIfDestroyed() == this) Instance = nullptr;
    VantorBehaviour2D::OnDestroy();
}

// ---- Token -------------------------------------------------------------

void LeaderboardsController::MigrateLegacyToken() {
    // Does its work once: the settings key is removed at the end, and later starts return here.
    if (!engine::Settings::HasKey(D::PlayerTokenKey)) return;
    const std::string legacy = engine::Settings::GetString(D::PlayerTokenKey, "");
    if (!legacy.empty()) StoreToken(legacy);
    engine::Settings::DeleteKey(D::PlayerTokenKey);
    engine::Settings::Save();
}

void LeaderboardsController::StoreToken(const std::string& token) {
    engine::CredentialStore store;
    if (store.Write(D::PlayerTokenKey, token)) {
        // Token prefers the memory copy, so an old one left here would hide the token just
        // written.
        _memoryToken.clear();
        return;
    }
    _memoryToken = token;
    engine::Log::Warning("The leaderboard log-in could not be stored; it lasts for this run only.");
}

std::string LeaderboardsController::Token() const {
    if (!_memoryToken.empty()) return _memoryToken;
    return engine::CredentialStore().Read(D::PlayerTokenKey).value_or("");
}

// Static, so the stored token can be removed with no controller in the scene; with one, the memory
// copy has to go too, or Token would go on returning it.
void LeaderboardsController::DeleteToken() {
    engine::CredentialStore().Delete(D::PlayerTokenKey);
    if (Instance) Instance->_memoryToken.clear();
}

// ---- Operations --------------------------------------------------------

void LeaderboardsController::CancelCoroutine(engine::Coroutine& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

void LeaderboardsController::AttemptLogin(const std::string& userName, const std::string& password,
                                          LoginCallback callback) {
    // One log-in at a time: a new attempt stops the earlier one, whose callback is then not
    // called. The routine takes its strings by value, as references to the caller's could dangle
    // once it suspends.
    CancelCoroutine(_loginCoroutine);
    _loginCoroutine = StartCoroutine(_LoginFromService(userName, password, std::move(callback), 0.0f));
}

// The callback is dropped with the routine, so a pop-up that closes is not called back.
void LeaderboardsController::AbortLogin() { CancelCoroutine(_loginCoroutine); }

void LeaderboardsController::LoadLeaderboards() {
    // All three go to NotLoaded at once, though the requests start 2, 4 and 8 seconds later. The
    // old lists stay in memory; it is the status that keeps the window from drawing them.
    _allTimeStatus = Status::NotLoaded;
    _monthlytatus = Status::NotLoaded;
    _weeklyStatus = Status::NotLoaded;
    LaunchScoreRetrieve(Type::Weekly, 2.0f);
    LaunchScoreRetrieve(Type::Alltime, 4.0f);
    LaunchScoreRetrieve(Type::Monthly, 8.0f);
}

void LeaderboardsController::SaveHighScore(float delay) {
    // Stops a post that is waiting or in flight, also when the player turns out to be logged out,
    // so two posts do not overlap.
    CancelCoroutine(_postingHighScoreCoroutine);
    // Nothing is posted for an account that is not logged in.
    if (!IsPlayerLoggedIn()) return;
    _postingHighScoreCoroutine = StartCoroutine(_PostScoreToService(delay));
}

void LeaderboardsController::LaunchScoreRetrieve(LeaderboardType leaderboardType, float delay) {
    const std::string* name = BoardName(leaderboardType);
    if (!name) return;
    SetLeaderboardStatus(leaderboardType, Status::NotLoaded);
    engine::Coroutine* handle = leaderboardType == Type::Alltime   ? &_alltimeCoroutine
                                : leaderboardType == Type::Monthly ? &_monthlyCoroutine
                                                                   : &_weeklyCoroutine;
    CancelCoroutine(*handle);
    *handle = StartCoroutine(_RetrieveScoresFromService(*name, leaderboardType, delay));
}

void LeaderboardsController::LaunchRankRetrieve(LeaderboardType leaderboardType, float delay) {
    // Left before anything is cleared, so without a log-in the strings held in memory are kept.
    if (!IsPlayerLoggedIn()) return;
    const std::string* name = BoardName(leaderboardType);
    if (!name) return;
    engine::Coroutine* handle = nullptr;
    switch (leaderboardType) {
        case Type::Alltime:
            // Empty strings make GetPlayerRank show the pending score with the rank "?" until the
            // answer arrives; if the request fails they stay empty. Settings keeps the earlier
            // values, which the next Awake reads.
            _playerSyncedAllTimeScore.clear();
            _playerSyncedAllTimeRank.clear();
            handle = &_alltimeCoroutineRank;
            break;
        case Type::Monthly:
            _playerSyncedMonthlyScore.clear();
            _playerSyncedMonthlyRank.clear();
            handle = &_monthlyCoroutineRank;
            break;
        case Type::Weekly:
            _playerSyncedWeeklyScore.clear();
            _playerSyncedWeeklyRank.clear();
            handle = &_weeklyCoroutineRank;
            break;
    }
    CancelCoroutine(*handle);
    *handle = StartCoroutine(_GetRankFromService(*name, leaderboardType, delay));
}

void LeaderboardsController::Logout() {
    // Whatever the old account still has in flight must not write back.
    CancelCoroutine(_loginCoroutine);
    CancelCoroutine(_postingHighScoreCoroutine);
    CancelCoroutine(_alltimeCoroutineRank);
    CancelCoroutine(_monthlyCoroutineRank);
    CancelCoroutine(_weeklyCoroutineRank);
    _postingHighScore = false;
    // Emptied in Settings as well, or the next Awake would bring back the old account's ranks. The
    // id, the name and the token are not touched here; LeaderboardPopUp::LogoutInternal removes
    // those after this call.
    for (const std::string* key : {&D::AllTimeScoreKey, &D::AllTimeRankKey, &D::WeeklyScoreKey, &D::WeeklyRankKey,
                                   &D::MonthlyScoreKey, &D::MonthlyRankKey})
        engine::Settings::SetString(*key, "");
    _playerSyncedAllTimeScore.clear();
    _playerSyncedAllTimeRank.clear();
    _playerSyncedWeeklyScore.clear();
    _playerSyncedWeeklyRank.clear();
    _playerSyncedMonthlyScore.clear();
    _playerSyncedMonthlyRank.clear();
}

bool LeaderboardsController::IsPlayerLoggedIn() const {
    return !engine::Settings::GetString(D::PlayerIdKey, "").empty();
}

std::string LeaderboardsController::GetPlayerName() {
    // The first call draws and stores a guest name such as Guest4711, so later calls, of which the
    // window makes one per frame, give the same one until the key is deleted or a log-in replaces
    // it.
    if (!engine::Settings::HasKey(D::PlayerNameKey)) {
        const int number = engine::Random::Range(kGuestFirst, kGuestEnd);
        engine::Settings::SetString(D::PlayerNameKey, kGuestPrefix + std::to_string(number));
    }
    return engine::Settings::GetString(D::PlayerNameKey, "");
}

PlayerRank LeaderboardsController::GetPlayerRank(LeaderboardType leaderboardType) const {
    PlayerRank rank;
    rank.Rank = "?";
    rank.Score = std::to_string(OrvaneMissionManager::GetPendingScore());
    const std::string* score = nullptr;
    const std::string* place = nullptr;
    switch (leaderboardType) {
        case Type::Alltime: score = &_playerSyncedAllTimeScore; place = &_playerSyncedAllTimeRank; break;
        case Type::Monthly: score = &_playerSyncedMonthlyScore; place = &_playerSyncedMonthlyRank; break;
        case Type::Weekly: score = &_playerSyncedWeeklyScore; place = &_playerSyncedWeeklyRank; break;
    }
    // Score and rank are set and cleared in pairs, so testing the score is enough.
    if (score && !score->empty()) {
        rank.Score = *score;
        rank.Rank = *place;
    }
    return rank;
}

int LeaderboardsController::GetPlayerHighScore() const { return OrvaneMissionManager::GetPendingScore(); }

LeaderboardsController::ServiceStatus LeaderboardsController::StatusOf(LeaderboardType leaderboardType) const {
    switch (leaderboardType) {
        case Type::Alltime: return _allTimeStatus;
        case Type::Monthly: return _monthlytatus;
        case Type::Weekly: return _weeklyStatus;
    }
    return Status::NotLoaded;
}

bool LeaderboardsController::IsLeaderboardReady(LeaderboardType leaderboardType) const {
    return StatusOf(leaderboardType) == Status::Ready;
}

bool LeaderboardsController::IsLeaderboardError(LeaderboardType leaderboardType) const {
    return StatusOf(leaderboardType) == Status::Error;
}

const LeaderboardsController::EntryList* LeaderboardsController::GetDataForLeaderBoard(
    LeaderboardType leaderboardType) const {
    switch (leaderboardType) {
        // Points at the member itself, null before the first download. SetList replaces the
        // contents, so fetch it anew on each use and keep no reference to its rows.
        case Type::Alltime: return AllTimeScores ? &AllTimeScores : nullptr;
        case Type::Monthly: return MonthlyScores ? &MonthlyScores : nullptr;
        case Type::Weekly: return WeeklyScores ? &WeeklyScores : nullptr;
    }
    return nullptr;
}

void LeaderboardsController::SetLeaderboardStatus(LeaderboardType leaderboardType, ServiceStatus status) {
    switch (leaderboardType) {
        case Type::Alltime: _allTimeStatus = status; break;
        case Type::Monthly: _monthlytatus = status; break;
        case Type::Weekly: _weeklyStatus = status; break;
    }
}

void LeaderboardsController::SetList(LeaderboardType leaderboardType, std::vector<LeaderBoardEntry> list) {
    switch (leaderboardType) {
        case Type::Alltime: AllTimeScores = std::move(list); break;
        case Type::Monthly: MonthlyScores = std::move(list); break;
        case Type::Weekly: WeeklyScores = std::move(list); break;
        default: return;
    }
    // Set after the move, so a board that reads Ready has its list in place.
    SetLeaderboardStatus(leaderboardType, Status::Ready);
}

void LeaderboardsController::AssignRankToLeaderboard(LeaderboardType leaderboardType, const std::string& score,
                                                     const std::string& rank) {
    // Monthly and weekly answers are only kept for display; the all-time one goes on below to be
    // compared with the local score.
    switch (leaderboardType) {
        case Type::Monthly:
            _playerSyncedMonthlyScore = score;
            _playerSyncedMonthlyRank = rank;
            engine::Settings::SetString(D::MonthlyScoreKey, score);
            engine::Settings::SetString(D::MonthlyRankKey, rank);
            return;
        case Type::Weekly:
            _playerSyncedWeeklyScore = score;
            _playerSyncedWeeklyRank = rank;
            engine::Settings::SetString(D::WeeklyScoreKey, score);
            engine::Settings::SetString(D::WeeklyRankKey, rank);
            return;
        case Type::Alltime: break;
        default: return;
    }
    _playerSyncedAllTimeScore = score;
    _playerSyncedAllTimeRank = rank;
    engine::Settings::SetString(D::AllTimeScoreKey, score);
    engine::Settings::SetString(D::AllTimeRankKey, rank);
    const std::optional<std::int32_t> serviceScore = ParseInt32(score);
    if (!serviceScore) return;
    const int pending = OrvaneMissionManager::GetPendingScore();
    // Service 800 against 1200 pending: the score is marked dirty and posted without delay, and
    // the local best is left alone. Service 1500 against 1200 passes this test and lifts a local
    // best of 1200 to 1500.
    if (*serviceScore < pending) {
        HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 1);
        HelperMethods::SetInt(D::PendingScoreKey, pending);
        SaveHighScore(0.0f);
        return;
    }
    // A fresh account or a reset board must not lower the local best.
    const int localBest = OrvaneMissionManager::GetHighScoreWithoutContinues();
    HelperMethods::SetInt(D::MaxScoreWithoutContinues, std::max(localBest, static_cast<int>(*serviceScore)));
}

// ---- Routines ----------------------------------------------------------

engine::Routine LeaderboardsController::_LoginFromService(std::string username, std::string password,
                                                          LoginCallback callback, float delay) {
    co_await engine::WaitForSeconds(delay);
    std::shared_ptr<engine::HttpRequest> request =
        Post(D::ApiLoginMethod, {{"username", username}, {"password", password}});
    // The typed password is needed for this one request only.
    std::fill(password.begin(), password.end(), '\0');
    password.clear();
    CancelOnExit cancel{request};
    co_await engine::WaitFor(*request);
    // Emptied before the answer is handled: a callback that closes the pop-up and calls AbortLogin
    // then finds no routine to stop, and the lines after the callback still run.
    _loginCoroutine = {};
    if (!request->succeeded()) {
        engine::Log::Warning(request->error());
        if (callback) callback(GlobalStrings::LogInError);
        co_return;
    }
    const engine::JsonValue values = engine::JsonValue::Parse(request->body()).Member("values");
    // The answer holds id, token and name in that order. Fewer than two entries is an error; a
    // missing name is let through as an empty string.
    if (!values.IsArray() || values.Size() < 2) {
        if (!values.ok()) engine::Log::Warning("Log-in answer unreadable: " + values.error());
        if (callback) callback(GlobalStrings::LogInError);
        co_return;
    }
    // Two kinds of gap are kept apart: past the end gives an empty string, an entry that cannot be
    // read as text gives nullopt.
    auto entry = [&values](std::size_t i) -> std::optional<std::string> {
        if (i >= values.Size()) return std::string();
        engine::JsonResult<std::string> text = values.At(i).Text();
        if (!text) return std::nullopt;
        return text.value();
    };
    const std::optional<std::string> id = entry(0), token = entry(1), name = entry(2);
    if (!id || !token || !name) {
        engine::Log::Warning("Log-in answer unreadable.");
        if (callback) callback(GlobalStrings::LogInError);
        co_return;
    }
    // The text "0" in either place is how the service turns down the email or password, so it gets
    // its own message.
    if (*id == "0" || *token == "0") {
        if (callback) callback(GlobalStrings::EmailOrPassIncorrect);
        co_return;
    }
    // An empty id would leave the player logged out while the pop-up says otherwise.
    if (id->empty() || token->empty()) {
        engine::Log::Warning("Log-in answer without an id or a token.");
        if (callback) callback(GlobalStrings::LogInError);
        co_return;
    }
    // Stored before the callback runs, so whatever it asks the controller already sees the player
    // as logged in.
    engine::Settings::SetString(D::PlayerNameKey, *name);
    engine::Settings::SetString(D::PlayerIdKey, *id);
    StoreToken(*token);
    engine::Settings::Save();
    // The callback may close the pop-up; the rest does not depend on it.
    if (callback) callback("");
    // With a score to sync, the ranks are left to the chain: an accepted post reloads the lists
    // and each loaded list then asks for its rank. Asking now would fetch ranks from before the
    // post.
    if (OrvaneMissionManager::MustSyncHighScore()) {
        SaveHighScore(2.0f);
    } else {
        LaunchRankRetrieve(Type::Alltime, 1.0f);
        LaunchRankRetrieve(Type::Monthly, 2.0f);
        LaunchRankRetrieve(Type::Weekly, 3.0f);
    }
}

engine::Routine LeaderboardsController::_RetrieveScoresFromService(std::string leaderboardName,
                                                                   LeaderboardType leaderboardType, float delay) {
    co_await engine::WaitForSeconds(delay);
    std::shared_ptr<engine::HttpRequest> request = Post(
        D::ApiRetrieveScoresMethod, {{"leaderboard", leaderboardName}, {"offset", "0"}, {"count", "50"}});
    CancelOnExit cancel{request};
    co_await engine::WaitFor(*request);
    if (!request->succeeded()) {
        engine::Log::Warning(request->error());
        SetLeaderboardStatus(leaderboardType, Status::Error);
        co_return;
    }
    const engine::JsonValue values = engine::JsonValue::Parse(request->body()).Member("values");
    if (!values.IsArray()) {
        engine::Log::Warning("Scores of " + leaderboardName + " unreadable: " +
                             (values.ok() ? std::string("\"values\" is not a list") : values.error()));
        SetLeaderboardStatus(leaderboardType, Status::Error);
        co_return;
    }
    auto entry = [&values](std::size_t i) -> std::optional<std::string> {
        if (i >= values.Size()) return std::string();
        engine::JsonResult<std::string> text = values.At(i).Text();
        if (!text) return std::nullopt;
        return text.value();
    };
    std::vector<LeaderBoardEntry> list;
    const std::size_t count = values.Size();
    list.reserve(count / 3 + 1);
    // The values are one flat list, three entries to a row. With 7 entries, i runs 0, 3, 6, and
    // the last row gets an empty score and platform and an IntScore of 0.
    for (std::size_t i = 0; i < count; i += 3) {
        std::optional<std::string> name = entry(i), score = entry(i + 1), platform = entry(i + 2);
        if (!name || !score || !platform) continue;  // this row only
        LeaderBoardEntry row;
        row.UserName = std::move(*name);
        row.Score = std::move(*score);
        row.IntScore = ParseInt32(row.Score).value_or(0);
        row.Platform = std::move(*platform);
        list.push_back(std::move(row));
    }
    std::sort(list.begin(), list.end(), LeaderBoardSort{});
    SetList(leaderboardType, std::move(list));
    engine::Log::Info(std::string("Scores retrieve succesfully for: ") + TypeName(leaderboardType));
    LaunchRankRetrieve(leaderboardType, 0.0f);
}

engine::Routine LeaderboardsController::_PostScoreToService(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!IsPlayerLoggedIn()) co_return;
    // Made after the delay and before the flag is set, so the window shows a post only once one is
    // being sent, and each way out below clears it.
    ClearOnExit clear{_postingHighScore};
    _postingHighScore = true;
    // The score and its signature are read together, so they always match.
    const int score = OrvaneMissionManager::GetPendingScore();
    const std::string scoreText = std::to_string(score);
    std::shared_ptr<engine::HttpRequest> request =
        Post(D::ApiPostScoreMethod,
                         {{"username", engine::Settings::GetString(D::PlayerIdKey, "")},
                          {"password", Token()},
                          {"platform", D::APIPlatform},
                          {"leaderboard", D::PostScoreLeaderboardName},
                          {"score", scoreText},
                          {"hash", engine::Settings::GetString(D::HashPendingScoreKey, "")}});
    CancelOnExit cancel{request};
    co_await engine::WaitFor(*request);
    _postingHighScoreCoroutine = {};
    if (!request->succeeded()) {
        engine::Log::Warning(request->error());
        co_return;
    }
    if (!IsAcceptedPost(request->body())) {
        engine::Log::Warning("The leaderboard did not accept the score " + scoreText + ".");
        co_return;
    }
    // A better game recorded while the post was on its way stays pending.
    if (OrvaneMissionManager::GetPendingScore() == score) {
        OrvaneMissionManager::SetHighScoreSynced();
    } else {
        engine::Log::Info("A newer best score is waiting; it is posted next.");
    }
    engine::Settings::Save();
    LoadLeaderboards();
}

engine::Routine LeaderboardsController::_GetRankFromService(std::string leaderboardName,
                                                            LeaderboardType leaderboardType, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!IsPlayerLoggedIn()) co_return;
    std::shared_ptr<engine::HttpRequest> request = Post(
        D::ApiGetRankMethod, {{"username", engine::Settings::GetString(D::PlayerIdKey, "")},
                                           {"password", Token()},
                                           {"leaderboard", leaderboardName}});
    CancelOnExit cancel{request};
    co_await engine::WaitFor(*request);
    if (!request->succeeded()) {
        engine::Log::Warning(request->error());
        co_return;
    }
    const engine::JsonValue values = engine::JsonValue::Parse(request->body()).Member("values");
    // At least four entries are needed, though only the second and third are read. From here on a
    // bad answer ends without a log line; the score and rank stay empty and the window goes on
    // showing "?".
    if (!values.IsArray() || values.Size() <= 3) co_return;
    const engine::JsonResult<std::string> score = values.At(1).Text();
    const engine::JsonResult<std::string> rank = values.At(2).Text();
    if (!score || !rank) co_return;
    engine::Log::Info("Rank retreived successfully for: " + leaderboardName);
    AssignRankToLeaderboard(leaderboardType, score.value(), rank.value());
}

}  // namespace orvane
