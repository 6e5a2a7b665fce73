#pragma once
// The board's in-board mission: one mission kind is current at any moment,
// drawn at random, announced by a typewriter line and a banner and timed by a
// five-minute countdown; completing the current kind doubles what it pays.
// Board objects register with the manager on their first frame and report
// their progress to it; it completes the multiball, letters and energy
// missions itself. It also keeps the player's mission statistics and score
// records in the stored settings, as class-level operations that work in any
// scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace orvane {

// Board objects (the board features) that register here.
class Dropper;
class EnergyBall;
class EnergyBlock;
class MissionIndicator;
class MultiBallGate;
class Switch;

class OrvaneMissionManager : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    static engine::Ref<OrvaneMissionManager> Instance;
    // Energy-ball level: 1 at wake, +1 per energy completion.
    static int CurrentBallLevel;
    // Shooting-target level: 1 at wake, +1 per worm defeat.
    static int CurrentTargetsLevel;
    // Theater balloons still whole; kept by the balloons and the seats.
    static int TheaterRelatedDroppers;
    // Theater seats still standing; kept by the seat controller.
    static int TheaterSeats;
    static bool IsTheaterPendingReset;
    // Energy mission progress 0..1.
    static float CurrentEnergyPercentage;
    // Stored by the gate itself when it starts.
    static engine::Ref<orvane::MultiBallGate> MultiBallGate;

    // ---- Registries (filled by the board objects on their first frames).
    std::vector<engine::Ref<Dropper>> Droppers;
    std::vector<engine::Ref<EnergyBlock>> EnergyBlocks;
    std::vector<engine::Ref<EnergyBall>> EnergyBalls;
    std::vector<engine::Color> EnergyBallColors;
    std::vector<engine::Ref<Switch>> Switches;
    // Gate lamps in registration order, one per switch (added disabled).
    std::vector<engine::Ref<engine::Animator>> MultiBallGateLights;
    std::vector<engine::Ref<MissionIndicator>> MissionIndicators;

    // ---- Content.
    // 0-3 green/yellow/red/blue targets, 4 energy, 5 stars, 6 points, 7 worm,
    // 8 secret, 9 theater, 10 letters, 11 multiball.
    std::vector<engine::Sprite*> MissionIcons;
    engine::Sprite* MissionFailedIcon = nullptr;
    engine::Sprite* MissionFailedByBallLostIcon = nullptr;
    engine::Ref<engine::Text> Countdown;
    engine::Ref<engine::Text> MissionDisplay;
    // Above 30 s, 11 to 30 s, 10 s and less.
    std::vector<engine::Color> CountDownColors;
    engine::Ref<engine::Text> RainbowCountdown;
    engine::Ref<engine::GameObject> RainbowCountdownOff;
    engine::Ref<engine::GameObject> RainbowCountdownOn;

    // ---- The mission cycle.
    // Draws a kind that is not among the last three drawn (never HitTargets
    // during the worm fight, never ClearTheater without a standing seat),
    // makes it current and announces it. Also a delayed call by name.
    BadgeType RandomizeCurrentMission();
    BadgeType GetCurrentMission() const { return _currentMission; }
    // 2 for the current kind, else 1.
    int GetMissionMultiplier(BadgeType missionType) const;
    std::string GetCurrentMissionText() const;
    std::string GetCurrentMissionStatus() const;
    engine::Sprite* GetCurrentMissionIcon() const;
    engine::Sprite* GetTargetsMissionIcon() const;
    // The kind's completion text. HitTargets makes DefeatWorm current (and
    // re-announces after 1 s); the current kind draws a new mission after 1 s.
    std::string GetCompletionTextByMission(BadgeType completedMission);
    // When the kind is current, every indicator hides itself if its objective
    // ids hold the id.
    void NotifyMissionTargetDown(BadgeType objectMission, const std::string& missionObjectiveId);
    void DoBallLost();
    void SetRainbowBallTimer();
    void DoRainbowTimeOut();
    void AddSecondsToMission(int secondsToAdd);
    void SetCurrentMissionDisplay();
    void SetCurrentMissionTimer();
    // The typewriter line's text as it stands, and the two countdowns.
    const std::string& MissionDisplayText() const { return _missionDisplayText; }
    int RemainingSeconds() const { return _remainingSeconds; }
    const std::string& CountdownText() const { return _countdownText; }
    const std::string& RainbowCountdownText() const { return _rainbowCountdownText; }
    int RainbowRemainingSeconds() const { return _rainbowRemainingSeconds; }
    const std::vector<BadgeType>& PastMissions() const { return _pastMissions; }

    // ---- Mission icons.
    engine::Sprite* GetGreenTargetsIcon() const { return Icon(0); }
    engine::Sprite* GetYellowTargetsIcon() const { return Icon(1); }
    engine::Sprite* GetRedTargetsIcon() const { return Icon(2); }
    engine::Sprite* GetBlueTargetsIcon() const { return Icon(3); }
    engine::Sprite* GetEnergyIcon() const { return Icon(4); }
    engine::Sprite* GetStarsIcon() const { return Icon(5); }
    engine::Sprite* GetPointsIcon() const { return Icon(6); }
    engine::Sprite* GetWormIcon() const { return Icon(7); }
    engine::Sprite* GetSecretIcon() const { return Icon(8); }
    engine::Sprite* GetTheatreIcon() const { return Icon(9); }
    engine::Sprite* GetLettersIcon() const { return Icon(10); }
    engine::Sprite* GetMultiballIcon() const { return Icon(11); }

    // ---- Registration. Callers pass themselves (`AddSwitch(this)`).
    void AddSwitch(engine::Ref<Switch> newSwitch);
    void AddDropper(engine::Ref<Dropper> newDropper);
    void AddEnergyBall(engine::Ref<EnergyBall> newEnergyBall);
    int CurrentButtons() const { return _currentButtons; }
    int TotalButtons() const { return _totalButtons; }
    int CurrentLetters() const { return _currentLetters; }
    int TotalLetters() const { return _totalLetters; }
    int CurrentEnergyBalls() const { return _currentEnergyBalls; }
    int TotalEnergyBalls() const { return _totalEnergyBalls; }

    // ---- Progress hooks.
    void ActivateButton();
    void CompleteMultiBall();
    void ResetMultiBall();
    void DropLetter();
    void CollectEnergyBall();
    void TargetsComplete();
    // Delayed calls "ResetLettersDelayed" and "ResetEnergyBallsDelayed".
    void ResetLettersDelayed();
    void ResetEnergyBallsDelayed();

    // ---- Mission statistics (stored settings, class-level).
    static int GetAmount(std::string_view key);
    static void IncreaseCollectEnergy();
    static void IncreaseHitTargets();
    static void IncreaseActivateMultiball();
    static void IncreaseCollectStars();
    static void IncreaseGetPoints();
    static void IncreaseActivateLetters();
    static void IncreaseDefeatWorm();
    static void IncreaseClearTheater();
    static void IncreaseSecretMission();
    static int GetCollectEnergy();
    static int GetHitTargets();
    static int GetActivateMultiball();
    static int GetCollectStars();
    static int GetPoints();
    static int GetActivateLetters();
    static int GetDefeatWorm();
    static int GetClearTheater();
    static int GetSecretMission();
    static void IncreaseTotalStars(int amount);
    static void IncreaseTotalTargets(int amount);
    static void IncreaseTotalPoints(int amount);
    static void IncreaseTotalSeats(int amount);
    static void IncreaseTotalBoxes(int amount);
    static void IncreaseTotalEnergy(int amount);
    static int GetTotalStars();
    static int GetTotalTargets();
    static int GetTotalPoints();
    static int GetTotalSeats();
    static int GetTotalBoxes();
    static int GetTotalEnergy();

    // ---- Score records (class-level).
    // Nothing for 0 or less. Otherwise adds the score to the lifetime points,
    // keeps it as the best score without continues when higher, and when it
    // beats the score waiting for upload marks the upload as due and stores
    // the score with its signature.
    static void SaveNewScoreWithoutContinues(int score);
    static int GetHighScoreWithoutContinues();
    static int GetPendingScore();
    // The upload flag reads 1 when missing.
    static bool MustSyncHighScore();
    // The signature stays stored.
    static void SetHighScoreSynced();

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Sprite* Icon(std::size_t index) const;
    static void IncreaseAmount(std::string_view key, int amount);
    static void SendMissionEvent(std::string_view eventName);

    void ManageMissionIndicators();
    void SetMissionIndicators();
    void NotifyMissionListeners();
    engine::Routine _SetCurrentMissionDisplayInternal();
    void ReduceSecondFromMission();
    void ReduceSecondFromRainbowBall();
    void CommonSetTimerTextAndColor(int remainingSeconds, engine::Text* timerLabel, std::string& shownText);
    void DoTimeOut();
    void ResetLetters();
    void ResetEnergyBalls();
    void RandomizeCurrentMissionByName();
    engine::Routine AddSecondsOverOneSecond(int secondsToAdd);
    void AddOneSecondToMission();
    // Pays the kind's reward through the multipliers, plays the activation
    // sound, lowers the lane covers when the kind is current and shows the
    // completion banner 0.5 s later.
    // The multiball's activation sound comes before its reward; the others'
    // after it.
    void PayReward(BadgeType kind, int baseReward, engine::Sprite* icon, bool soundBeforeReward = false);
    // Reads the badge level, raises the counter, opens the badge pop-up when
    // the level rose.
    static void CountCompletion(BadgeType kind, void (*increase)());

    int _currentLetters = 0;
    int _totalLetters = 0;
    bool _isResettingLetters = false;
    int _totalEnergyBalls = 0;
    int _currentEnergyBalls = 0;
    bool _isResettingBalls = false;
    int _remainingSeconds = 0;
    int _rainbowRemainingSeconds = 0;
    int _currentButtons = 0;
    int _totalButtons = 0;
    bool _isResettingButtons = false;
    std::vector<BadgeType> _pastMissions;
    BadgeType _currentMission = BadgeType::None;
    engine::RoutineHandle _missionDisplayHandle;
    std::string _missionDisplayText;
    std::string _countdownText;
    std::string _rainbowCountdownText;
};

}  // namespace orvane
