#pragma once
// The owner of the board's balls. It keeps a pool of ball objects, brings each
// served ball to the launcher, spawns a ball where it is launched and gives it
// its impulse, raises the saver ball at every launch, handles a drained ball,
// keeps the multiball flag and rainbow mode, pauses and resumes all balls
// together, and supplies the balls' part of the score multiplier.
//
// A ball goes: created into ballFreeList (inactive, far off the board) ->
// SpawnBall (active, in ballInGameList, counted) -> OnBallLost (removed and
// destroyed; a lost ball never returns to the free list).
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class CameraController2D;
class GameObject;
class Sprite;
class Transform;
struct Template;
}  // namespace engine

namespace orvane {

class Ball2d;

class BallGenerator2d : public VantorBehaviour2D {
public:
    BallGenerator2d();

    static engine::Ref<BallGenerator2d> Instance;

    // ---- Looks the balls read --------------------------------------------
    engine::Sprite* NormalBallTexture = nullptr;
    engine::Sprite* RainbowBallTexture = nullptr;
    engine::Sprite* HolyBallTexture = nullptr;
    // Emission colour of a normal ball per board colour level.
    std::vector<engine::Color> NormalBallEmissionColors;

    // ---- Balls -----------------------------------------------------------
    std::vector<engine::Ref<Ball2d>> ballFreeList;
    // Served and not yet lost, in serving order.
    std::vector<engine::Ref<Ball2d>> ballInGameList;
    // Scene values: where a ball spawned without a position appears, and the
    // ball template.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    const engine::Template* ballPrefab = nullptr;
    // The kind every launched ball is turned into.
    GlobalDeclarations::PowerUps SpawnBallType = GlobalDeclarations::PowerUps::NormalBall;
    // Balls prepared when the generator wakes.
    int BallPoolSize = 5;
    // More than one ball in play: set by the multiball gate, recomputed at every loss.
    bool IsMultiBall = false;

    // ---- Serving, launching, losing -------------------------------------
    // Enables the pause menu and, after the delay (game time), shows the
    // level's intro panel for the first ball of the scene or plays the ball
    // entrance for every later one.
    void OnGameStart(float delay);
    // Spawns a normal ball at the position and gives it the impulse; with
    // activateSaverBall the saver guards the drain for its base duration.
    void SpawnBallAtPosition(engine::Vector3 position, engine::Vector3 force, bool activateSaverBall);
    // Takes a ball from the pool (making one when it is empty) and puts it in
    // play. At (0, 0, 0) it appears at a random spawn point and keeps its velocity.
    Ball2d* SpawnBall(engine::Vector3 spawnPosition, GlobalDeclarations::PowerUps ballType);
    // A drained ball; returns the balls left in play. A kinematic ball is
    // ignored. The loss of the last ball while the balls are paused is kept
    // and finished when they resume.
    int OnBallLost(Ball2d* ball);

    // ---- Queries ---------------------------------------------------------
    // The first in-game ball that exists and has a body, or null.
    engine::GameObject* GetMainBall() const;
    // The in-game balls whose body exists and is not kinematic.
    std::vector<engine::GameObject*> GetAllActiveBalls() const;
    int GetNumActiveBalls() const;
    // Balls left for the launcher's display.
    int GetRemainingBalls() const;
    void AddExtraBalls(int extraBallQty);
    // The ball multiplier, doubled in rainbow mode and again in multiball.
    int GetCurrentMultiplier() const;
    bool IsRainbowBalls() const;

    // ---- Rainbow mode, pause, looks --------------------------------------
    void TransformRainbowBalls();
    void RestoreNormalBalls();
    void PauseAllBalls();
    void ResumeAllBalls();
    void SetBallsNormalTexture();
    // The trails of every active ball go off while enabled (slow motion).
    void SetSlowMotionBalls(bool enabled);
    void ActivateIntroUI();

    // ---- Pool ------------------------------------------------------------
    engine::GameObject* InstantiateBall();
    void RecycleBall(Ball2d* ball);

    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

    void Awake() override;

protected:
    // Number of the ball shown in the HUD: 1 when the generator wakes, one more
    // after every loss of the last ball in play.
    static int _ballNumber;

    int _activeBalls = 0;
    bool _paused = false;
    bool _isFirstBall = true;
    bool _isRainbow = false;
    // The last ball in play was lost while the balls were paused; its steps
    // run when they resume.
    bool _pendingLastBallLost = false;
    int _currentNumberOfBalls = 0;
    int _initialNumberOfBalls = 0;
    engine::Ref<engine::CameraController2D> _mainCamera;
    engine::RoutineHandle _rainbowRoutine;

private:
    engine::Routine BallEntrance(float delay);
    engine::Routine ConvertLaunchedBall();
    engine::Routine RainbowTransformation();
    // Everything that follows the loss of the last ball in play.
    void FinishLastBallLost();
    void FollowWithCamera(engine::Transform* target);
};

}  // namespace orvane
