/*
 * Runs a board's menus: it shows and hides the panels, freezes and restarts time, asks before the
 * board is left and hands the next scene to the transition. A closing panel gets a panel routine,
 * which hides it, may run the resume countdown, and sets the time scale back to 1 if nothing else
 * holds the game. Openers that freeze the board stop those routines first, so an earlier resume
 * cannot carry on under a new panel. _isPaused, _isFinished and _closingScene are the shared
 * answers to who holds the game, and they are set before the closes that read them are started.
 */
#include "game/ui/MenuLogic2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/meta/LevelsMap.h"
#include "game/missions/BadgeUnlockedPopUp.h"
#include "game/missions/ControlsTutorial.h"
#include "game/missions/MissionCardPopUp.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/ScoreManager.h"
#include "game/table/TiltBar.h"
#include "game/meta/VideoReward.h"
#include "game/ui/GameHudController.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/MultiplierDisplay.h"
#include "game/ui/PurchaseResultDialog.h"
#include "game/ui/SceneTransition.h"

namespace orvane {

// Both statics outlive a board scene, so Awake sets them anew for every board and ResetStatics
// clears them.
engine::Ref<MenuLogic2d> MenuLogic2d::Instance;
bool MenuLogic2d::CamShakeEnabled = false;

namespace {

// Seconds of real time: the time scale goes back to 1 after this wait, so a game-time wait would
// not end in a frozen game.
constexpr float kResumeCountdown = 3.0f;
// Waited with WaitForSeconds, unlike the countdown and the reload delay, which use the real-time
// wait.
constexpr float kBadgeWait = 0.5f;
constexpr float kReloadDelay = 0.7f;
constexpr const char* kMainMenuScene = "MainMenu";

MusicManager* Music() { return MusicManager::Instance.Get(); }

// A board without a score manager shows a score of 0.
int CurrentScore() { return ScoreManager::Instance ? ScoreManager::Instance->GetCurrentScore() : 0; }

}  // namespace

// ---- Life cycle ---------------------------------------------------------------

void MenuLogic2d::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // The extra ball is offered again in every new board scene; the reward
    // buttons clear it only at their start, a frame after the game-over
    // panel has already read it.
    VideoReward::WatchedExtraBallVideo = false;
    // The board opens frozen; the level set-up or the first resume starts time.
    engine::Time::SetTimeScale(0.0f);
    // Displays added before this point are dropped; SetMultiplier reaches those added after it.
    Multipliers.clear();
    _pauseButtonEnabled = true;
    // A setting that was never saved reads as 0, which leaves the shake off.
    CamShakeEnabled = HelperMethods::GetInt(GlobalDeclarations::CameraShakeState, 0) == 1;
    // The iris stands shut over the board until the opening runs.
    if (SceneTransition* transition = SceneTransitionScreen.Get()) transition->gameObject()->SetActive(true);
    if (BlockingLayer) BlockingLayer->SetActive(false);
    // The panels start as the scene left them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Panel::Count); ++i) {
        // A panel without an object counts as closed here. SetPanelActive keeps its entry from
        // then on, so the flow can still ask about it.
        engine::GameObject* object = PanelObject(static_cast<Panel>(i)).Get();
        _panelActive[i] = object && object->activeSelf();
    }
}

void MenuLogic2d::Start() {
    if (ResumeCountdown) ResumeCountdown->SetActive(false);
}

