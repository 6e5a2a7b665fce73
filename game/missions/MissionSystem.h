#pragma once
// The objectives layer of a numbered level: its objectives and required
// flags, the victory rule, the kill count and target, the score target and
// the coin and energy groups still to collect. Board parts report through
// SetGoalState, which evaluates the objectives; a level whose required
// objectives are met ends once through the game's mission-complete sequence.
// A board with no objective list (the open-ended level) is never won. All
// state is class-wide and lives for the whole run; waking clears the
// counters and the completion state.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class MissionSystem : public VantorBehaviour2D {
public:
    using MissionType = GlobalDeclarations::MissionType;

    static engine::Ref<MissionSystem> Instance;
    static std::vector<MissionType> Missions;
    static std::vector<bool> RequiredObjectives;
    static bool DefeatRemainingEnemies;
    static GlobalDeclarations::VictoryType VictoryType;
    static int KillCount;
    static int TotalEnemies;
    static int KillAllAmmount;
    static int TargetScore;
    // The kill cam has run on this board.
    static bool KillCamShown;

    // Sizes the completion lists to Missions (all false, all 0).
    static void StartMission();
    // Refreshes the enemy count and evaluates the objectives; checkVictory
    // is true when the report comes from a wiped-out formation (all enemies
    // down). Nothing happens on a board without an objective list.
    static void SetGoalState(bool checkVictory);
    // Unless the victory rule is KillAmmount, KillAllAmmount += ammount.
    static void AddToKillAmmountIfNeeded(int ammount);
    static void AddCurrencyBlock(engine::GameObject* currencyBlock);
    // The count of registered blocks stays.
    static void RemoveCurrencyBlock(engine::GameObject* currencyBlock);

    // The current in-board mission's text (empty without a mission manager).
    static std::string GetCurrentGoal();
    // The objective's description, the score target filled in for
    // MakeXPoints, and " (optional)" when it is not required; empty without a
    // type.
    static std::string FormatMissionText(std::optional<MissionType> missionType, bool objectiveRequired);
    static bool IsObjectiveComplete(int index);
    static float ObjectiveCompletion(int index);
    static float PercentageOfEnemiesDefeated();
    static bool IsMissionAccomplished();
    static int RemaningEnemiesFromLevelTotal();
    static int RemainingInvadersFromCurrentGroup();
    static bool WaitingForRemainingEnemiesToBeDefeated();
    static int NumberOfIncompleteGoals();
    static bool WillAchieveScore(int addedScore);
    static bool WillCompleteMission(int enemyScore, bool countsTowardsWinning);
    // Stars of a won level, 0 to 3; a result above the stars stored for the
    // current level is stored.
    static int GetStarNumber();
    // ---- Evaluation.
    // The remaining enemies of the level (never below 0) to the board menus.
    static void UpdateTotalRemainingEnemies();
    static void EvaluateMissionComplete(bool allEnemiesDown);
    static bool EvaluateMission(int index, bool allEnemiesDown);
    static void CheckVictory(bool endMission);
    // Marks the level won and starts the mission-complete process; its side
    // effects run once per board.
    static void EndMission();

    static int CurrencyBlockCount() { return _currencyBlockCount; }
    static const std::vector<engine::Ref<engine::GameObject>>& CurrencyBlocks() { return _currencyBlocks; }

    void Awake() override;

    static void ResetStatics();

private:
    static std::vector<bool> _completedMissions;
    static std::vector<float> _objectivePercentage;
    static bool _missionAccomplished;
    static bool _internalMissionsAcomplished;
    static int _currentRemainingEnemies;
    static int _currencyBlockCount;
    static float _percentageOfEnemiesDefeated;
    static std::vector<engine::Ref<engine::GameObject>> _currencyBlocks;
    // EndMission has run on this board.
    static bool _missionEnded;
};

}  // namespace orvane
