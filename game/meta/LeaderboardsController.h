#pragma once
// The client of the online leaderboards. It logs the player in, downloads
// the top 50 of the all-time, monthly and weekly boards, asks for the
// player's own score and rank on each, and posts the best score without
// continues (with its signature) while the player is logged in. Everything
// runs in routines on the main thread through the engine's HTTP client.
//
// The service's base address is the stored text "ApiEndpoint" (HTTPS, or
// plain HTTP to a loopback host, ending in "Leaderboards/"); the log-in
// token lives only in the credential store, never in the settings or a log.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/meta/LeaderBoardEntry.h"
#include "game/meta/PlayerRank.h"

namespace orvane {

class LeaderboardsController : public VantorBehaviour2D {
public:
    using LeaderboardType = GlobalDeclarations::LeaderboardType;
    using ServiceStatus = GlobalDeclarations::ServiceStatus;
    using LoginCallback = std::function<void(const std::string&)>;
    using EntryList = std::optional<std::vector<LeaderBoardEntry>>;

    static engine::Ref<LeaderboardsController> Instance;

    // The stored setting that names the service's base address.
    static constexpr const char* ApiEndpointKey = "ApiEndpoint";
    // The address requests go to: the stored "ApiEndpoint" when it is usable,
    // else GlobalDeclarations::ApiEndpoint (with one log line).
    static std::string Endpoint();

    // No list yet before the board's first successful download.
    EntryList AllTimeScores;
    EntryList WeeklyScores;
    EntryList MonthlyScores;

    void AttemptLogin(const std::string& userName, const std::string& password, LoginCallback callback);
    void AbortLogin();
    void LoadLeaderboards();
    void SaveHighScore(float delay);
    void LaunchScoreRetrieve(LeaderboardType leaderboardType, float delay);
    void LaunchRankRetrieve(LeaderboardType leaderboardType, float delay);
    // Forgets the cached standings and stops every request that belongs to
    // the account (log-in, rank, post).
    void Logout();
    // Deletes the stored token (the pop-up deletes the other log-in keys).
    static void DeleteToken();

    bool IsPlayerLoggedIn() const;
    // Stores "Guest" and a whole number from 1 to 99999 as "PName" when no
    // name is stored; returns the stored name.
    std::string GetPlayerName();
    PlayerRank GetPlayerRank(LeaderboardType leaderboardType) const;
    int GetPlayerHighScore() const;
    bool IsLeaderboardReady(LeaderboardType leaderboardType) const;
    bool IsLeaderboardError(LeaderboardType leaderboardType) const;
    // The board's list, or nothing before its first download.
    const EntryList* GetDataForLeaderBoard(LeaderboardType leaderboardType) const;
    bool IsPostingHighScore() const { return _postingHighScore; }
    void SetLeaderboardStatus(LeaderboardType leaderboardType, ServiceStatus status);
    void AssignRankToLeaderboard(LeaderboardType leaderboardType, const std::string& score, const std::string& rank);
    void CancelCoroutine(engine::Coroutine& handle);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    engine::Routine _LoginFromService(std::string username, std::string password, LoginCallback callback,
                                      float delay);
    engine::Routine _RetrieveScoresFromService(std::string leaderboardName, LeaderboardType leaderboardType,
                                               float delay);
    engine::Routine _PostScoreToService(float delay);
    engine::Routine _GetRankFromService(std::string leaderboardName, LeaderboardType leaderboardType, float delay);

    // The token for requests: the credential store, or this run's copy when
    // the store could not be written.
    std::string Token() const;
    void StoreToken(const std::string& token);
    void MigrateLegacyToken();
    void SetList(LeaderboardType leaderboardType, std::vector<LeaderBoardEntry> list);
    // The status of one board; not loaded for a type it does not know.
    ServiceStatus StatusOf(LeaderboardType leaderboardType) const;

    ServiceStatus _allTimeStatus = ServiceStatus::NotLoaded;
    ServiceStatus _monthlytatus = ServiceStatus::NotLoaded;
    ServiceStatus _weeklyStatus = ServiceStatus::NotLoaded;

    engine::Coroutine _loginCoroutine;
    engine::Coroutine _alltimeCoroutine;
    engine::Coroutine _monthlyCoroutine;
    engine::Coroutine _weeklyCoroutine;
    engine::Coroutine _postingHighScoreCoroutine;
    engine::Coroutine _alltimeCoroutineRank;
    engine::Coroutine _monthlyCoroutineRank;
    engine::Coroutine _weeklyCoroutineRank;

    bool _postingHighScore = false;
    std::string _memoryToken;  // only when the credential store failed

    std::string _playerSyncedAllTimeScore;
    std::string _playerSyncedAllTimeRank;
    std::string _playerSyncedWeeklyScore;
    std::string _playerSyncedWeeklyRank;
    std::string _playerSyncedMonthlyScore;
    std::string _playerSyncedMonthlyRank;
};

}  // namespace orvane
