/*
 * Keeps one board mission current at a time: it draws a kind, announces it to the board objects
 * and the screen, and times it until a completion, a time-out or a lost ball schedules the next
 * draw. Board objects register and then report progress; running out of letters or energy balls
 * starts a delayed reset that counts the completion, restores the objects and pays the reward.
 * Delayed steps are started by name through the method table. Awake empties the registries and
 * counters, so it must run before anything registers. Statistics and score records are static and
 * live in stored settings.
 */
#include "game/missions/OrvaneMissionManager.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/meta/AnalyticsManager.h"
#include "game/missions/ProgressionController.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"

// The board objects that register here and that the manager calls back.
#include "game/board/Switch.h"
#include "game/board/Dropper.h"
#include "game/board/EnergyBall.h"
#include "game/board/EnergyBlock.h"
#include "game/board/MissionIndicator.h"
#include "game/board/MultiBallGate.h"
#include "game/board/MultiBallGateLight.h"
#include "game/board/StarController.h"
#include "game/board/GuardianController.h"

namespace orvane {

engine::Ref<OrvaneMissionManager> OrvaneMissionManager::Instance;
int OrvaneMissionManager::CurrentBallLevel = 1;
int OrvaneMissionManager::CurrentTargetsLevel = 1;
int OrvaneMissionManager::TheaterRelatedDroppers = 0;
int OrvaneMissionManager::TheaterSeats = 0;
bool OrvaneMissionManager::IsTheaterPendingReset = false;
float OrvaneMissionManager::CurrentEnergyPercentage = 0.0f;
// The type in front is looked up in the namespace and means the gate class; inside the manager's
// own methods the same word means this field.
engine::Ref<MultiBallGate> OrvaneMissionManager::MultiBallGate;

namespace {

using BadgeType = GlobalDeclarations::BadgeType;
using D = GlobalDeclarations;

// Adds in 64 bits and clamps, because signed int overflow is undefined. INT_MAX + 1 stays INT_MAX,
// so a stored counter or a level stops at the limit and does not turn negative.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// A kind beyond the table gives an empty string; a negative one converts to a huge index and ends
// there too. The fallback is static because a reference to it is returned.
const std::string& TextAt(const std::vector<std::string>& texts, BadgeType kind) {
    static const std::string empty;
    const auto index = static_cast<std::size_t>(kind);
    return index < texts.size() ? texts[index] : empty;
}

std::string ToUpper(std::string text) {
    // The cast to unsigned char is required: passing a negative char to std::toupper is undefined.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Minutes and two-digit seconds: 300 gives "5:00", 9 gives "0:09".
std::string MinutesAndSeconds(int seconds) {
    // A negative count shows as "0:00".
    seconds = std::max(seconds, 0);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

// Can be null, so callers test the result before playing a sound.
MusicManager* Music() { return MusicManager::Instance.Get(); }

void AddPoints(int points) {
    if (ScoreManager::Instance) ScoreManager::Instance->AddScore(points);
}

void LowerLaneCovers() {
    if (BoardStateManager::Instance) BoardStateManager::Instance->LowerLaneCovers();
}

void ShowBanner(float delay, const std::string& text, engine::Sprite* icon, const std::string& reward) {
    if (MissionOverlay::Instance) MissionOverlay::Instance->ShowCurrentGoal(delay, text, icon, reward);
}

// ---- Calls into the board objects (see the includes above).

void TellSwitchMissionChanged(const engine::Ref<Switch>& target, BadgeType kind) {
    if (Switch* s = target.Get()) s->MissionChanged(kind);
}
void ResetSwitch(const engine::Ref<Switch>& target) {
    if (Switch* s = target.Get()) s->Reset();
}
void TellDropperMissionChanged(const engine::Ref<Dropper>& target, BadgeType kind) {
    if (Dropper* d = target.Get()) d->MissionChanged(kind);
}
void DeactivateDropper(const engine::Ref<Dropper>& target) {
    if (Dropper* d = target.Get()) d->Deactivate();
}
void TellEnergyBlockMissionChanged(const engine::Ref<EnergyBlock>& target, BadgeType kind) {
    if (EnergyBlock* b = target.Get()) b->MissionChanged(kind);
}
// Brings back a ball only if it was collected; a ball still on the board is left untouched and
// does not get the new level here.
void RestoreEnergyBall(const engine::Ref<EnergyBall>& target, int ballLevel) {
    EnergyBall* ball = target.Get();
    if (!ball || !ball->isCollected) return;
    ball->gameObject()->SetActive(true);
    ball->Initialize(0.5f, ballLevel);
}
void SetIndicatorObjects(const engine::Ref<MissionIndicator>& target, BadgeType kind) {
    if (MissionIndicator* i = target.Get()) i->SetIndicatorObjectsActive(kind);
}
void DisableIndicatorIfMatching(const engine::Ref<MissionIndicator>& target, const std::string& id) {
    if (MissionIndicator* i = target.Get()) i->DisableIndicatorIfMatchingId(id);
}
void OpenMultiBallGate(const engine::Ref<MultiBallGate>& target) {
    if (MultiBallGate* gate = target.Get()) gate->OpenGate();
}
void TellStarsMissionChanged(BadgeType kind) {
    if (StarController::Instance) StarController::Instance->NotifyMissionListeners(kind);
}
// The stars still to take; false without a star controller on the board.
bool CurrentStars(int& stars) {
    if (!StarController::Instance) return false;
    stars = StarController::Instance->GetCurrentStars();
    return true;
}
void AdvanceGuardians() {
    if (GuardianController::Instance) GuardianController::Instance->EnableNextMode();
}

}  // namespace

// ---- Life cycle -------------------------------------------------------------

void OrvaneMissionManager::Awake() {
    // The registries and counts are emptied together, so that each count starts out matching its
    // list. An object that registered before this point would be forgotten.
    VantorBehaviour2D::Awake();
    Instance = this;
    _currentEnergyBalls = _totalEnergyBalls = 0;
    _currentButtons = _totalButtons = 0;
    _currentLetters = _totalLetters = 0;
    CurrentBallLevel = 1;
    CurrentTargetsLevel = 1;
    CurrentEnergyPercentage = 0.0f;
    TheaterRelatedDroppers = 0;
    TheaterSeats = 0;
    IsTheaterPendingReset = false;
    _isResettingLetters = _isResettingBalls = _isResettingButtons = false;
    EnergyBalls.clear();
    Droppers.clear();
    Switches.clear();
    MultiBallGateLights.clear();
    EnergyBlocks.clear();
    _pastMissions.clear();
    MissionIndicators.clear();
}

void OrvaneMissionManager::Start() { RandomizeCurrentMission(); }

// Maps the names used by Invoke and InvokeRepeating to methods. A method started by name needs its
// entry here, spelled the same as in the call; the base class's table is passed along as well.
const engine::MethodTable* OrvaneMissionManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<OrvaneMissionManager>(
        {
            {"RandomizeCurrentMission", &OrvaneMissionManager::RandomizeCurrentMissionByName},
            {"ManageMissionIndicators", &OrvaneMissionManager::ManageMissionIndicators},
            {"DoTimeOut", &OrvaneMissionManager::DoTimeOut},
            {"ReduceSecondFromMission", &OrvaneMissionManager::ReduceSecondFromMission},
            {"ReduceSecondFromRainbowBall", &OrvaneMissionManager::ReduceSecondFromRainbowBall},
            {"ResetLettersDelayed", &OrvaneMissionManager::ResetLettersDelayed},
            {"ResetEnergyBallsDelayed", &OrvaneMissionManager::ResetEnergyBallsDelayed},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- The mission cycle ------------------------------------------------------

OrvaneMissionManager::BadgeType OrvaneMissionManager::RandomizeCurrentMission() {
    const std::vector<BadgeType>& valid = D::ValidMissionTypes;
    if (valid.empty()) {
        engine::Log::Error("OrvaneMissionManager has no valid mission types to draw from");
        return _currentMission;
    }
    // The number of newest history entries that bar a repeat, cut down while the history is still
    // short; a negative setting counts as 0. With a limit of 3 and a history of A, B, C, D, newest
    // first, D may be drawn again but A, B and C may not.
    const std::size_t recent = std::min<std::size_t>(_pastMissions.size(),
                                                     static_cast<std::size_t>(std::max(D::MaxNonRepeatOffest, 0)));
    auto allowed = [&](BadgeType kind) {
        if (std::find(_pastMissions.begin(), _pastMissions.begin() + static_cast<std::ptrdiff_t>(recent), kind) !=
            _pastMissions.begin() + static_cast<std::ptrdiff_t>(recent))
            return false;
        // While the boss fight runs the targets cannot be the goal, and without a standing seat
        // there is nothing to clear.
        if (kind == BadgeType::HitTargets && ShootingTargetGroup::IsFightingBoss) return false;
        if (kind == BadgeType::ClearTheater && TheaterSeats == 0) return false;
        return true;
    };

    // Draw until a kind survives. With six kinds one always does; a table
    // changed so that none can is settled by the first kind, with a log line.
    BadgeType chosen = valid.front();
    bool found = false;
    // The cap on attempts keeps a table in which no kind passes from hanging the game.
    for (int attempt = 0; attempt < 1000 && !found; ++attempt) {
        const BadgeType kind = valid[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(valid.size())))];
        if (allowed(kind)) {
            chosen = kind;
            found = true;
        }
    }
    if (!found) engine::Log::Warning("OrvaneMissionManager found no mission kind to draw; keeping the first");

    _currentMission = chosen;
    // The newest entry goes in front, because the filter above searches from the beginning of the
    // list.
    _pastMissions.insert(_pastMissions.begin(), chosen);
    // The announcement reads the current mission, so it has to come after the assignment.
    ManageMissionIndicators();
    return chosen;
}

// Wrapper without a return value for the method table; the delayed call "RandomizeCurrentMission"
// lands here.
void OrvaneMissionManager::RandomizeCurrentMissionByName() { RandomizeCurrentMission(); }

int OrvaneMissionManager::GetMissionMultiplier(BadgeType missionType) const {
    return missionType == _currentMission ? 2 : 1;
}

// Announces whatever mission is current, without drawing one. The draw calls it directly, and the
// switch to the worm fight calls it by name after a second. Each call also restarts the typewriter
// line and the full countdown.
void OrvaneMissionManager::ManageMissionIndicators() {
    SetMissionIndicators();
    NotifyMissionListeners();
    SetCurrentMissionDisplay();
    SetCurrentMissionTimer();
    if (MissionOverlay::Instance) MissionOverlay::Instance->ShowCurrentGoal(2.5f);
}

void OrvaneMissionManager::SetMissionIndicators() {
    for (const auto& indicator : MissionIndicators) SetIndicatorObjects(indicator, _currentMission);
}

void OrvaneMissionManager::NotifyMissionListeners() {
    for (const auto& s : Switches) TellSwitchMissionChanged(s, _currentMission);
    for (const auto& d : Droppers) TellDropperMissionChanged(d, _currentMission);
    TellStarsMissionChanged(_currentMission);
    for (const auto& b : EnergyBlocks) TellEnergyBlockMissionChanged(b, _currentMission);
}

void OrvaneMissionManager::SetCurrentMissionDisplay() {
    // Stops the line still being typed. Two routines running at once would both write into the
    // same text member.
    engine::Scheduler::Kill(_missionDisplayHandle);
    _missionDisplayHandle = StartHandledCoroutine(_SetCurrentMissionDisplayInternal());
}

// Types the line into a member string whose last character is the cursor: "AB" appears as "_",
// "A_", "AB_" and finally "AB ". At a tenth of a second per character, a line of 60 takes about
// six seconds. The text is kept up to date even when no label is set.
engine::Routine OrvaneMissionManager::_SetCurrentMissionDisplayInternal() {
    const std::string line = ToUpper(GetCurrentMissionText() + GlobalStrings::RewardText);
    _missionDisplayText.assign(1, '_');
    if (MissionDisplay) MissionDisplay->SetText(_missionDisplayText);
    // The cursor "_" moves on by one character each tenth of a second.
    for (char c : line) {
        _missionDisplayText.back() = c;
        _missionDisplayText.push_back('_');
        if (MissionDisplay) MissionDisplay->SetText(_missionDisplayText);
        co_await engine::WaitForSeconds(0.1);
    }
    _missionDisplayText.back() = ' ';
    if (MissionDisplay) MissionDisplay->SetText(_missionDisplayText);
}

std::string OrvaneMissionManager::GetCurrentMissionText() const {
    const std::string& format = TextAt(GlobalStrings::MissionTexts, _currentMission);
    if (_currentMission != BadgeType::HitTargets) return format;
    // The targets' colour is the board's colour level; without a board there
    // is nothing to name.
    if (!BoardStateManager::Instance) return {};
    static const char* const kColours[] = {"GREEN", "YELLOW", "RED", "BLUE"};
    // State 2 gives "RED"; a state outside 0 to 3 falls back to "GREEN", in step with the icon
    // choice in GetTargetsMissionIcon.
    const int state = BoardStateManager::Instance->GetBaseState();
    const char* colour = state >= 0 && state < 4 ? kColours[state] : kColours[0];
    return HelperMethods::Format(format, {colour});
}

// Fills the current kind's progress figure into its status text. A kind without an entry in the
// table gets the general reward text, and a kind without a figure gets its text as it stands.
std::string OrvaneMissionManager::GetCurrentMissionStatus() const {
    const auto index = static_cast<std::size_t>(_currentMission);
    if (index >= GlobalStrings::MissionStatusTexts.size()) return GlobalStrings::CurrentMissionRewardText;
    const std::string& format = GlobalStrings::MissionStatusTexts[index];
    auto filled = [&format](int value) { return HelperMethods::Format(format, {std::to_string(value)}); };
    switch (_currentMission) {
    case BadgeType::CollectEnergy:
        // Truncated, not rounded: a progress of 0.667 shows as 66, and 100 appears only once the
        // progress is full.
        return filled(static_cast<int>(std::trunc(CurrentEnergyPercentage * 100.0f)));
    case BadgeType::HitTargets:
        return filled(ShootingTargetGroup::CurrentTargets);
    case BadgeType::ActivateMultiball:
        // With no switch left to hit, the goal becomes the open gate, so the text changes instead
        // of showing 0.
        return _currentButtons <= 0 ? GlobalStrings::GoForMultiballGate : filled(_currentButtons);
    case BadgeType::CollectStars: {
        int stars = 0;
        return CurrentStars(stars) ? filled(stars) : GlobalStrings::CurrentMissionRewardText;
    }
    case BadgeType::ActivateLetters:
        return filled(_currentLetters);
    case BadgeType::ClearTheater:
        return filled(TheaterSeats);
    default:
        return format;
    }
}

// An icon list shorter than the fixed positions gives null for the missing ones, which is passed
// on to the banner.
engine::Sprite* OrvaneMissionManager::Icon(std::size_t index) const {
    return index < MissionIcons.size() ? MissionIcons[index] : nullptr;
}

// Uses the first four icons, indexed by the board's colour state. Without a board, or with a state
// outside 0 to 3, it returns the first one.
engine::Sprite* OrvaneMissionManager::GetTargetsMissionIcon() const {
    const int state = BoardStateManager::Instance ? BoardStateManager::Instance->GetBaseState() : 0;
    return Icon(state >= 0 && state <= 3 ? static_cast<std::size_t>(state) : 0);
}

engine::Sprite* OrvaneMissionManager::GetCurrentMissionIcon() const {
    switch (_currentMission) {
    case BadgeType::CollectEnergy: return GetEnergyIcon();
    case BadgeType::HitTargets: return GetTargetsMissionIcon();
    case BadgeType::ActivateMultiball: return GetMultiballIcon();
    case BadgeType::CollectStars: return GetStarsIcon();
    case BadgeType::GetPoints: return GetPointsIcon();
    case BadgeType::ActivateLetters: return GetLettersIcon();
    case BadgeType::DefeatWorm: return GetWormIcon();
    case BadgeType::ClearTheater: return GetTheatreIcon();
    default: return GetGreenTargetsIcon();
    }
}

// More than a lookup: it also moves the mission cycle on, so call it once per completion. A
// completed kind that is not current only gets its text, and the running mission carries on.
std::string OrvaneMissionManager::GetCompletionTextByMission(BadgeType completedMission) {
    if (completedMission == BadgeType::HitTargets) {
        // The worm comes out: its fight is the mission now, outside the history.
        _currentMission = BadgeType::DefeatWorm;
        Invoke("ManageMissionIndicators", 1.0f);
    } else if (completedMission == _currentMission) {
        // The completed kind stays current for another second, until the delayed draw replaces it.
        Invoke("RandomizeCurrentMission", 1.0f);
    }
    return TextAt(GlobalStrings::MissionCompleteTexts, completedMission);
}

void OrvaneMissionManager::NotifyMissionTargetDown(BadgeType objectMission, const std::string& missionObjectiveId) {
    // Reports for any other kind are dropped, so objects may report without checking which mission
    // is running.
    if (objectMission != _currentMission) return;
    for (const auto& indicator : MissionIndicators) DisableIndicatorIfMatching(indicator, missionObjectiveId);
}

void OrvaneMissionManager::SetCurrentMissionTimer() {
    _remainingSeconds = D::MissionDurationInSeconds;
    // Without this, the repeating call of the previous mission would go on and the new countdown
    // would lose two seconds per second.
    CancelInvoke("ReduceSecondFromMission");
    // The first tick at once, so the full time shows straight away.
    ReduceSecondFromMission();
    InvokeRepeating("ReduceSecondFromMission", 1.0f, 1.0f);
}

// Shows the stored value first and then lowers it, so between ticks the field holds what the next
// tick will show. From 300, the immediate tick shows "5:00" and stores 299, and a second later
// "4:59" appears.
void OrvaneMissionManager::ReduceSecondFromMission() {
    if (_remainingSeconds < 0) return;
    CommonSetTimerTextAndColor(_remainingSeconds, Countdown.Get(), _countdownText);
    if (_remainingSeconds != 0) {
        --_remainingSeconds;
        return;
    }
    // "0:00" stays visible for one second before the time-out. The -1 marks the countdown as
    // spent: further ticks return at once, so the time-out is scheduled once, and
    // AddOneSecondToMission no longer extends it.
    Invoke("DoTimeOut", 1.0f);
    _remainingSeconds = -1;
}

// Shared by the mission and rainbow countdowns. The text and the warning sounds do not depend on
// the label, so a missing label only skips the display.
void OrvaneMissionManager::CommonSetTimerTextAndColor(int remainingSeconds, engine::Text* timerLabel,
                                                      std::string& shownText) {
    shownText = MinutesAndSeconds(remainingSeconds);
    std::size_t colour = 0;
    // The smaller limit is tested first, as 10 and below would also pass the test for 30. So 31 is
    // plain, 30 to 11 use the second colour, and 10 to 0 the third.
    if (remainingSeconds <= 10) {
        colour = 2;
        if (Music()) Music()->PlayMissileReady();
    } else if (remainingSeconds <= 30) {
        colour = 1;
        if (Music()) Music()->PlayRobotTalkSound();
    }
    if (!timerLabel) return;
    timerLabel->SetText(shownText);
    // With a colour list that is too short, the label keeps its previous colour.
    if (colour < CountDownColors.size()) timerLabel->SetColor(CountDownColors[colour]);
}

// Runs a second after the countdown showed zero. It stops the ticking, shows the failure banner
// and leaves a second before the next draw, which sets up a new countdown.
void OrvaneMissionManager::DoTimeOut() {
    CancelInvoke("ReduceSecondFromMission");
    if (Music()) Music()->PlayTimeUp();
    ShowBanner(0.0f, GlobalStrings::MissionFailed, MissionFailedIcon, GlobalStrings::MissionFailedSubtitle);
    Invoke("RandomizeCurrentMission", 1.0f);
}

// Ends the mission like a time-out, but with its own text and icon; the draw a second later
// restarts the countdown.
void OrvaneMissionManager::DoBallLost() {
    if (Music()) Music()->PlayTimeUp();
    ShowBanner(0.0f, GlobalStrings::MissionFailedByBallLost, MissionFailedByBallLostIcon,
               GlobalStrings::MissionFailedSubtitle);
    Invoke("RandomizeCurrentMission", 1.0f);
}

// Starts the rainbow countdown, or restarts it at its full length if it is already running. The
// old repeating call is cancelled first so that only one keeps ticking.
void OrvaneMissionManager::SetRainbowBallTimer() {
    _rainbowRemainingSeconds = D::RainbowBallDuration;
    if (RainbowCountdownOff) RainbowCountdownOff->SetActive(false);
    if (RainbowCountdownOn) RainbowCountdownOn->SetActive(true);
    CancelInvoke("ReduceSecondFromRainbowBall");
    ReduceSecondFromRainbowBall();
    InvokeRepeating("ReduceSecondFromRainbowBall", 1.0f, 1.0f);
}

// Unlike the mission countdown, reaching zero triggers nothing here. After "0:00" the value
// becomes -1 and later ticks do nothing; DoRainbowTimeOut is what cancels them and swaps the
// display back.
void OrvaneMissionManager::ReduceSecondFromRainbowBall() {
    if (_rainbowRemainingSeconds < 0) return;
    CommonSetTimerTextAndColor(_rainbowRemainingSeconds, RainbowCountdown.Get(), _rainbowCountdownText);
    --_rainbowRemainingSeconds;
}

void OrvaneMissionManager::DoRainbowTimeOut() {
    CancelInvoke("ReduceSecondFromRainbowBall");
    // Spent: a later time box must not raise and rewrite the hidden label.
    _rainbowRemainingSeconds = -1;
    if (Music()) Music()->PlayTimeUp();
    if (RainbowCountdownOff) RainbowCountdownOff->SetActive(true);
    if (RainbowCountdownOn) RainbowCountdownOn->SetActive(false);
}

void OrvaneMissionManager::AddSecondsToMission(int secondsToAdd) {
    if (secondsToAdd <= 0) return;
    StartHandledCoroutine(AddSecondsOverOneSecond(secondsToAdd));
}

// Each frame works out how many seconds are due by now and adds only the difference, so rounding
// losses do not pile up. For 10 seconds, 0.25 s in gives floor(2.5) = 2 added; from 1 s on the
// fraction is held at 1, the full 10 are due and the loop ends.
engine::Routine OrvaneMissionManager::AddSecondsOverOneSecond(int secondsToAdd) {
    // The seconds are spread over one second of game time.
    int added = 0;
    float elapsed = 0.0f;
    while (added < secondsToAdd) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float fraction = std::min(elapsed, 1.0f);
        const int due = static_cast<int>(std::floor(static_cast<float>(secondsToAdd) * fraction));
        for (; added < due; ++added) AddOneSecondToMission();
    }
}

void OrvaneMissionManager::AddOneSecondToMission() {
    // A countdown that stands at 0 or below is not extended.
    if (_rainbowRemainingSeconds > 0) {
        ++_rainbowRemainingSeconds;
        _rainbowCountdownText = MinutesAndSeconds(_rainbowRemainingSeconds);
        if (RainbowCountdown) RainbowCountdown->SetText(_rainbowCountdownText);
    }
    if (_remainingSeconds > 0) {
        ++_remainingSeconds;
        _countdownText = MinutesAndSeconds(_remainingSeconds);
        if (Countdown) Countdown->SetText(_countdownText);
    }
}

// ---- Registration -------------------------------------------------------------

void OrvaneMissionManager::AddSwitch(engine::Ref<Switch> newSwitch) {
    Switches.push_back(std::move(newSwitch));
    ++_currentButtons;
    ++_totalButtons;
}

void OrvaneMissionManager::AddDropper(engine::Ref<Dropper> newDropper) {
    Droppers.push_back(std::move(newDropper));
    ++_currentLetters;
    ++_totalLetters;
}

void OrvaneMissionManager::AddEnergyBall(engine::Ref<EnergyBall> newEnergyBall) {
    EnergyBalls.push_back(std::move(newEnergyBall));
    ++_currentEnergyBalls;
    ++_totalEnergyBalls;
}

// ---- Progress hooks -------------------------------------------------------------

void OrvaneMissionManager::CountCompletion(BadgeType kind, void (*increase)()) {
    const int before = ProgressionController::GetBadgeLevel(kind);
    increase();
    if (ProgressionController::GetBadgeLevel(kind) > before && MenuLogic2d::Instance)
        MenuLogic2d::Instance->OpenBadgeUnlockedPopUp(kind);
}

void OrvaneMissionManager::PayReward(BadgeType kind, int baseReward, engine::Sprite* icon, bool soundBeforeReward) {
    if (soundBeforeReward && Music()) Music()->PlayRainbowRoadActivationSound();
    const int reward = ScoreManager::ApplyMultipliers(baseReward, kind);
    AddPoints(reward);
    if (!soundBeforeReward && Music()) Music()->PlayRainbowRoadActivationSound();
    // Decided before GetCompletionTextByMission runs, since that call can change the current
    // mission. The same flag drives the covers and the reward text, which keeps the two in
    // agreement.
    const bool lanesRestored = _currentMission == kind;
    if (lanesRestored) LowerLaneCovers();
    ShowBanner(0.5f, GetCompletionTextByMission(kind), icon, HelperMethods::FormatRewardText(reward, lanesRestored));
}

// Counts down the switches still to hit and lights one lamp per hit, from the end of the list:
// with three switches, lamps 2, 1 and 0. The last hit opens the gate but pays nothing; the reward
// comes with CompleteMultiBall.
void OrvaneMissionManager::ActivateButton() {
    // Each switch reports once per reset; a report beyond the count is ignored.
    if (_currentButtons <= 0) return;
    --_currentButtons;
    const auto lamp = static_cast<std::size_t>(_currentButtons);
    // A lamp list shorter than the switch list is a content error: skipped.
    if (lamp < MultiBallGateLights.size())
        if (engine::Animator* light = MultiBallGateLights[lamp].Get()) light->SetEnabled(true);
    if (_currentButtons != 0) return;
    OpenMultiBallGate(MultiBallGate);
    if (Music()) Music()->PlayRainbowRoadActivationSound();
    ShowBanner(0.5f, GlobalStrings::MultiballGateOpen, GetMultiballIcon(), std::string());
}

void OrvaneMissionManager::CompleteMultiBall() {
    CountCompletion(BadgeType::ActivateMultiball, &IncreaseActivateMultiball);
    PayReward(BadgeType::ActivateMultiball, D::MultiballReward, GetMultiballIcon(), true);
}

// Returns the board to its state before the multiball: music pitch, camera size over one second,
// lamps out and switches reset, so that the gate can be earned again.
void OrvaneMissionManager::ResetMultiBall() {
    if (Music()) Music()->RestoreLevelMusicPitch();
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tweens::OrthoSize(camera, D::BottomFloorOrthoSize, 1.0f).SetEase(engine::Ease::Linear);
    for (std::size_t i = 0; i < Switches.size(); ++i) {
        // A switch without a lamp is still reset; only the lamp step is skipped.
        if (i < MultiBallGateLights.size())
            if (engine::Animator* light = MultiBallGateLights[i].Get()) MultiBallGateLight::PutOut(*light);
        ResetSwitch(Switches[i]);
    }
    _currentButtons = static_cast<int>(Switches.size());
}

// The last letter schedules the reset half a second later. Until the reset restores the count,
// further drops stop at the zero test, and the flag prevents a second reset if a dropper registers
// in between.
void OrvaneMissionManager::DropLetter() {
    if (_currentLetters <= 0) return;
    --_currentLetters;
    if (_currentLetters != 0 || _isResettingLetters) return;
    _isResettingLetters = true;
    Invoke("ResetLettersDelayed", 0.5f);
}

void OrvaneMissionManager::ResetLettersDelayed() {
    CountCompletion(BadgeType::ActivateLetters, &IncreaseActivateLetters);
    ResetLetters();
    // Cleared last, so no new reset can be scheduled while this one is still at work.
    _isResettingLetters = false;
}

void OrvaneMissionManager::ResetLetters() {
    const std::size_t count = std::min(Droppers.size(), static_cast<std::size_t>(std::max(_totalLetters, 0)));
    for (std::size_t i = 0; i < count; ++i) DeactivateDropper(Droppers[i]);
    // Restored only after the droppers are deactivated, so a drop reported from within that loop
    // still finds the old count.
    _currentLetters = _totalLetters;
    PayReward(BadgeType::ActivateLetters, D::LettersReward, GetLettersIcon());
    // The letters always bring the covers back; the reward line says so only
    // when the letters were the current mission.
    LowerLaneCovers();
}

// Progress is measured against the share that must be collected, not against the full set. With 8
// balls and a threshold of 0.25, four collected give 0.5 / 0.75, about 0.67, and six give 1.0. The
// reset needs the share left to be strictly below the threshold, so the seventh ball triggers it.
void OrvaneMissionManager::CollectEnergyBall() {
    if (_totalEnergyBalls <= 0 || _currentEnergyBalls <= 0) return;
    --_currentEnergyBalls;
    const float left = static_cast<float>(_currentEnergyBalls) / static_cast<float>(_totalEnergyBalls);
    const float completion = 1.0f - D::EnergyBallCompletionPercentage;
    // The guard avoids dividing by zero or less when the threshold is 1 or higher; progress then
    // reads as full.
    CurrentEnergyPercentage = completion > 0.0f ? std::min(1.0f, (1.0f - left) / completion) : 1.0f;
    // Balls collected during the half-second wait still lower the count, but the flag keeps them
    // from scheduling another reset.
    if (_isResettingBalls || !(left < D::EnergyBallCompletionPercentage)) return;
    _isResettingBalls = true;
    Invoke("ResetEnergyBallsDelayed", 0.5f);
}

// Progress and the displayed coin amount go back to zero only after the balls are restored and the
// reward is paid.
void OrvaneMissionManager::ResetEnergyBallsDelayed() {
    CountCompletion(BadgeType::CollectEnergy, &IncreaseCollectEnergy);
    ResetEnergyBalls();
    CurrentEnergyPercentage = 0.0f;
    if (GameHudController::Instance) GameHudController::Instance->SetCoinAmmount(0);
    _isResettingBalls = false;
}

void OrvaneMissionManager::ResetEnergyBalls() {
    // Raised before the loop, because the restored balls are initialized with the new level.
    CurrentBallLevel = SaturatingAdd(CurrentBallLevel, 1);
    _currentEnergyBalls = _totalEnergyBalls;
    for (const auto& ball : EnergyBalls) RestoreEnergyBall(ball, CurrentBallLevel);
    PayReward(BadgeType::CollectEnergy, D::CollectEnergyReward, GetEnergyIcon());
}

// Raises the level and passes the one just finished to the board as its colour state: the first
// completion moves the level from 1 to 2 and sets state 1, the yellow one. The event carries that
// same number. Counting and paying are not done here.
void OrvaneMissionManager::TargetsComplete() {
    CurrentTargetsLevel = SaturatingAdd(CurrentTargetsLevel, 1);
    if (Music()) Music()->PlayRainbowRoadActivationSound();
    if (BoardStateManager::Instance) BoardStateManager::Instance->SetBaseState(CurrentTargetsLevel - 1);
    AdvanceGuardians();
    AnalyticsManager::SendAnalyticsCustomEvent("mission_targets", {{"targetsLevel", CurrentTargetsLevel - 1}});
}

// ---- Mission statistics -------------------------------------------------------

int OrvaneMissionManager::GetAmount(std::string_view key) { return HelperMethods::GetInt(key, 0); }

// Reads the stored value, adds and writes it back. A missing key counts as 0, so no counter needs
// setting up.
void OrvaneMissionManager::IncreaseAmount(std::string_view key, int amount) {
    HelperMethods::SetInt(key, SaturatingAdd(GetAmount(key), amount));
}

void OrvaneMissionManager::SendMissionEvent(std::string_view eventName) {
    AnalyticsManager::SendAnalyticsCustomEvent(eventName);
}

// The mission counters rise by one per completion. Those for targets and points send no event of
// their own; the others do.
void OrvaneMissionManager::IncreaseCollectEnergy() {
    IncreaseAmount(D::CollectEnergy, 1);
    SendMissionEvent("mission_energy");
}
void OrvaneMissionManager::IncreaseHitTargets() { IncreaseAmount(D::HitTargets, 1); }
void OrvaneMissionManager::IncreaseActivateMultiball() {
    IncreaseAmount(D::ActivateMultiball, 1);
    SendMissionEvent("mission_multiball");
}
void OrvaneMissionManager::IncreaseCollectStars() {
    IncreaseAmount(D::CollectStars, 1);
    SendMissionEvent("mission_stars");
}
void OrvaneMissionManager::IncreaseGetPoints() { IncreaseAmount(D::GetPoints, 1); }
void OrvaneMissionManager::IncreaseActivateLetters() {
    IncreaseAmount(D::ActivateLetters, 1);
    SendMissionEvent("mission_letters");
}
void OrvaneMissionManager::IncreaseDefeatWorm() {
    IncreaseAmount(D::DefeatWorm, 1);
    SendMissionEvent("mission_worm");
}
void OrvaneMissionManager::IncreaseClearTheater() {
    IncreaseAmount(D::ClearTheater, 1);
    SendMissionEvent("mission_theater");
}
void OrvaneMissionManager::IncreaseSecretMission() {
    IncreaseAmount(D::SecretMission, 1);
    SendMissionEvent("mission_secret");
}

int OrvaneMissionManager::GetCollectEnergy() { return GetAmount(D::CollectEnergy); }
int OrvaneMissionManager::GetHitTargets() { return GetAmount(D::HitTargets); }
int OrvaneMissionManager::GetActivateMultiball() { return GetAmount(D::ActivateMultiball); }
int OrvaneMissionManager::GetCollectStars() { return GetAmount(D::CollectStars); }
// The number of times the points mission was counted, not a score; the lifetime sum is
// GetTotalPoints.
int OrvaneMissionManager::GetPoints() { return GetAmount(D::GetPoints); }
int OrvaneMissionManager::GetActivateLetters() { return GetAmount(D::ActivateLetters); }
int OrvaneMissionManager::GetDefeatWorm() { return GetAmount(D::DefeatWorm); }
int OrvaneMissionManager::GetClearTheater() { return GetAmount(D::ClearTheater); }
int OrvaneMissionManager::GetSecretMission() { return GetAmount(D::SecretMission); }

// These lifetime totals grow by the given amount and send no event.
void OrvaneMissionManager::IncreaseTotalStars(int amount) { IncreaseAmount(D::TotalStars, amount); }
void OrvaneMissionManager::IncreaseTotalTargets(int amount) { IncreaseAmount(D::TotalTargets, amount); }
void OrvaneMissionManager::IncreaseTotalPoints(int amount) { IncreaseAmount(D::TotalPoints, amount); }
void OrvaneMissionManager::IncreaseTotalSeats(int amount) { IncreaseAmount(D::TotalSeats, amount); }
void OrvaneMissionManager::IncreaseTotalBoxes(int amount) { IncreaseAmount(D::TotalBoxes, amount); }
void OrvaneMissionManager::IncreaseTotalEnergy(int amount) { IncreaseAmount(D::TotalEnergy, amount); }
int OrvaneMissionManager::GetTotalStars() { return GetAmount(D::TotalStars); }
int OrvaneMissionManager::GetTotalTargets() { return GetAmount(D::TotalTargets); }
int OrvaneMissionManager::GetTotalPoints() { return GetAmount(D::TotalPoints); }
int OrvaneMissionManager::GetTotalSeats() { return GetAmount(D::TotalSeats); }
int OrvaneMissionManager::GetTotalBoxes() { return GetAmount(D::TotalBoxes); }
int OrvaneMissionManager::GetTotalEnergy() { return GetAmount(D::TotalEnergy); }

// ---- Score records --------------------------------------------------------------

void OrvaneMissionManager::SaveNewScoreWithoutContinues(int score) {
    if (score <= 0) return;
    IncreaseTotalPoints(score);
    if (GetHighScoreWithoutContinues() < score) HelperMethods::SetInt(D::MaxScoreWithoutContinues, score);
    if (GetPendingScore() >= score) return;
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 1);
    HelperMethods::SetInt(D::PendingScoreKey, score);
    // The hash covers the decimal text of the score, so it has to be rewritten whenever the
    // waiting score changes.
    engine::Settings::SetString(D::HashPendingScoreKey, HelperMethods::CalculateHash(std::to_string(score)));
}

int OrvaneMissionManager::GetHighScoreWithoutContinues() { return GetAmount(D::MaxScoreWithoutContinues); }
int OrvaneMissionManager::GetPendingScore() { return GetAmount(D::PendingScoreKey); }
bool OrvaneMissionManager::MustSyncHighScore() {
    return HelperMethods::GetInt(D::MaxScoreWithoutContinuesIsDirty, 1) == 1;
}
// With the waiting score back at 0, the next positive score is queued again, whatever the best
// score is.
void OrvaneMissionManager::SetHighScoreSynced() {
    HelperMethods::SetInt(D::PendingScoreKey, 0);
    HelperMethods::SetInt(D::MaxScoreWithoutContinuesIsDirty, 0);
}

// Puts the class-level state back to its starting values and drops the references to the manager
// and the gate, since statics outlive the scene's objects. Awake does not clear the gate
// reference. Stored statistics and scores are not touched.
void OrvaneMissionManager::ResetStatics() {
    Instance = nullptr;
    CurrentBallLevel = 1;
    CurrentTargetsLevel = 1;
    TheaterRelatedDroppers = 0;
    TheaterSeats = 0;
    IsTheaterPendingReset = false;
    CurrentEnergyPercentage = 0.0f;
    MultiBallGate = nullptr;
}

}  // namespace orvane
