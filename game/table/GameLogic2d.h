#pragma once
// The game flow controller of a board scene: it counts the balls of a game,
// holds the game state and the class-wide flipper lock, serves each ball
// through the ball generator and, when the last ball in play is lost, decides
// between the next ball, the game-over panel and the level-won panel. It also
// runs the level-won sequence, the base-destruction ending, the entry into the
// kill cam and the HUD's multiplier text, and keeps the last error the engine
// log reported.
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Log.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class CameraZoom;
class CoreEnemy;
class SceneLevelManager;

class GameLogic2d : public VantorBehaviour2D {
public:
    GameLogic2d();
    ~GameLogic2d() override;

    static engine::Ref<GameLogic2d> Instance;

    GlobalDeclarations::STATE State = GlobalDeclarations::STATE::Menu;
    // Taken on the first frame; its levelNumber keys the best score.
    engine::Ref<SceneLevelManager> LevelManager;
    // The level never runs out of balls (copied from the level controller).
    bool InfiniteBalls = false;
    // Nothing sets it; the blink-and-hide effect clears it when it ends.
    static bool InvincibilityActivated;
    // Balls of a game. Raised by 1 on the first frame (the fourth ball is the
    // holy ball) and by every continue.
    int InitialNumberOfBalls = 3;
    // The energy bar's full value.
    int MaxEnergy = 50;
    // Scene value: press the menus' play button on the first frame.
    bool AutoStart = false;
    // The flipper lock: while set the touch input moves no flipper. Written by
    // many parts of the game; the last writer wins.
    static bool AreFlippersDisabled;
    // Set on waking and by RestoreCanSleepThread; nothing reads it.
    static bool CanSleepThread;
    // The current level's enemies shoot.
    static bool IsShootingEnabled;
    // Message and stack text of the last error captured from the log.
    std::string output;
    std::string stack;

    // ---- Game flow ---------------------------------------------------------
    // Serves the next ball; with showOpenScene the menus run their opening
    // transition and the ball comes after the longer first delay.
    void GameStart(bool showOpenScene);
    void GameRestart();
    // The game-over decision when the last ball in play is lost. The argument
    // is not read.
    void GameOver(bool restarts);
    // Continues a lost game with more balls; the ball number stays the same.
    void ContinueWithExtraBalls(int extraBalls);
    void RestoreSoundsPostAd();
    // Starts the level-won sequence.
    void StartMissionCompleteProcess();
    // The ending by destruction of the player's base; only the first call acts.
    void InitDestructionProcess();
    bool DestructionStarted() const;
    engine::GameObject* GetMainBall() const;
    void SetNumberOfBalls(int numberOfBalls);
    // Balls not yet served.
    int GetRemainingBalls() const;
    // 1 during the first ball of the game, 2 during the second, and so on.
    int GetBallNumber() const;
    // Shows the balls' multiplier in the HUD, timed while the ball multiplier
    // is above 1. The argument is not read.
    void SetMultiplier(int multiplierIncreased);

    // ---- Kill cam and the final kill ---------------------------------------
    bool IsKillCamEnabled() const;
    // Runs at most once per board scene.
    void ShowKillCam(engine::GameObject* target, CoreEnemy* FollowAfterImpact);
    void IncreaseKillCount();
    bool ShouldPredictCollision() const;
    // Enables the camera zoom when true; never disables it.
    void SetPredictCollision(bool value);
    bool PredictCollision() const;

    // ---- Tutorials ---------------------------------------------------------
    void VerifyTutorialsComplete(bool isLevelFinished);

    // ---- Bombs, energy and special balls (no caller in play) ---------------
    // Every enemy bomb on the board, in the order the engine finds them.
    std::vector<engine::GameObject*> ExplodeAllBombs() const;
    void GrantEnergy(int ammount);
    bool CanGrabMissile() const;
    // reduceEnergy is not read and the energy is not lowered.
    void GrabMissile(int quantity, bool reduceEnergy, engine::Vector3 explosionPosition);
    // Every free ball (body present and not kinematic) takes the kind.
    void ConvertToSpecialBall(GlobalDeclarations::PowerUps ballType, bool InfiniteTime);
    // A routine for StartCoroutine: after the delay the ball multiplier drops by one.
    engine::Routine DecrementMultiplierIn(float delay);
    void SleepThread(int milliseconds);
    void RestoreCanSleepThread();

    // ---- Log capture -------------------------------------------------------
    // Errors and exceptions are kept in output and stack and written again as
    // one ordinary line; other kinds are ignored.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    int _currentNumberOfBalls = 0;
    int _currentEnergy = 0;
    bool _destructionInitialized = false;
    bool _predictCollision = false;
    engine::Ref<CameraZoom> _cameraZoom;

private:
    engine::Routine StartEndGame();
    engine::Routine EndByDestruction();

    int _logListener = 0;
};

}  // namespace orvane
