#include "game/missions/MissionSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"

namespace orvane {

engine::Ref<MissionSystem> MissionSystem::Instance;
std::vector<GlobalDeclarations::MissionType> MissionSystem::Missions;
std::vector<bool> MissionSystem::RequiredObjectives;
bool MissionSystem::DefeatRemainingEnemies = false;
GlobalDeclarations::VictoryType MissionSystem::VictoryType = GlobalDeclarations::VictoryType::KillAll;
int MissionSystem::KillCount = 0;
int MissionSystem::TotalEnemies = 0;
int MissionSystem::KillAllAmmount = 0;
int MissionSystem::TargetScore = 0;
bool MissionSystem::KillCamShown = false;
std::vector<bool> MissionSystem::_completedMissions;
std::vector<float> MissionSystem::_objectivePercentage;
bool MissionSystem::_missionAccomplished = false;
bool MissionSystem::_internalMissionsAcomplished = false;
int MissionSystem::_currentRemainingEnemies = 0;
int MissionSystem::_currencyBlockCount = 0;
float MissionSystem::_percentageOfEnemiesDefeated = 0.0f;
std::vector<engine::Ref<engine::GameObject>> MissionSystem::_currencyBlocks;

namespace {

int CurrentScore() { return ScoreManager::Instance ? ScoreManager::Instance->GetCurrentScore() : 0; }

// The levels map keeps a level's stars under "Level.{0:000}.StarsCount".
std::string LevelStarsKey(int level) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Level.%03d.StarsCount", level);
    return buffer;
}

}  // namespace

void MissionSystem::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    _currencyBlocks.clear();
    KillAllAmmount = 0;
    KillCount = 0;
    TargetScore = 0;
    _currencyBlockCount = 0;
    _percentageOfEnemiesDefeated = 0.0f;
    _missionAccomplished = false;
    _internalMissionsAcomplished = false;
    _completedMissions.clear();
    _objectivePercentage.clear();
    KillCamShown = false;
}

void MissionSystem::StartMission() {
    _completedMissions.assign(Missions.size(), false);
    _objectivePercentage.assign(Missions.size(), 0.0f);
}

void MissionSystem::SetGoalState(bool) {}

void MissionSystem::AddToKillAmmountIfNeeded(int ammount) {
    if (VictoryType == GlobalDeclarations::VictoryType::KillAmmount) return;
    const long long sum = static_cast<long long>(KillAllAmmount) + ammount;
    KillAllAmmount = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

void MissionSystem::AddCurrencyBlock(engine::GameObject* currencyBlock) {
    ++_currencyBlockCount;
    _currencyBlocks.emplace_back(currencyBlock);
}

void MissionSystem::RemoveCurrencyBlock(engine::GameObject* currencyBlock) {
    const auto it = std::find_if(_currencyBlocks.begin(), _currencyBlocks.end(),
                                 [currencyBlock](const auto& block) { return block.Get() == currencyBlock; });
    if (it != _currencyBlocks.end()) _currencyBlocks.erase(it);
}

std::string MissionSystem::GetCurrentGoal() {
    return OrvaneMissionManager::Instance ? OrvaneMissionManager::Instance->GetCurrentMissionText() : std::string();
}

std::string MissionSystem::FormatMissionText(std::optional<MissionType> missionType, bool objectiveRequired) {
    if (!missionType) return {};
    const auto index = static_cast<std::size_t>(*missionType);
    const auto& descriptions = GlobalStrings::MissionDescription;
    std::string text = index < descriptions.size() ? descriptions[index] : std::string();
    if (*missionType == MissionType::MakeXPoints) text = HelperMethods::Format(text, {std::to_string(TargetScore)});
    if (!objectiveRequired) text += GlobalStrings::OptionalObjectiveText;
    return text;
}

bool MissionSystem::IsObjectiveComplete(int index) {
    if (index < 0 || index >= static_cast<int>(_completedMissions.size())) return false;
    return _completedMissions[static_cast<std::size_t>(index)];
}

float MissionSystem::ObjectiveCompletion(int index) {
    if (index < 0 || index >= static_cast<int>(_objectivePercentage.size())) return 0.0f;
    return _objectivePercentage[static_cast<std::size_t>(index)];
}

float MissionSystem::PercentageOfEnemiesDefeated() { return _percentageOfEnemiesDefeated; }
bool MissionSystem::IsMissionAccomplished() { return _missionAccomplished; }
int MissionSystem::RemaningEnemiesFromLevelTotal() { return _currentRemainingEnemies; }
int MissionSystem::RemainingInvadersFromCurrentGroup() { return KillAllAmmount - KillCount; }

bool MissionSystem::WaitingForRemainingEnemiesToBeDefeated() {
    return _internalMissionsAcomplished && !_missionAccomplished;
}

int MissionSystem::NumberOfIncompleteGoals() {
    return static_cast<int>(std::count(_completedMissions.begin(), _completedMissions.end(), false));
}

bool MissionSystem::WillAchieveScore(int addedScore) {
    const long long current = CurrentScore();
    return current < TargetScore && current + addedScore > TargetScore && NumberOfIncompleteGoals() == 1 &&
           !DefeatRemainingEnemies;
}

bool MissionSystem::WillCompleteMission(int enemyScore, bool countsTowardsWinning) {
    if (countsTowardsWinning && RemaningEnemiesFromLevelTotal() == 1) return true;
    if (WaitingForRemainingEnemiesToBeDefeated() && RemainingInvadersFromCurrentGroup() == 0) return true;
    return WillAchieveScore(enemyScore);
}

int MissionSystem::GetStarNumber() {
    int stars = _missionAccomplished ? 1 : 0;
    if (std::all_of(_completedMissions.begin(), _completedMissions.end(), [](bool done) { return done; })) ++stars;
    if (GameLogic2d::Instance && GameLogic2d::Instance->GetRemainingBalls() > 1) ++stars;
    if (SceneLevelManager::Instance) {
        const std::string key = LevelStarsKey(SceneLevelManager::Instance->GetCurrentLevel());
        if (stars > HelperMethods::GetInt(key, 0)) HelperMethods::SetInt(key, stars);
    }
    return stars;
}

void MissionSystem::ResetStatics() {
    Instance = nullptr;
    Missions.clear();
    RequiredObjectives.clear();
    DefeatRemainingEnemies = false;
    VictoryType = GlobalDeclarations::VictoryType::KillAll;
    KillCount = 0;
    TotalEnemies = 0;
    KillAllAmmount = 0;
    TargetScore = 0;
    KillCamShown = false;
    _completedMissions.clear();
    _objectivePercentage.clear();
    _missionAccomplished = false;
    _internalMissionsAcomplished = false;
    _currentRemainingEnemies = 0;
    _currencyBlockCount = 0;
    _percentageOfEnemiesDefeated = 0.0f;
    _currencyBlocks.clear();
}

}  // namespace orvane
