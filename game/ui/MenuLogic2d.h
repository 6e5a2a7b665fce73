#pragma once
// The board scene's menu controller: starts the game, pauses and resumes
// play (with a three-second countdown in real time), shows the game-over and
// mission-complete panels and the badge pop-up, leaves or reloads the board,
// and keeps the HUD labels (score, ball, energy bar, multiplier).
//
// The panels are scene objects that may be left empty: the controller keeps
// which panel is up and what each label shows either way, so the game and its
// tests can read the menus' state without any drawing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace orvane {

class LevelPanelManager;
class MultiplierDisplay;
class SceneTransition;

class MenuLogic2d : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;
    // Called with an empty text each time the pause panel closes.
    using ClosePauseCallback = std::function<void(const std::string&)>;
    using PurchaseCallback = std::function<void(const std::string&)>;

    enum class Panel : std::uint8_t {
        Game, Pause, CancelConfirm, GameOver, Win, BadgeUnlocked, MiniShop, MissionCards, PurchaseStatus, Count
    };

    static engine::Ref<MenuLogic2d> Instance;
    // Camera shakes play while it is set; read from "CShake" when the menus wake.
    static bool CamShakeEnabled;

    // ---- Scene values (each may be left empty).
    // Opens the board at the start and closes it before a scene loads;
    // without one a close loads the next scene at once.
    engine::Ref<SceneTransition> SceneTransitionScreen;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameOverNoRestartsPanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> BadgeUnlockedPopUp;
    engine::Ref<engine::GameObject> CancelConfirmPanel;
    engine::Ref<engine::GameObject> MiniShopPopUp;
    engine::Ref<engine::GameObject> MissionCardsPopUp;
    engine::Ref<engine::GameObject> PurchaseStatusPopUp;
    engine::Ref<engine::GameObject> BlockingLayer;
    engine::Ref<engine::GameObject> ResumeCountdown;
    engine::Ref<engine::GameObject> PauseButton;
    engine::Ref<engine::GameObject> KillCam;
    engine::Ref<engine::GameObject> EnergyBarGlow;
    engine::Ref<engine::Text> DialogText;
    engine::Ref<engine::Text> gameCurrentScore;
    engine::Ref<engine::Text> CurrentBall;
    engine::Ref<engine::Text> TotalRemainingEnemiesLabel;
    engine::Ref<engine::Text> EnergyFillPercentage;
    engine::Ref<engine::Image> EnergyBar;
    // Every multiplier indicator adds itself at its start step.
    std::vector<engine::Ref<MultiplierDisplay>> Multipliers;

    // ---- Game flow (called by the game flow controller).
    void GameShow(bool showOpenScene);
    // The score label shows ScoreManager's current score.
    void GameUpdate();
    // With restarts left the next ball comes at once; otherwise the game-over
    // panel opens. The delay is not read.
    void GameOverShow(int restarts, float delay);
    void CloseGameOverPanel();
    void WinShow();
    bool IsGamePaused() const { return _isPaused; }

    // ---- Pause and resume.
    // Refused while the game is finished, while the board is being left and
    // while the badge pop-up is up; a pause while the pause panel is up only
    // plays the button sound.
    void PressPauseButton();
    void PressPauseButton(ClosePauseCallback closePauseCallback);
    // Resumes when paused, otherwise starts the game; ignored while the
    // play/resume lock is closed.
    void PressMenuButtonPlay();
    // Delayed call "ReenablePauseButton": opens the play/resume lock.
    void ReenablePauseButton();
    bool PauseButtonEnabled() const { return _pauseButtonEnabled; }

    // ---- Buttons.
    void PressCancelButton();
    void PressConfirmButton();
    void PressMenuButton();
    void PressRefreshButton();
    void PressNextBallButton();
    void PressGameOverButtonRestart();
    void PressNextButton();
    void ReturnToMap();
    void ForceReload();

    // ---- Pop-ups.
    // After 0.5 s of game time: time scale 0, button sound, the pop-up for
    // the kind.
    void OpenBadgeUnlockedPopUp(BadgeType badgeType);
    void CloseBadgeUnlockedPopUp();
    BadgeType BadgeUnlockedPopUpType() const { return _badgePopUpType; }
    void OpenMissionCardsPopUp(BadgeType missionType);
    void OpenMiniShopPopUp();
    void CloseMiniShopPopUp();
    // No button sound; the callback (none clears it) runs when the pop-up
    // closes.
    void OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result, PurchaseCallback callback);
    // The doubled coins of the mission-complete panel; false when nothing
    // was doubled (no coin counter on this board).
    bool DuplicateCoinReward();
    GlobalDeclarations::PurchaseResult LastPurchaseResult() const { return _lastPurchaseResult; }

    // ---- HUD setters.
    // "BALL {0}".
    void SetBallNumber(int number);
    // Fill 0..1; the label shows whole percent; at exactly 1 the glow shows
    // and the missile-ready sound plays.
    void SetEnergy(float fillPercentage);
    void SetTotalRemainingEnemies(const std::string& text);
    void SetGoal(int goalState, bool enabled);
    // Every registered indicator gets the text and the colour of the current
    // ball multiplier; the duration is not passed on.
    void SetMultiplier(const std::string& multiplierText, float multiplierDuration);
    void SetKillCamEnabled(bool enabled);
    // Only while the tilt bar is full: "UpShake", an impulse on the main
    // ball of TiltForce scaled by the direction, then the bar is used.
    void PressInvadersTiltButton(engine::Vector3 tiltDirection);
    void ChangeCameraShakeState();
    void PressLeftFinger();
    void PressRightFinger();
    // The tilt button's image fills over `seconds` of game time; the button
    // is pressable again after `seconds` of game time.
    engine::Routine ReenableTiltButtonIn(float seconds, engine::Ref<engine::Button> button);
    engine::Routine ReenableButtonIn(float seconds, engine::Ref<engine::Button> button);

    // ---- What the menus show.
    // A panel with an object is up while its object is active (pop-ups
    // switch themselves off when they close).
    bool IsPanelActive(Panel panel) const;
    bool IsFinished() const { return _isFinished; }
    bool IsClosingScene() const { return _closingScene; }
    bool IsResumeCountdownRunning() const { return _countdownsRunning > 0; }
    // Close or countdown routines of the panels still under way.
    bool HasPendingPanelRoutines() const { return !_panelRoutines.empty(); }
    const std::string& ScoreText() const { return _scoreText; }
    const std::string& BallText() const { return _ballText; }
    float EnergyFill() const { return _energyFill; }
    const std::string& EnergyText() const { return _energyText; }
    bool EnergyGlowShown() const { return _energyGlow; }
    const std::string& MultiplierText() const { return _multiplierText; }
    const std::string& RemainingEnemiesText() const { return _remainingEnemiesText; }
    int GoalState() const { return _goalState; }
    bool KillCamShown() const { return _killCamEnabled; }
    const std::string& DialogQuestion() const { return _dialogQuestion; }
    GlobalDeclarations::CancelConfirmType CancelConfirmType() const { return _cancelConfirmType; }
    // The last panel filled: title, stars, score and coins.
    const std::string& PanelTitle() const { return _panelTitle; }
    int PanelStars() const { return _panelStars; }
    int PanelScore() const { return _panelScore; }
    int PanelCoins() const { return _panelCoins; }
    // The scene the last close asked for ("MainMenu" when none was given).
    const std::string& NextSceneToLoad() const { return _nextSceneToLoad; }

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Ref<engine::GameObject>& PanelObject(Panel panel);
    const engine::Ref<engine::GameObject>& PanelObject(Panel panel) const;
    // The pop-up panel component of a panel's object, or none.
    LevelPanelManager* PanelManager(Panel panel);
    // Plays the panel's closing clip (its animator's second).
    void PlayClosingClip(Panel panel);
    void SetPanelActive(Panel panel, bool active);
    // Length of the panel animator's second clip (its closing clip), 0 without one.
    float ClosingClipLength(Panel panel);
    engine::Routine SetPanelEnabledIn(std::uint64_t id, Panel panel, float delay, bool enabled, bool showCountdown);
    void EndPanelRoutine(std::uint64_t id);
    engine::Routine LoseShow(float delay);
    engine::Routine SmoothReloadScene(float delay);
    engine::Routine OpenBadgeUnlockedPopUpInternal(BadgeType badgeType);
    engine::Routine ClosePanelIn(Panel panel, float delay);
    void DeactivateAllPanels(bool hideCountdown);
    // Starts SetPanelEnabledIn and keeps its handle, so a panel that opens
    // later can stop it.
    void StartPanelRoutine(Panel panel, float delay, bool enabled, bool showCountdown);
    // A panel that freezes play is opening: the pending close and countdown
    // routines would otherwise restart time under it. The panels they were
    // closing are switched off at once.
    void StopPanelRoutines(Panel opening);
    bool HasPendingClose(Panel panel) const;
    // A panel that keeps play frozen is up (pause, confirm, game over,
    // mission complete, badge).
    bool AnyBlockingPanelUp() const;
    // The scene exists: leaving towards one that does not would strand the
    // board behind the closed iris.
    bool CanLoad(const std::string& sceneName) const;
    void OpenPopUp(Panel panel);
    void OpenConfirmPanel();
    void PauseShow(ClosePauseCallback closePauseCallback);
    void UpdateLevel(const std::string& title, int stars, int score, int coins);
    void OpenScene();
    void CloseScene(const std::string& nextSceneToLoad);
    void PlayButtonSound();
    static void SetLabel(engine::Text* label, const std::string& text);

    bool _isPaused = false;
    bool _isFinished = false;
    bool _closingScene = false;
    bool _pauseButtonEnabled = true;
    GlobalDeclarations::CancelConfirmType _cancelConfirmType = GlobalDeclarations::CancelConfirmType::LoadMenu;
    bool _panelActive[static_cast<std::size_t>(Panel::Count)] = {};
    int _countdownsRunning = 0;
    struct PanelRoutine {
        std::uint64_t id = 0;
        engine::Coroutine handle;
        Panel panel = Panel::Game;
        bool enabled = false;
        bool countdown = false;
    };
    std::vector<PanelRoutine> _panelRoutines;
    std::uint64_t _nextRoutineId = 1;
    ClosePauseCallback _closePauseCallback;
    PurchaseCallback _purchaseCallback;
    BadgeType _badgePopUpType = BadgeType::None;
    GlobalDeclarations::PurchaseResult _lastPurchaseResult = GlobalDeclarations::PurchaseResult::Success;

    std::string _scoreText;
    std::string _ballText;
    float _energyFill = 0.0f;
    std::string _energyText;
    bool _energyGlow = false;
    std::string _multiplierText;
    std::string _remainingEnemiesText;
    int _goalState = 0;
    bool _killCamEnabled = false;
    std::string _dialogQuestion;
    std::string _panelTitle;
    int _panelStars = 0;
    int _panelScore = 0;
    int _panelCoins = 0;
    std::string _nextSceneToLoad;
};

}  // namespace orvane
