/*
 * Brings one level from load to play: Start freezes or runs time, passes the level's options to
 * the table and fills MissionSystem's class-wide fields from the level table. Without an intro
 * panel Start itself calls OnLevelUIDismiss; with one, that release waits for a separate call. The
 * remaining handlers show, hide or destroy the panel and switch two shared static flags, the
 * flipper lock and the pause button.
 */
#include "game/missions/LevelController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/AnimationsManager.h"
#include "game/core/MusicManager.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MissionOverlay.h"
#include "game/ui/PauseMenuEnabled.h"

namespace orvane {

engine::Ref<LevelController> LevelController::Instance;

void LevelController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void LevelController::Start() {
    if (LevelUI) LevelUI->SetActive(ShowIntroUI);
    // With an intro panel the level waits, frozen, until its dialog ends.
    engine::Time::SetTimeScale(ShowIntroUI ? 0.0f : 1.0f);
    // Runs before _currentLevel is filled in below, so OnLevelUIDismiss has to take the level
    // number from SceneLevelManager and not from the member.
    if (!ShowIntroUI) OnLevelUIDismiss(false);
    if (GameLogic2d::Instance) GameLogic2d::Instance->InfiniteBalls = InfiniteBalls;
    if (DisableExtraFlippers && BoardStateManager::Instance) BoardStateManager::Instance->DisableExtraFlippers();
    // Without a level manager this is 0, a number with no row, so ConfigureObjectives then leaves
    // MissionSystem untouched.
    _currentLevel = SceneLevelManager::Instance ? SceneLevelManager::Instance->GetCurrentLevel() : 0;
    if (!ExternalMissionController) ConfigureObjectives();
}

void LevelController::ConfigureObjectives() {
    // Only levels 1 to 16 have a row; the open-ended board configures nothing.
    const LevelConfig* row = MissionConfig::GetLevelConfig(_currentLevel);
    if (!row) return;
    MissionSystem::Missions = row->LevelObjectives;
    MissionSystem::DefeatRemainingEnemies = DefeatRemainingEnemies;
    MissionSystem::VictoryType = row->VictoryCondition;
    // The kill target starts from the scene's value, not from the row, and
    // AddToKillAmmountIfNeeded can raise it later. MissionSystem::Awake zeroes it and the score
    // target, so this copy has to come after that Awake.
    MissionSystem::KillAllAmmount = KillAmmount;
    MissionSystem::TotalEnemies = row->TotalEnemies;
    MissionSystem::TargetScore = row->ScoreTarget;
    MissionSystem::RequiredObjectives = row->ObjectiveRequired;
    // Comes last because StartMission sizes the completion lists from Missions; run earlier, it
    // would size them for the previous list.
    MissionSystem::StartMission();
}

void LevelController::OnLevelUIDismiss(bool skipCameraEntrance) {
    GameLogic2d::AreFlippersDisabled = false;
    if (MusicManager::Instance) MusicManager::Instance->PlayLevelMusic();
    if (BoardSettings::Instance) BoardSettings::Instance->Initialize();

    CameraZoom* zoom = CameraZoom::Instance.Get();
    if (skipCameraEntrance) {
        if (zoom) zoom->SetEnabled(false);
    } else {
        // The entrance zoom runs with the pause button off and the flippers locked.
        PauseMenuEnabled::IsPauseMenuEnabled = false;
        GameLogic2d::AreFlippersDisabled = true;
        BoardSettings* board = BoardSettings::Instance.Get();
        // Both objects are needed; without a board the zoom keeps the pan values it already has.
        if (zoom && board) {
            zoom->DoCameraPan = board->DoCameraPan;
            zoom->CameraPanDelay = board->CameraPanDelay;
            zoom->CameraPanDuration = board->CameraPanDuration;
            zoom->CameraPanReturnDelay = board->CameraPanReturnDelay;
            zoom->CameraPanAmount = board->CameraPanAmount;
        }
    }

    if (GameHudController::Instance && SceneLevelManager::Instance)
        GameHudController::Instance->Initialize(SceneLevelManager::Instance->GetCurrentLevel());
}

void LevelController::OnTutorialDismissed() {
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->OnGameStart(0.5f);
    if (MissionOverlay::Instance) MissionOverlay::Instance->ShowCurrentGoal(2.0f);
    GameLogic2d::AreFlippersDisabled = false;
    if (LevelUI) LevelUI->SetActive(false);
}

void LevelController::OnTutorialSeen() {
    GameLogic2d::AreFlippersDisabled = false;
    PauseMenuEnabled::IsPauseMenuEnabled = true;
    // Destroys the panel for good, unlike OnTutorialDismissed and DeactivateIntroUI, which only
    // hide it so that ActivateIntroUI can show it again.
    if (LevelUI) engine::Destroy(LevelUI.Get());
    if (AnimationsManager::Instance) AnimationsManager::Instance->PlayBallEntrance();
}

void LevelController::ActivateIntroUI() {
    if (LevelUI) LevelUI->SetActive(true);
    GameLogic2d::AreFlippersDisabled = true;
}

void LevelController::DeactivateIntroUI() {
    if (LevelUI) LevelUI->SetActive(false);
    GameLogic2d::AreFlippersDisabled = false;
    PauseMenuEnabled::IsPauseMenuEnabled = true;
}

const engine::MethodTable* LevelController::Methods() const {
    // Built on the first call and then shared by every instance. The strings are separate from the
    // method names, so renaming a method does not rename its entry.
    static const engine::MethodTable table = engine::MethodTable::Of<LevelController>(
        {
            {"ActivateIntroUI", &LevelController::ActivateIntroUI},
            {"DeactivateIntroUI", &LevelController::DeactivateIntroUI},
            {"OnTutorialDismissed", &LevelController::OnTutorialDismissed},
            {"OnTutorialSeen", &LevelController::OnTutorialSeen},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void LevelController::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