const engine::MethodTable* MenuLogic2d::Methods() const {
    // Built once, at the first call. Invoke names ReenablePauseButton by its text, so the spelling
    // here and in PressMenuButtonPlay must match. PressPauseButton has two overloads, and the cast
    // picks the one without a callback.
    static const engine::MethodTable table = engine::MethodTable::Of<MenuLogic2d>(
        {
            {"ReenablePauseButton", &MenuLogic2d::ReenablePauseButton},
            {"PressMenuButtonPlay", &MenuLogic2d::PressMenuButtonPlay},
            {"PressPauseButton", static_cast<void (MenuLogic2d::*)()>(&MenuLogic2d::PressPauseButton)},
            {"PressCancelButton", &MenuLogic2d::PressCancelButton},
            {"PressConfirmButton", &MenuLogic2d::PressConfirmButton},
            {"PressMenuButton", &MenuLogic2d::PressMenuButton},
            {"PressRefreshButton", &MenuLogic2d::PressRefreshButton},
            {"PressNextBallButton", &MenuLogic2d::PressNextBallButton},
            {"PressGameOverButtonRestart", &MenuLogic2d::PressGameOverButtonRestart},
            {"PressNextButton", &MenuLogic2d::PressNextButton},
            {"CloseBadgeUnlockedPopUp", &MenuLogic2d::CloseBadgeUnlockedPopUp},
            {"OpenMiniShopPopUp", &MenuLogic2d::OpenMiniShopPopUp},
            {"CloseMiniShopPopUp", &MenuLogic2d::CloseMiniShopPopUp},
            {"ChangeCameraShakeState", &MenuLogic2d::ChangeCameraShakeState},
            {"PressLeftFinger", &MenuLogic2d::PressLeftFinger},
            {"PressRightFinger", &MenuLogic2d::PressRightFinger},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Panels -------------------------------------------------------------------

engine::Ref<engine::GameObject>& MenuLogic2d::PanelObject(Panel panel) {
    // PurchaseStatus and Count both break out to the last return, so a valid reference comes back
    // for either of them.
    switch (panel) {
    case Panel::Game: return gamePanel;
    case Panel::Pause: return pausePanel;
    case Panel::CancelConfirm: return CancelConfirmPanel;
    case Panel::GameOver: return gameOverNoRestartsPanel;
    case Panel::Win: return winPanel;
    case Panel::BadgeUnlocked: return BadgeUnlockedPopUp;
    case Panel::MiniShop: return MiniShopPopUp;
    case Panel::MissionCards: return MissionCardsPopUp;
    case Panel::PurchaseStatus:
    case Panel::Count: break;
    }
    return PurchaseStatusPopUp;
}

const engine::Ref<engine::GameObject>& MenuLogic2d::PanelObject(Panel panel) const {
    // The cast serves to reuse the switch above; nothing is changed, and the result goes out as
    // const again.
    return const_cast<MenuLogic2d*>(this)->PanelObject(panel);
}

// The object's own flag comes first, because a pop-up's manager deactivates the object itself
// without telling SetPanelActive. The stored flag answers for a panel that has no object.
bool MenuLogic2d::IsPanelActive(Panel panel) const {
    if (const engine::GameObject* object = PanelObject(panel).Get()) return object->activeSelf();
    return _panelActive[static_cast<std::size_t>(panel)];
}

// Null when the panel has no object or no manager on it. Callers then skip the filling or close
// the panel themselves.
LevelPanelManager* MenuLogic2d::PanelManager(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    return object ? object->GetComponent<LevelPanelManager>() : nullptr;
}

// The second clip of the animator is the closing one, a rule shared with ClosingClipLength; an
// animator with fewer than two clips plays nothing. The clip starts from its beginning, even if it
// is already running.
void MenuLogic2d::PlayClosingClip(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    engine::Animator* clips = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (clips && clips->animationClips().size() >= 2) clips->Play(clips->animationClips()[1].name, -1, 0.0f);
}

void MenuLogic2d::SetPanelActive(Panel panel, bool active) {
    _panelActive[static_cast<std::size_t>(panel)] = active;
    if (engine::GameObject* object = PanelObject(panel).Get()) object->SetActive(active);
}

// A missing object, animator or second clip gives 0, so the close that waits for this length has
// no delay.
float MenuLogic2d::ClosingClipLength(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    engine::Animator* clips = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!clips || clips->animationClips().size() < 2) return 0.0f;
    return clips->animationClips()[1].length;
}

// Panels, their countdown and the reload run in real time, so they work while
// the game is frozen.
engine::Routine MenuLogic2d::SetPanelEnabledIn(std::uint64_t id, Panel panel, float delay, bool enabled,
                                               bool showCountdown) {
    // With a closing clip of 0.4 s and the countdown, the panel goes at 0.4 s and play starts at
    // 3.4 s. Without the countdown both happen at 0.4 s.
    co_await engine::WaitForSecondsRealtime(delay);
    SetPanelActive(panel, enabled);
    // This branch is also where the flippers are unlocked. A close without the countdown leaves
    // their flag as it is.
    if (showCountdown && !ControlsTutorial::TutorialIsActive) {
        // Two closes can count down together, as when the question lies over the pause panel. The
        // counter goes to 2, the first to end brings it to 1 and leaves the overlay up, and the
        // second hides it.
        ++_countdownsRunning;
        if (ResumeCountdown) {
            ResumeCountdown->SetActive(true);
            if (auto* clips = ResumeCountdown->GetComponent<engine::Animator>(); clips && !clips->animationClips().empty())
                clips->Play(clips->animationClips().front().name, -1, 0.0f);
        }
        // The routine is still listed during this wait, so StopPanelRoutines can end it here,
        // before it unlocks the flippers or restarts time.
        co_await engine::WaitForSecondsRealtime(kResumeCountdown);
        --_countdownsRunning;
        if (ResumeCountdown && _countdownsRunning == 0) ResumeCountdown->SetActive(false);
        // A pause or a panel that opened meanwhile keeps the flippers locked.
        if (!_isPaused && !AnyBlockingPanelUp()) GameLogic2d::AreFlippersDisabled = false;
    }
    // Off the list before play is decided. An entry left behind would make the panel's next
    // opening look like a close that is still pending.
    EndPanelRoutine(id);
    if (enabled) {
        engine::Time::SetTimeScale(0.0f);
        co_return;
    }
    // Play starts again only when nothing else holds it: not under a panel
    // that opened meanwhile, and not while the board is being left.
    if (_isPaused || _closingScene || AnyBlockingPanelUp()) co_return;
    // Time and sounds come back together; the early return above leaves the sounds paused along
    // with the game.
    engine::Time::SetTimeScale(1.0f);
    if (Music()) Music()->UnpauseAllGameSounds();
}

void MenuLogic2d::StartPanelRoutine(Panel panel, float delay, bool enabled, bool showCountdown) {
    // The entry is listed before the routine starts, because StartCoroutine may run it at once and
    // to its end, and it must find its own entry to remove. The handle is known only afterwards
    // and is stored by id, since the list may have changed by then.
    const std::uint64_t id = _nextRoutineId++;
    _panelRoutines.push_back({id, {}, panel, enabled, showCountdown});
    const engine::Coroutine handle = StartCoroutine(SetPanelEnabledIn(id, panel, delay, enabled, showCountdown));
    // The routine may have ended already (no wait); it then took itself off.
    for (PanelRoutine& routine : _panelRoutines)
        if (routine.id == id) routine.handle = handle;
}

void MenuLogic2d::EndPanelRoutine(std::uint64_t id) {
    _panelRoutines.erase(std::remove_if(_panelRoutines.begin(), _panelRoutines.end(),
                                        [id](const PanelRoutine& routine) { return routine.id == id; }),
                         _panelRoutines.end());
}

// Clears the way for a panel that is about to open. A pending close of another panel is finished
// at once, without the rest of its clip; the opening panel's own close is cancelled and its object
// left as it is. With the pause and question panels both closing, opening the pause panel hides
// the question and keeps the pause panel up.
void MenuLogic2d::StopPanelRoutines(Panel opening) {
    std::vector<PanelRoutine> pending;
    pending.swap(_panelRoutines);
    for (const PanelRoutine& routine : pending) {
        StopCoroutine(routine.handle);
        if (!routine.enabled && routine.panel != opening) SetPanelActive(routine.panel, false);
    }
    // A stopped routine never reaches its own decrement, so the counter is set back by hand.
    // Otherwise a later countdown would end above 0 and leave its overlay on the screen.
    _countdownsRunning = 0;
    if (ResumeCountdown) ResumeCountdown->SetActive(false);
}

// Stays true through the countdown too, when the panel is already hidden, so callers test it
// together with IsPanelActive.
bool MenuLogic2d::HasPendingClose(Panel panel) const {
    return std::any_of(_panelRoutines.begin(), _panelRoutines.end(), [panel](const PanelRoutine& routine) {
        return routine.panel == panel && !routine.enabled;
    });
}

bool MenuLogic2d::AnyBlockingPanelUp() const {
    // These five hold the game. The game panel, the mini shop, the mission cards and the purchase
    // status are left out, so one of them being open does not keep play from starting.
    for (Panel panel : {Panel::Pause, Panel::CancelConfirm, Panel::GameOver, Panel::Win, Panel::BadgeUnlocked})
        if (IsPanelActive(panel) && !HasPendingClose(panel)) {
            // A pop-up on its way out holds nothing.
            const engine::GameObject* object = PanelObject(panel).Get();
            const LevelPanelManager* manager = object ? object->GetComponent<LevelPanelManager>() : nullptr;
            // Without a manager there is no closing state to ask for, so an active panel with no
            // pending close counts as up.
            if (!manager || !manager->IsClosing()) return true;
        }
    return false;
}

// Asked before anything is frozen or closed, so that a refusal leaves the board playable. Having
// no current runtime counts as having no scene.
bool MenuLogic2d::CanLoad(const std::string& sceneName) const {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime && runtime->registry().HasScene(sceneName)) return true;
    engine::Log::Error("MenuLogic2d: no scene named \"" + sceneName + "\" to go to; the board stays");
    return false;
}

// Merely hides the panel. It is not entered in _panelRoutines, so it does not touch the time
// scale, shows no countdown and is not ended by StopPanelRoutines.
engine::Routine MenuLogic2d::ClosePanelIn(Panel panel, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    SetPanelActive(panel, false);
}

void MenuLogic2d::DeactivateAllPanels(bool hideCountdown) {
    // The mission-complete panel and the pop-ups are not touched.
    if (IsPanelActive(Panel::Pause) && !HasPendingClose(Panel::Pause)) {
        // A manager runs the close callback itself, from its CloseDialogCallback. The copy kept by
        // PauseShow is called just where there is no manager, so the callback is not run twice.
        if (LevelPanelManager* panel = PanelManager(Panel::Pause)) {
            panel->ClosePanel();
        } else {
            PlayClosingClip(Panel::Pause);
            if (_closePauseCallback) _closePauseCallback(std::string());
        }
        // The manager takes its object away after half the clip, but this routine waits for the
        // whole of it. With a clip of 0.6 s the panel is gone at 0.3 s, the countdown starts at
        // 0.6 s and play at 3.6 s.
        StartPanelRoutine(Panel::Pause, ClosingClipLength(Panel::Pause), false, !hideCountdown);
        // What was opened from the pause panel goes with it: a shop left over
        // the game would take the touches meant for the board's own panels.
        for (Panel child : {Panel::MiniShop, Panel::MissionCards})
            if (IsPanelActive(child)) {
                // These children get no panel routine: the close of the pause panel already
                // decides when play starts.
                if (LevelPanelManager* manager = PanelManager(child))
                    manager->ClosePanel();
                else
                    SetPanelActive(child, false);
            }
    }
    if (IsPanelActive(Panel::CancelConfirm) && !HasPendingClose(Panel::CancelConfirm)) {
        PlayClosingClip(Panel::CancelConfirm);
        StartPanelRoutine(Panel::CancelConfirm, ClosingClipLength(Panel::CancelConfirm), false, !hideCountdown);
    }
    // The game-over panel goes without a countdown whatever the argument says, so its close does
    // not unlock the flippers; CloseGameOverPanel does that.
    if (IsPanelActive(Panel::GameOver) && !HasPendingClose(Panel::GameOver)) {
        PlayClosingClip(Panel::GameOver);
        StartPanelRoutine(Panel::GameOver, ClosingClipLength(Panel::GameOver), false, false);
    }
}

// Keeps the values only. The method that opens a panel passes them on to its manager, so they are
// held here even when the panel has none.
void MenuLogic2d::UpdateLevel(const std::string& title, int stars, int score, int coins) {
    _panelTitle = title;
    _panelStars = stars;
    _panelScore = score;
    _panelCoins = coins;
}

void MenuLogic2d::PlayButtonSound() {
    if (Music()) Music()->PlayButtonPressedSound();
}

void MenuLogic2d::SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// ---- Game flow ------------------------------------------------------------------

void MenuLogic2d::GameShow(bool showOpenScene) {
    if (showOpenScene) OpenScene();
    // Cleared before the closes start: their routines read it at the end, and would leave the game
    // frozen if it were still set.
    _isPaused = false;
    DeactivateAllPanels(false);
    SetPanelActive(Panel::Game, true);
    GameUpdate();
}

void MenuLogic2d::OpenScene() {
    SceneTransition* transition = SceneTransitionScreen.Get();
    if (!transition) return;
    // A transition tween still running would go on moving the same transform against the new one.
    engine::Tweens::KillTarget(transition->transform());
    transition->gameObject()->SetActive(true);
    transition->CloseScene = false;
    transition->DoTransition();
}

void MenuLogic2d::GameUpdate() {
    _scoreText = std::to_string(CurrentScore());
    SetLabel(gameCurrentScore.Get(), _scoreText);
}

// With a restart left, 2 for example, the next ball starts straight away and no panel shows. At 0
// or below the game is lost.
void MenuLogic2d::GameOverShow(int restarts, float) {
    if (restarts > 0) {
        PressNextBallButton();
        return;
    }
    if (Music()) Music()->PlayMissionFailed();
    DeactivateAllPanels(false);
    // Set before the delay in LoseShow, so a pause pressed while the panel is still to come is
    // refused.
    _isFinished = true;
    StartCoroutine(LoseShow(GlobalDeclarations::GameOverDuration));
}

engine::Routine MenuLogic2d::LoseShow(float delay) {
    co_await engine::WaitForSeconds(delay);
    // A close begun by GameOverShow may still be counting down. Cut off here, it cannot lay its
    // overlay over the panel or unlock the flippers.
    StopPanelRoutines(Panel::GameOver);
    // The object has to be active before OpenPanel, which leaves that step to its caller.
    SetPanelActive(Panel::GameOver, true);
    UpdateLevel(GlobalStrings::MissionFailedPanelTitle, 0, CurrentScore(), 0);
    if (LevelPanelManager* panel = PanelManager(Panel::GameOver)) {
        panel->UpdateLevel(_panelTitle, _panelStars, _panelScore, _panelCoins);
        panel->OpenPanel();
    }
    GameLogic2d::AreFlippersDisabled = true;
    engine::Time::SetTimeScale(0.0f);
}

void MenuLogic2d::CloseGameOverPanel() {
    // The panel goes after half its closing clip, so the next ball's GameShow
    // still finds it up and restores the time scale when it closes it.
    if (LevelPanelManager* panel = PanelManager(Panel::GameOver))
        panel->ClosePanel();
    else
        StartCoroutine(ClosePanelIn(Panel::GameOver, ClosingClipLength(Panel::GameOver) * 0.5f));
    // Unlocked here because the close of this panel runs no countdown, which is where the flippers
    // are unlocked after a pause.
    GameLogic2d::AreFlippersDisabled = false;
}

void MenuLogic2d::WinShow() {
    DeactivateAllPanels(false);
    _isFinished = true;
    // Finishes at once the closes that were started two steps above, so no pause panel or question
    // lingers and no countdown runs under the win panel.
    StopPanelRoutines(Panel::Win);
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->PauseAllBalls();
    if (GameHudController::Instance) GameHudController::Instance->StoreEarnedCoins();
    SetPanelActive(Panel::Win, true);
    UpdateLevel(GlobalStrings::MissionCompletePanelTitle, MissionSystem::GetStarNumber(), CurrentScore(),
                GameHudController::CoinsThisRound);
    if (LevelPanelManager* panel = PanelManager(Panel::Win)) {
        panel->UpdateLevel(_panelTitle, _panelStars, _panelScore, _panelCoins);
        panel->OpenPanel();
    }
    engine::Time::SetTimeScale(0.0f);
}

// ---- Pause and resume -------------------------------------------------------------

void MenuLogic2d::PressPauseButton() { PressPauseButton(nullptr); }

void MenuLogic2d::PressPauseButton(ClosePauseCallback closePauseCallback) {
    // The kill camera blocks the pause altogether: no sound, no state change, and the callback is
    // dropped.
    if (GameLogic2d::Instance && GameLogic2d::Instance->IsKillCamEnabled()) return;
    // The end-of-game panels hold the only ways on (the extra ball, restart,
    // next); a pause would close them and leave a board without a ball.
    if (_isFinished || _closingScene) return;
    if (IsPanelActive(Panel::BadgeUnlocked) && !HasPendingClose(Panel::BadgeUnlocked)) return;
    // Already paused with the panel up: nothing changes but the sound.
    if (_isPaused && IsPanelActive(Panel::Pause) && !HasPendingClose(Panel::Pause)) {
        // The callback of this second press is dropped too; the one given when the panel opened
        // stays in force.
        PlayButtonSound();
        return;
    }
    // The click comes after this call, so it is not among the sounds being paused.
    if (Music()) Music()->PauseAllGameSounds();
    PlayButtonSound();
    // Opens the gate of the play button. After a resume it can stay shut for seconds, and a player
    // who pauses again in that time could not press play.
    _pauseButtonEnabled = true;
    _isPaused = true;
    if (Music()) Music()->PauseRolling();
    GameLogic2d::AreFlippersDisabled = true;
    engine::Time::SetTimeScale(0.0f);
    PauseShow(std::move(closePauseCallback));
}

void MenuLogic2d::PauseShow(ClosePauseCallback closePauseCallback) {
    // A close or countdown still under way (a resume just pressed, a pop-up
    // on its way out) would start play again under the panel.
    // The pause panel on its way out stays and opens again; a question left
    // open goes at once (the panel takes its place).
    StopPanelRoutines(Panel::Pause);
    if (IsPanelActive(Panel::CancelConfirm)) SetPanelActive(Panel::CancelConfirm, false);
    SetPanelActive(Panel::Pause, true);
    UpdateLevel(GlobalStrings::MissionCompletePanelTitle, 0, CurrentScore(), 0);
    // Copied before the move below, because a function that has been moved from can no longer be
    // relied on.
    _closePauseCallback = closePauseCallback;
    if (LevelPanelManager* panel = PanelManager(Panel::Pause)) {
        panel->UpdateLevel(_panelTitle, _panelStars, _panelScore, _panelCoins);
        panel->CloseDialogCallback = std::move(closePauseCallback);
        panel->OpenPanel();
    }
    engine::Time::SetTimeScale(0.0f);
}

void MenuLogic2d::PressMenuButtonPlay() {
    // One press is taken at a time: a double tap would otherwise start the game or the resume
    // twice. The gate opens again through Invoke or with the next pause.
    if (!_pauseButtonEnabled) return;
    _pauseButtonEnabled = false;
    if (_isPaused) {
        PlayButtonSound();
        GameShow(false);
        // Longer than the 3 s countdown, so a second press during it does nothing.
        Invoke("ReenablePauseButton", 4.0f);
        return;
    }
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameStart(true);
    Invoke("ReenablePauseButton", 1.0f);
}

void MenuLogic2d::ReenablePauseButton() { _pauseButtonEnabled = true; }

// ---- Buttons ----------------------------------------------------------------------

void MenuLogic2d::PressCancelButton() {
    PlayButtonSound();
    // Saying no while paused resumes play and does not go back to the pause panel: GameShow closes
    // both the question and the pause panel. The gate of the play button applies here as well.
    if (_isPaused) {
        PressMenuButtonPlay();
        return;
    }
    // Not paused (the question came from a panel other than the pause
    // panel): only the question goes; no new game starts.
    if (IsPanelActive(Panel::CancelConfirm) && !HasPendingClose(Panel::CancelConfirm)) {
        PlayClosingClip(Panel::CancelConfirm);
        // A finished game gets no countdown, since there is no play to go back to.
        StartPanelRoutine(Panel::CancelConfirm, ClosingClipLength(Panel::CancelConfirm), false, !_isFinished);
    }
}

void MenuLogic2d::PressConfirmButton() {
    PlayButtonSound();
    // Acts on the type stored by the button that asked. Anything other than LoadMenu reloads the
    // board.
    if (_cancelConfirmType == GlobalDeclarations::CancelConfirmType::LoadMenu)
        ReturnToMap();
    else
        StartCoroutine(SmoothReloadScene(kReloadDelay));
}

void MenuLogic2d::PressMenuButton() {
    PlayButtonSound();
    // A finished game has nothing to lose, and without a question panel there is no way to ask, so
    // both cases leave at once.
    if (_isFinished || !CancelConfirmPanel) {
        ReturnToMap();
        return;
    }
    _cancelConfirmType = GlobalDeclarations::CancelConfirmType::LoadMenu;
    _dialogQuestion = GlobalStrings::BackToMenuText;
    SetLabel(DialogText.Get(), _dialogQuestion);
    OpenConfirmPanel();
}

void MenuLogic2d::PressRefreshButton() {
    PlayButtonSound();
    if (_isFinished || !CancelConfirmPanel) {
        StartCoroutine(SmoothReloadScene(kReloadDelay));
        return;
    }
    // Stored before the question opens, because PressConfirmButton has nothing else to tell a
    // restart from a return to the map.
    _cancelConfirmType = GlobalDeclarations::CancelConfirmType::ReloadScene;
    _dialogQuestion = GlobalStrings::RestartMissionText;
    SetLabel(DialogText.Get(), _dialogQuestion);
    if (Music()) Music()->PlayMenuSwooshSound();
    OpenConfirmPanel();
}

void MenuLogic2d::OpenConfirmPanel() {
    // The question shows at once and holds the game still.
    StopPanelRoutines(Panel::CancelConfirm);
    SetPanelActive(Panel::CancelConfirm, true);
    // _isPaused is left alone: PressCancelButton reads it to tell a question asked over the pause
    // panel from one asked during play.
    engine::Time::SetTimeScale(0.0f);
}

void MenuLogic2d::PressNextBallButton() {
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameStart(false);
}

void MenuLogic2d::PressGameOverButtonRestart() {
    PlayButtonSound();
    // A fresh board: restarting in place would carry the lost game's score
    // and ball count into the new one.
    StartCoroutine(SmoothReloadScene(kReloadDelay));
}

void MenuLogic2d::PressNextButton() {
    PlayButtonSound();
    // The level is marked complete before the board is left. Without a level manager nothing is
    // marked, but the way back to the map stays open.
    if (const SceneLevelManager* level = SceneLevelManager::Instance.Get())
        LevelsMap::CompleteLevel(level->GetCurrentLevel());
    ReturnToMap();
}

void MenuLogic2d::ForceReload() { StartCoroutine(SmoothReloadScene(kReloadDelay)); }

engine::Routine MenuLogic2d::SmoothReloadScene(float delay) {
    if (BlockingLayer) BlockingLayer->SetActive(true);
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    // A second request stops here and leaves the blocking layer up, because the first one is still
    // on its way out.
    if (_closingScene) co_return;
    // The board stays, so the blocking layer has to come off again.
    if (!CanLoad(scene)) {
        if (BlockingLayer) BlockingLayer->SetActive(false);
        co_return;
    }
    // Nothing plays on while the board goes: a drain now would open the
    // game-over panel and save a game the player has just thrown away.
    _closingScene = true;
    engine::Time::SetTimeScale(0.0f);
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->PauseAllBalls();
    // The time scale is already 0, so this wait must count real time or the reload would not come.
    co_await engine::WaitForSecondsRealtime(delay);
    CloseScene(scene);
}

// Takes the same steps as the reload but without its delay, and with the main menu as the scene to
// check and load.
void MenuLogic2d::ReturnToMap() {
    if (BlockingLayer) BlockingLayer->SetActive(true);
    if (_closingScene) return;
    if (!CanLoad(kMainMenuScene)) {
        if (BlockingLayer) BlockingLayer->SetActive(false);
        return;
    }
    // Set before CloseScene, whose panel closes would otherwise restart time while the board is
    // being left.
    _closingScene = true;
    engine::Time::SetTimeScale(0.0f);
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->PauseAllBalls();
    CloseScene(std::string());
}

void MenuLogic2d::CloseScene(const std::string& nextSceneToLoad) {
    if (Music()) Music()->StopLevelMusic();
    // No countdown while leaving. The closes started here find _closingScene set and end without
    // touching the frozen time scale.
    DeactivateAllPanels(true);
    // An empty name stands for the main menu; ReturnToMap relies on this.
    _nextSceneToLoad = nextSceneToLoad.empty() ? std::string(kMainMenuScene) : nextSceneToLoad;
    SceneTransition* transition = SceneTransitionScreen.Get();
    if (!transition) {
        // A board without the transition leaves at once.
        engine::SceneManager::LoadScene(_nextSceneToLoad);
        return;
    }
    engine::Tweens::KillTarget(transition->transform());
    transition->gameObject()->SetActive(true);
    // DoTransition takes no arguments, so the direction and the scene name must be in place before
    // it is called. From here on the transition carries the change of scene.
    transition->CloseScene = true;
    transition->NextSceneToLoad = _nextSceneToLoad;
    transition->DoTransition();
}

// ---- Pop-ups ----------------------------------------------------------------------

void MenuLogic2d::OpenPopUp(Panel panel) {
    // Activated first, since OpenPanel expects an active object. Time is not touched here; a
    // pop-up that needs the game frozen does it before this call, as the badge one does.
    SetPanelActive(panel, true);
    if (LevelPanelManager* manager = PanelManager(panel)) manager->OpenPanel();
}

void MenuLogic2d::OpenBadgeUnlockedPopUp(BadgeType badgeType) {
    StartCoroutine(OpenBadgeUnlockedPopUpInternal(badgeType));
}

engine::Routine MenuLogic2d::OpenBadgeUnlockedPopUpInternal(BadgeType badgeType) {
    co_await engine::WaitForSeconds(kBadgeWait);
    // Freezing the game for a pop-up that is not there would leave the
    // player nothing to press.
    if (!BadgeUnlockedPopUp) {
        engine::Log::Warning("MenuLogic2d: no badge pop-up on this board; play goes on");
        co_return;
    }
    // A resume counting down at this moment would go on under the badge, so it is stopped before
    // time is frozen.
    StopPanelRoutines(Panel::BadgeUnlocked);
    engine::Time::SetTimeScale(0.0f);
    PlayButtonSound();
    _badgePopUpType = badgeType;
    // The member BadgeUnlockedPopUp hides the type of the same name, hence the orvane prefix. The
    // badge is set before the object is activated, so whatever reads it on opening finds the new
    // one.
    if (auto* popUp = BadgeUnlockedPopUp->GetComponent<orvane::BadgeUnlockedPopUp>()) popUp->BadgeType = badgeType;
    OpenPopUp(Panel::BadgeUnlocked);
}

void MenuLogic2d::CloseBadgeUnlockedPopUp() {
    // A second press while the close is under way is ignored; it would start another countdown.
    if (!IsPanelActive(Panel::BadgeUnlocked) || HasPendingClose(Panel::BadgeUnlocked)) return;
    PlayButtonSound();
    if (LevelPanelManager* manager = PanelManager(Panel::BadgeUnlocked)) manager->ClosePanel();
    // The badge's mission card, when the player opened it, goes too.
    if (IsPanelActive(Panel::MissionCards))
        if (LevelPanelManager* manager = PanelManager(Panel::MissionCards)) manager->ClosePanel();
    // The manager just takes the object away; this routine brings the game back. Play starts after
    // 0.5 s and the 3 s countdown, 3.5 s in all, or after 0.5 s during the tutorial.
    StartPanelRoutine(Panel::BadgeUnlocked, 0.5f, false, true);
}

void MenuLogic2d::OpenMissionCardsPopUp(BadgeType missionType) {
    PlayButtonSound();
    // As with the badge, the mission is set before the object is activated.
    if (engine::GameObject* cards = MissionCardsPopUp.Get())
        if (auto* card = cards->GetComponent<MissionCardPopUp>()) card->CurrentMission = missionType;
    OpenPopUp(Panel::MissionCards);
}

void MenuLogic2d::OpenMiniShopPopUp() {
    PlayButtonSound();
    OpenPopUp(Panel::MiniShop);
}

void MenuLogic2d::CloseMiniShopPopUp() {
    PlayButtonSound();
    // The fallback keeps the manager's timing, half the closing clip, and like the manager it
    // leaves the time scale alone.
    if (LevelPanelManager* manager = PanelManager(Panel::MiniShop))
        manager->ClosePanel();
    else
        StartCoroutine(ClosePanelIn(Panel::MiniShop, ClosingClipLength(Panel::MiniShop) * 0.5f));
}

void MenuLogic2d::OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result, PurchaseCallback callback) {
    _purchaseCallback = callback;
    _lastPurchaseResult = result;
    engine::GameObject* popUp = PurchaseStatusPopUp.Get();
    LevelPanelManager* panel = PanelManager(Panel::PurchaseStatus);
    // Handed over before the panel opens, so a close that follows quickly already has its
    // callback.
    if (panel) panel->CloseDialogCallback = std::move(callback);
    if (popUp)
        if (auto* dialog = popUp->GetComponent<PurchaseResultDialog>()) dialog->SetStatus(result);
    SetPanelActive(Panel::PurchaseStatus, true);
    if (panel) panel->OpenPanel();
}

