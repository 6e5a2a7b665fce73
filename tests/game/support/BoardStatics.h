/*
 * Puts the class-wide state of the board's game classes back to its start through one function,
 * which calls a static reset on one class after another. The fixtures that load the real board or
 * the main menu run it on both sides of a test: first before any content is registered, so the
 * scene wakes on fresh values, and again at the end, so the next test in the same process inherits
 * nothing. It needs no runtime and no object. The list is kept by hand, so a board class that
 * gains static state has to be added both to the includes and to the calls.
 */
#pragma once
// Every class-wide value the board scene touches, reset in one place so each
// board test starts from a fresh game whatever ran before it.

#include "game/board/GuardianController.h"
#include "game/board/SecondFloorExit.h"
#include "game/board/SeatController.h"
#include "game/board/StarController.h"
#include "game/board/StarSpawnPoint.h"
#include "game/core/AnimationsManager.h"
#include "game/core/FingerShadow.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/core/MutliFingersScreenTouch.h"
#include "game/core/ScreenOrientationSetter.h"
#include "game/core/TapInput.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/CollateralDamageManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnergyBar.h"
#include "game/enemies/FreezeLogic.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/ShootingTarget.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/PowerPanelController.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/SaverBall.h"
#include "game/table/ScoreManager.h"
#include "game/table/TiltBar.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"

namespace game_test {

// Inline because several test sources include this header and would otherwise each define the
// function. Call it before setting any static a test needs, since a value set earlier may be wiped
// by the reset. The main menu fixture calls it first and then resets its own menu and store
// classes, so a class added here is covered there too.
inline void ResetBoardStatics() {
    using namespace orvane;
    GlobalDeclarations::ResetStatics();
    GlobalStrings::ResetStatics();
    AnimationsManager::ResetStatics();
    MusicManager::ResetStatics();
    VantorPoolManager::ResetStatics();
    TapInput::ResetStatics();
    MutliFingersScreenTouch::ResetStatics();
    FingerShadow::ResetStatics();
    ScreenOrientationSetter::ResetStatics();
    GameLogic2d::ResetStatics();
    BallGenerator2d::ResetStatics();
    ScoreManager::ResetStatics();
    BoardStateManager::ResetStatics();
    BoardSettings::ResetStatics();
    // Ball2d keeps counters shared by all balls, such as the rolling surface count and the score
    // multiplier with its enemy chain. They outlive any one ball, so destroying the scene does not
    // bring them back.
    Ball2d::ResetStatics();
    GameOverZone::ResetStatics();
    TiltBar::ResetStatics();
    RobotArmAnimation::ResetStatics();
    SaverBall::ResetStatics();
    PowerPanelController::ResetStatics();
    SceneLevelManager::ResetStatics();
    LevelController::ResetStatics();
    MissionSystem::ResetStatics();
    OrvaneMissionManager::ResetStatics();
    ProgressionController::ResetStatics();
    MenuLogic2d::ResetStatics();
    CameraZoom::ResetStatics();
    GameHudController::ResetStatics();
    PauseMenuEnabled::ResetStatics();
    BallInAreaTrigger::ResetStatics();
    CollateralDamageManager::ResetStatics();
    EnemyManager::ResetStatics();
    FreezeLogic::ResetStatics();
    ShootingTarget::ResetStatics();
    ShootingTargetGroup::ResetStatics();
    PiecedEnemyController::ResetStatics();
    EnergyBar::ResetStatics();
    GuardianController::ResetStatics();
    SecondFloorExit::ResetStatics();
    SeatController::ResetStatics();
    StarController::ResetStatics();
    StarSpawnPoint::ResetStatics();
}

}  // namespace game_test
