/*
 * Tracks a board's objectives in static state and decides when the level is won. A report enters
 * at SetGoalState, which refreshes the enemy count and then runs EvaluateMissionComplete over the
 * objective list. The win latches in two steps, first _internalMissionsAcomplished once the
 * required objectives are met, then _missionAccomplished, after which EndMission starts the
 * ending. Awake must run before a level is configured, and StartMission after Missions is filled,
 * since the empty completion list left by Awake turns SetGoalState into a no-op.
 */
#include "game/missions/MissionSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/meta/StoredMapProgressManager.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"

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
bool MissionSystem::_missionEnded = false;

namespace {

int CurrentScore() { return ScoreManager::Instance ? ScoreManager::Instance->GetCurrentScore() : 0; }

// A completion fraction for the bars of the pause panel and the map: nothing
// to count (no group registered, no score target) reads as done rather than
// as 0/0 or an infinite share.
float Fraction(long long done, long long total) {
    if (total <= 0) return 1.0f;
    return std::clamp(static_cast<float>(static_cast<double>(done) / static_cast<double>(total)), 0.0f, 1.0f);
}

}  // namespace

// Missions, RequiredObjectives, TotalEnemies and the victory settings are not touched here and
// keep their values until a configuration overwrites them. The kill and score targets are zeroed,
// so values written before this runs are lost.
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
    _missionEnded = false;
}

void MissionSystem::StartMission() {
    _completedMissions.assign(Missions.size(), false);
    _objectivePercentage.assign(Missions.size(), 0.0f);
}

void MissionSystem::SetGoalState(bool checkVictory) {
    // Without an objective list (the open-ended level, or a level configured
    // elsewhere) there is nothing to win.
    if (_completedMissions.empty()) return;
    UpdateTotalRemainingEnemies();
    EvaluateMissionComplete(checkVictory);
}

void MissionSystem::UpdateTotalRemainingEnemies() {
    std::string text;
    // With no total, the text is INFINITE until the objectives are met and only the current group
    // is left to beat; then it is the kill target minus the kills.
    if (TotalEnemies <= 0) {
        _percentageOfEnemiesDefeated = 0.0f;
        _currentRemainingEnemies = 0;
        text = WaitingForRemainingEnemiesToBeDefeated() ? std::to_string(RemainingInvadersFromCurrentGroup())
                                                        : std::string("INFINITE");
    } else {
        _percentageOfEnemiesDefeated = static_cast<float>(KillCount) / static_cast<float>(TotalEnemies);
        // Kills beyond the level's total (clones) must not show a negative count.
        _currentRemainingEnemies = std::max(0, TotalEnemies - KillCount);
        text = std::to_string(_currentRemainingEnemies);
    }
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->SetTotalRemainingEnemies(text);
}

void MissionSystem::EvaluateMissionComplete(bool allEnemiesDown) {
    if (_missionAccomplished) return;
    // The objectives are settled by now and are not looked at again, so an optional one still open
    // stays incomplete. What is left is the wipe-out that DefeatRemainingEnemies asks for.
    if (_internalMissionsAcomplished) {
        _missionAccomplished = !DefeatRemainingEnemies || allEnemiesDown;
    } else {
        bool allMet = true;
        for (std::size_t i = 0; i < _completedMissions.size(); ++i) {
            // Objectives completed earlier are not evaluated again.
            if (_completedMissions[i]) continue;
            _completedMissions[i] = EvaluateMission(static_cast<int>(i), allEnemiesDown);
            // Optional objectives never hold the level back.
            const bool required = i < RequiredObjectives.size() && RequiredObjectives[i];
            if (!_completedMissions[i] && required) allMet = false;
        }
        _internalMissionsAcomplished = allMet;
        // Overwrites the flag that CheckVictory may have set during the loop. On level 9 a
        // wiped-out formation can complete objective 0 and set it, yet with 60000 of 80000 points
        // allMet is false and the level goes on, while objective 0 stays complete.
        _missionAccomplished = allMet && (!DefeatRemainingEnemies || allEnemiesDown);
    }
    if (_missionAccomplished) EndMission();
}