// Returns false when there is no coin counter, so the caller can tell that nothing was added.
bool MenuLogic2d::DuplicateCoinReward() {
    GameHudController* coins = GameHudController::Instance.Get();
    if (!coins) {
        engine::Log::Info("MenuLogic2d: no coin counter on this board; nothing to double");
        return false;
    }
    // Doubled in 64 bits, because twice a large int overflows. 1,500,000,000 coins would give
    // 3,000,000,000, which is cut to 2,147,483,647 for the label; a negative count shows as 0.
    const long long doubled = 2LL * GameHudController::CoinsThisRound;
    const int shown = static_cast<int>(std::clamp(doubled, 0LL, static_cast<long long>(INT32_MAX)));
    if (LevelPanelManager* panel = PanelManager(Panel::Win)) panel->DuplicateCoinReward(std::to_string(shown));
    // Adds the round's coins once more, not the doubled number: with 120 coins the panel shows 240
    // and 120 are added here. The shown number is worked out first, from the count before this
    // addition.
    coins->AddCoinAmmount(GameHudController::CoinsThisRound);
    coins->StoreEarnedCoins();
    if (MusicManager* music = Music()) {
        music->isPlaying = true;
        music->PlayLevelMusic();
    }
    return true;
}

// ---- HUD setters --------------------------------------------------------------------

