#include "game/meta/LeaderboardsController.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Random.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

engine::Ref<LeaderboardsController> LeaderboardsController::Instance;

namespace {
constexpr const char* kGuestPrefix = "Guest";
// The guest number: 1 to 99999.
constexpr int kGuestFirst = 1;
constexpr int kGuestEnd = 100000;
}  // namespace

void LeaderboardsController::ResetStatics() { Instance = nullptr; }

void LeaderboardsController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void LeaderboardsController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
    VantorBehaviour2D::OnDestroy();
}

bool LeaderboardsController::IsPlayerLoggedIn() const {
    return !engine::Settings::GetString(GlobalDeclarations::PlayerIdKey, "").empty();
}

std::string LeaderboardsController::GetPlayerName() {
    if (!engine::Settings::HasKey(GlobalDeclarations::PlayerNameKey)) {
        const int number = engine::Random::Range(kGuestFirst, kGuestEnd);
        engine::Settings::SetString(GlobalDeclarations::PlayerNameKey, kGuestPrefix + std::to_string(number));
    }
    return engine::Settings::GetString(GlobalDeclarations::PlayerNameKey, "");
}

PlayerRank LeaderboardsController::GetPlayerRank(LeaderboardType leaderboardType) const {
    (void)leaderboardType;
    PlayerRank rank;
    rank.Rank = "?";
    rank.Score = std::to_string(OrvaneMissionManager::GetPendingScore());
    return rank;
}

}  // namespace orvane