bool MissionSystem::EvaluateMission(int index, bool allEnemiesDown) {
    if (index < 0 || index >= static_cast<int>(Missions.size())) return false;
    const auto i = static_cast<std::size_t>(index);
    float* fraction = i < _objectivePercentage.size() ? &_objectivePercentage[i] : nullptr;
    switch (Missions[i]) {
    case MissionType::Default:
    case MissionType::DefeatPinkEnemies:
        // Passes false so that CheckVictory only sets the flags; the caller is still looping over
        // the objectives and decides about the ending itself.
        if (allEnemiesDown) CheckVictory(false);
        return _missionAccomplished;
    case MissionType::CollectAllCoins: {
        // Finished groups are gone from the board.
        std::erase_if(_currencyBlocks, [](const auto& block) { return !block; });
        const auto left = static_cast<long long>(_currencyBlocks.size());
        // Five groups registered and two still on the board give (5 - 2) / 5 = 0.6. With none
        // registered, left is 0 and the objective counts as met, so groups have to be added before
        // the first evaluation.
        if (fraction) *fraction = Fraction(_currencyBlockCount - left, _currencyBlockCount);
        return left == 0;
    }
    case MissionType::MakeXPoints: {
        const int score = CurrentScore();
        if (fraction) *fraction = Fraction(score, TargetScore);
        // Strictly greater: with a target of 70000, a score of 70000 is not enough and 70001 is.
        return score > TargetScore;
    }
    case MissionType::KillRemainingEnemies:
    case MissionType::DefeatBoss:
        // These kinds never complete here; when the win is reported directly, EndMission marks the
        // first objective as done.
        return false;
    }
    return false;
}

void MissionSystem::CheckVictory(bool endMission) {
    // Kills are compared with KillAllAmmount, the target that AddToKillAmmountIfNeeded builds up,
    // and not with TotalEnemies.
    if (_missionAccomplished || KillCount < KillAllAmmount) return;
    _missionAccomplished = true;
    // Entry 0 stands for the kill objective; table rows with Default or DefeatPinkEnemies list it
    // first.
    if (!_completedMissions.empty()) _completedMissions[0] = true;
    if (endMission) EndMission();
}

void MissionSystem::EndMission() {
    _missionAccomplished = true;
    if (!_completedMissions.empty()) _completedMissions[0] = true;
    // A second report (another path to victory in the same frame) must not
    // start the ending, and store the board's coins, twice.
    if (_missionEnded) return;
    _missionEnded = true;
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->DoScoreMaintenance();
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) logic->StartMissionCompleteProcess();
}

void MissionSystem::AddToKillAmmountIfNeeded(int ammount) {
    if (VictoryType == GlobalDeclarations::VictoryType::KillAmmount) return;
    // Summed in 64 bits and clamped, since signed int overflow is undefined behaviour. Two groups
    // of 12 added to a starting 0 give a target of 24.
    const long long sum = static_cast<long long>(KillAllAmmount) + ammount;
    KillAllAmmount = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

void MissionSystem::AddCurrencyBlock(engine::GameObject* currencyBlock) {
    // Removing a block shrinks only the list, so EvaluateMission can take count minus list size as
    // the number collected.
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

// Only CollectAllCoins and MakeXPoints write a fraction; for the other kinds this stays at the 0
// set by StartMission.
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
    // With 69500 of 70000 points, adding 600 gives 70100 and the answer is true, provided exactly
    // one goal is incomplete, optional ones included, and no wipe-out has to follow.
    return current < TargetScore && current + addedScore > TargetScore && NumberOfIncompleteGoals() == 1 &&
           !DefeatRemainingEnemies;
}

bool MissionSystem::WillCompleteMission(int enemyScore, bool countsTowardsWinning) {
    // One enemy left means the kill being asked about would be the last. The figure is the one
    // cached by the latest UpdateTotalRemainingEnemies.
    if (countsTowardsWinning && RemaningEnemiesFromLevelTotal() == 1) return true;
    if (WaitingForRemainingEnemiesToBeDefeated() && RemainingInvadersFromCurrentGroup() == 0) return true;
    return WillAchieveScore(enemyScore);
}

// A won level with its optional score missed and three balls left gives 1 + 0 + 1 = 2. The call
// also writes: 2 is saved if the stored count is lower, so a weaker replay never lowers the
// record.
int MissionSystem::GetStarNumber() {
    int stars = _missionAccomplished ? 1 : 0;
    if (std::all_of(_completedMissions.begin(), _completedMissions.end(), [](bool done) { return done; })) ++stars;
    if (GameLogic2d::Instance && GameLogic2d::Instance->GetRemainingBalls() > 1) ++stars;
    if (SceneLevelManager::Instance) {
        const int level = SceneLevelManager::Instance->GetCurrentLevel();
        if (stars > StoredMapProgressManager::StaticLoadLevelStarsCount(level))
            StoredMapProgressManager::StaticSaveLevelStarsCount(level, stars);
    }
    return stars;
}

// Unlike Awake, this also clears the level configuration and Instance. A new static member needs a
// line here, and one in Awake too if it must not carry over between boards.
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
    _missionEnded = false;
}

}  // namespace orvane