void MenuLogic2d::SetBallNumber(int number) {
    _ballText = HelperMethods::Format(GlobalStrings::HudBallTemplate, {std::to_string(number)});
    SetLabel(CurrentBall.Get(), _ballText);
}

void MenuLogic2d::SetEnergy(float fillPercentage) {
    _energyFill = fillPercentage;
    if (engine::Image* bar = EnergyBar.Get()) bar->SetFillAmount(fillPercentage);
    // Whole percent, cut after rounding to two decimals; the same digits
    // whatever the device's number format.
    const double hundredths = std::round(static_cast<double>(fillPercentage) * 100.0 * 100.0) / 100.0;
    // The rounding before this cut matters for values a float cannot hold exactly: 0.29 is stored
    // slightly low and comes to 28.999999, which the rounding lifts to 29 and the cut alone would
    // turn into 28. The clamp keeps the cast to an integer in range.
    const double whole = std::trunc(std::clamp(hundredths, -1.0e9, 1.0e9));
    _energyText = std::to_string(static_cast<long long>(whole));
    SetLabel(EnergyFillPercentage.Get(), _energyText);
    // Full means exactly 1: 0.99 lights nothing even though the label reads 99. Every call with a
    // full bar plays the sound again.
    _energyGlow = fillPercentage == 1.0f;
    if (_energyGlow && Music()) Music()->PlayMissileReady();
    if (EnergyBarGlow) EnergyBarGlow->SetActive(_energyGlow);
}

void MenuLogic2d::SetTotalRemainingEnemies(const std::string& text) {
    _remainingEnemiesText = text;
    SetLabel(TotalRemainingEnemiesLabel.Get(), text);
}

void MenuLogic2d::SetGoal(int goalState, bool) { _goalState = goalState; }

void MenuLogic2d::SetMultiplier(const std::string& multiplierText, float multiplierDuration) {
    _multiplierText = multiplierText;
    engine::Color colour = engine::Color::White();
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) {
        // The colour follows the ball's global multiplier, not the text passed in, so that value
        // has to be up to date before the call. With five colours, 0 to 4 pick one and 5 falls
        // back to white.
        const int index = Ball2d::GlobalScoreMultiplier;
        if (index >= 0 && index < static_cast<int>(board->MultiplierColors.size()))
            colour = board->MultiplierColors[static_cast<std::size_t>(index)];
        else
            engine::Log::Info("MenuLogic2d: no multiplier colour for " + std::to_string(index));
    }
    // Displays that no longer exist are skipped; their entries stay in the list.
    for (const auto& display : Multipliers)
        if (MultiplierDisplay* d = display.Get()) d->SetMultiplier(multiplierText, multiplierDuration, colour);
}

void MenuLogic2d::SetKillCamEnabled(bool enabled) {
    _killCamEnabled = enabled;
    if (KillCam) KillCam->SetActive(enabled);
}

void MenuLogic2d::PressInvadersTiltButton(engine::Vector3 tiltDirection) {
    TiltBar* bar = TiltBar::Instance.Get();
    // A press before the tilt is ready is ignored: no shake, no push, and nothing is used up.
    if (!bar || !bar->IsTiltReady()) return;
    const engine::Vector3 force = GlobalDeclarations::TiltForce * tiltDirection;
    AnimationsManager::CameraShake(GlobalDeclarations::UpShake);
    engine::GameObject* ball = GameLogic2d::Instance ? GameLogic2d::Instance->GetMainBall() : nullptr;
    if (ball)
        if (auto* body = ball->GetComponent<engine::Rigidbody2D>())
            body->AddForce(engine::Vector2{force.x, force.y}, engine::ForceMode2D::Impulse);
    // The tilt is spent even when there is no main ball to push.
    bar->UseTilt();
}

void MenuLogic2d::ChangeCameraShakeState() {
    // Saves the opposite of the current flag and then flips the flag, so the saved value and the
    // running one agree: on saves 0 and becomes off.
    HelperMethods::SetInt(GlobalDeclarations::CameraShakeState, CamShakeEnabled ? 0 : 1);
    CamShakeEnabled = !CamShakeEnabled;
    // Called after the flip, so the new setting is already in place.
    AnimationsManager::CameraShake(GlobalDeclarations::StoryScareCamShake);
}

// Refills the button's image over the given game time, so the fill stands still while the game is
// frozen. At 0.5 s of 2 s it stands at 0.25. The button's interactable state is not touched;
// ReenableButtonIn does that.
engine::Routine MenuLogic2d::ReenableTiltButtonIn(float seconds, engine::Ref<engine::Button> button) {
    engine::Image* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    // The image may be destroyed during the waits, so it is held by reference and looked up again
    // every frame; the plain pointer is not used after the first wait.
    engine::Ref<engine::Image> fill = image;
    if (image) image->SetFillAmount(0.0f);
    float elapsed = 0.0f;
    // With zero or negative seconds the loop is skipped, so nothing is divided by zero and the
    // fill goes straight to 1.
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        if (engine::Image* shown = fill.Get()) shown->SetFillAmount(std::min(1.0f, elapsed / seconds));
    }
    if (engine::Image* shown = fill.Get()) shown->SetFillAmount(1.0f);
}

engine::Routine MenuLogic2d::ReenableButtonIn(float seconds, engine::Ref<engine::Button> button) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up after the wait, since the button may have gone with its scene meanwhile.
    if (engine::Button* pressable = button.Get()) pressable->SetInteractable(true);
}

void MenuLogic2d::PressLeftFinger() { engine::Log::Info("Left Finger Invoked"); }
void MenuLogic2d::PressRightFinger() { engine::Log::Info("Right Finger Invoked"); }

void MenuLogic2d::ResetStatics() {
    Instance = nullptr;
    VideoReward::ResetStatics();
    // The board menus' neighbours: a test that resets the menus starts them fresh too.
    SceneTransition::ResetStatics();
    ControlsTutorial::ResetStatics();
    CamShakeEnabled = false;
}

}  // namespace orvane
