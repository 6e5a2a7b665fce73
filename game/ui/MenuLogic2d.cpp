#include "game/ui/MenuLogic2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/missions/MissionSystem.h"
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

namespace orvane {

engine::Ref<MenuLogic2d> MenuLogic2d::Instance;
bool MenuLogic2d::CamShakeEnabled = false;

namespace {

constexpr float kResumeCountdown = 3.0f;
constexpr float kBadgeWait = 0.5f;
constexpr float kReloadDelay = 0.7f;
constexpr const char* kMainMenuScene = "MainMenu";

MusicManager* Music() { return MusicManager::Instance.Get(); }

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
    Multipliers.clear();
    _pauseButtonEnabled = true;
    CamShakeEnabled = HelperMethods::GetInt(GlobalDeclarations::CameraShakeState, 0) == 1;
    if (BlockingLayer) BlockingLayer->SetActive(false);
    // The panels start as the scene left them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Panel::Count); ++i) {
        engine::GameObject* object = PanelObject(static_cast<Panel>(i)).Get();
        _panelActive[i] = object && object->activeSelf();
    }
}

void MenuLogic2d::Start() {
    if (ResumeCountdown) ResumeCountdown->SetActive(false);
}

const engine::MethodTable* MenuLogic2d::Methods() const {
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
    return const_cast<MenuLogic2d*>(this)->PanelObject(panel);
}

bool MenuLogic2d::IsPanelActive(Panel panel) const {
    if (const engine::GameObject* object = PanelObject(panel).Get()) return object->activeSelf();
    return _panelActive[static_cast<std::size_t>(panel)];
}

LevelPanelManager* MenuLogic2d::PanelManager(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    return object ? object->GetComponent<LevelPanelManager>() : nullptr;
}

void MenuLogic2d::PlayClosingClip(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    engine::Animator* clips = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (clips && clips->animationClips().size() >= 2) clips->Play(clips->animationClips()[1].name, -1, 0.0f);
}

void MenuLogic2d::SetPanelActive(Panel panel, bool active) {
    _panelActive[static_cast<std::size_t>(panel)] = active;
    if (engine::GameObject* object = PanelObject(panel).Get()) object->SetActive(active);
}

float MenuLogic2d::ClosingClipLength(Panel panel) {
    engine::GameObject* object = PanelObject(panel).Get();
    engine::Animator* clips = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!clips || clips->animationClips().size() < 2) return 0.0f;
    return clips->animationClips()[1].length;
}

// Panels, their countdown and the reload run in real time, so they work while
// the game is frozen.
engine::Routine MenuLogic2d::SetPanelEnabledIn(Panel panel, float delay, bool enabled, bool showCountdown) {
    co_await engine::WaitForSecondsRealtime(delay);
    SetPanelActive(panel, enabled);
    if (showCountdown) {
        ++_countdownsRunning;
        if (ResumeCountdown) {
            ResumeCountdown->SetActive(true);
            if (auto* clips = ResumeCountdown->GetComponent<engine::Animator>(); clips && !clips->animationClips().empty())
                clips->Play(clips->animationClips().front().name);
        }
        co_await engine::WaitForSecondsRealtime(kResumeCountdown);
        GameLogic2d::AreFlippersDisabled = false;
        if (ResumeCountdown) ResumeCountdown->SetActive(false);
        --_countdownsRunning;
    }
    if (enabled) {
        engine::Time::SetTimeScale(0.0f);
    } else {
        engine::Time::SetTimeScale(1.0f);
        if (Music()) Music()->UnpauseAllGameSounds();
    }
}

engine::Routine MenuLogic2d::ClosePanelIn(Panel panel, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    SetPanelActive(panel, false);
}

void MenuLogic2d::DeactivateAllPanels(bool hideCountdown) {
    // The mission-complete panel and the pop-ups are not touched.
    if (IsPanelActive(Panel::Pause)) {
        if (_closePauseCallback) _closePauseCallback(std::string());
        StartCoroutine(SetPanelEnabledIn(Panel::Pause, ClosingClipLength(Panel::Pause), false, !hideCountdown));
    }
    if (IsPanelActive(Panel::CancelConfirm))
        StartCoroutine(
            SetPanelEnabledIn(Panel::CancelConfirm, ClosingClipLength(Panel::CancelConfirm), false, !hideCountdown));
    if (IsPanelActive(Panel::GameOver)) {
        PlayClosingClip(Panel::GameOver);
        StartCoroutine(SetPanelEnabledIn(Panel::GameOver, ClosingClipLength(Panel::GameOver), false, false));
    }
}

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
    _isPaused = false;
    DeactivateAllPanels(false);
    SetPanelActive(Panel::Game, true);
    GameUpdate();
}

void MenuLogic2d::OpenScene() {
    // The opening transition belongs to the scene transition, which the board
    // does not carry yet; nothing to run.
}

void MenuLogic2d::GameUpdate() {
    _scoreText = std::to_string(CurrentScore());
    SetLabel(gameCurrentScore.Get(), _scoreText);
}

void MenuLogic2d::GameOverShow(int restarts, float) {
    if (restarts > 0) {
        PressNextBallButton();
        return;
    }
    if (Music()) Music()->PlayMissionFailed();
    DeactivateAllPanels(false);
    _isFinished = true;
    StartCoroutine(LoseShow(GlobalDeclarations::GameOverDuration));
}

engine::Routine MenuLogic2d::LoseShow(float delay) {
    co_await engine::WaitForSeconds(delay);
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
    GameLogic2d::AreFlippersDisabled = false;
}

void MenuLogic2d::WinShow() {
    DeactivateAllPanels(false);
    _isFinished = true;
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
    if (GameLogic2d::Instance && GameLogic2d::Instance->IsKillCamEnabled()) return;
    if (Music()) Music()->PauseAllGameSounds();
    PlayButtonSound();
    _pauseButtonEnabled = true;
    _isPaused = true;
    if (Music()) Music()->PauseRolling();
    GameLogic2d::AreFlippersDisabled = true;
    engine::Time::SetTimeScale(engine::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
    PauseShow(std::move(closePauseCallback));
}

void MenuLogic2d::PauseShow(ClosePauseCallback closePauseCallback) {
    // A second pause while the panel is up leaves it (and the toggled scale).
    if (IsPanelActive(Panel::Pause)) return;
    DeactivateAllPanels(false);
    SetPanelActive(Panel::Pause, true);
    UpdateLevel(GlobalStrings::MissionCompletePanelTitle, 0, CurrentScore(), 0);
    _closePauseCallback = std::move(closePauseCallback);
    engine::Time::SetTimeScale(0.0f);
}

void MenuLogic2d::PressMenuButtonPlay() {
    if (!_pauseButtonEnabled) return;
    _pauseButtonEnabled = false;
    if (_isPaused) {
        PlayButtonSound();
        GameShow(false);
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
    PressMenuButtonPlay();
}

void MenuLogic2d::PressConfirmButton() {
    PlayButtonSound();
    if (_cancelConfirmType == GlobalDeclarations::CancelConfirmType::LoadMenu)
        ReturnToMap();
    else
        StartCoroutine(SmoothReloadScene(kReloadDelay));
}

void MenuLogic2d::PressMenuButton() {
    PlayButtonSound();
    if (_isFinished || !CancelConfirmPanel) {
        ReturnToMap();
        return;
    }
    _cancelConfirmType = GlobalDeclarations::CancelConfirmType::LoadMenu;
    _dialogQuestion = GlobalStrings::BackToMenuText;
    SetLabel(DialogText.Get(), _dialogQuestion);
    StartCoroutine(SetPanelEnabledIn(Panel::CancelConfirm, 0.0f, true, false));
}

void MenuLogic2d::PressRefreshButton() {
    PlayButtonSound();
    if (_isFinished || !CancelConfirmPanel) {
        StartCoroutine(SmoothReloadScene(kReloadDelay));
        return;
    }
    _cancelConfirmType = GlobalDeclarations::CancelConfirmType::ReloadScene;
    _dialogQuestion = GlobalStrings::RestartMissionText;
    SetLabel(DialogText.Get(), _dialogQuestion);
    if (Music()) Music()->PlayMenuSwooshSound();
    StartCoroutine(SetPanelEnabledIn(Panel::CancelConfirm, 0.0f, true, false));
}

void MenuLogic2d::PressNextBallButton() {
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameStart(false);
}

void MenuLogic2d::PressGameOverButtonRestart() {
    PlayButtonSound();
    if (GameLogic2d::Instance) GameLogic2d::Instance->GameRestart();
}

void MenuLogic2d::PressNextButton() {
    PlayButtonSound();
    ReturnToMap();
}

void MenuLogic2d::ForceReload() { StartCoroutine(SmoothReloadScene(kReloadDelay)); }

engine::Routine MenuLogic2d::SmoothReloadScene(float delay) {
    if (BlockingLayer) BlockingLayer->SetActive(true);
    co_await engine::WaitForSecondsRealtime(delay);
    CloseScene(engine::SceneManager::GetActiveScene().name);
}

void MenuLogic2d::ReturnToMap() {
    if (BlockingLayer) BlockingLayer->SetActive(true);
    if (_closingScene) return;
    _closingScene = true;
    engine::Time::SetTimeScale(0.0f);
    if (BallGenerator2d::Instance) BallGenerator2d::Instance->PauseAllBalls();
    CloseScene(std::string());
}

void MenuLogic2d::CloseScene(const std::string& nextSceneToLoad) {
    if (Music()) Music()->StopLevelMusic();
    DeactivateAllPanels(true);
    _nextSceneToLoad = nextSceneToLoad.empty() ? std::string(kMainMenuScene) : nextSceneToLoad;
    // Without the scene transition the scene is loaded at once.
    engine::SceneManager::LoadScene(_nextSceneToLoad);
}

// ---- Pop-ups ----------------------------------------------------------------------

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
    engine::Time::SetTimeScale(0.0f);
    PlayButtonSound();
    _badgePopUpType = badgeType;
    SetPanelActive(Panel::BadgeUnlocked, true);
}

void MenuLogic2d::CloseBadgeUnlockedPopUp() {
    PlayButtonSound();
    StartCoroutine(SetPanelEnabledIn(Panel::BadgeUnlocked, 0.5f, false, true));
}

void MenuLogic2d::OpenMissionCardsPopUp(BadgeType) {
    PlayButtonSound();
    SetPanelActive(Panel::MissionCards, true);
}

void MenuLogic2d::OpenMiniShopPopUp() {
    PlayButtonSound();
    SetPanelActive(Panel::MiniShop, true);
}

void MenuLogic2d::CloseMiniShopPopUp() {
    PlayButtonSound();
    StartCoroutine(ClosePanelIn(Panel::MiniShop, ClosingClipLength(Panel::MiniShop) * 0.5f));
}

void MenuLogic2d::OpenPurchaseStatusPopUp(GlobalDeclarations::PurchaseResult result, PurchaseCallback callback) {
    _purchaseCallback = callback;
    _lastPurchaseResult = result;
    engine::GameObject* popUp = PurchaseStatusPopUp.Get();
    LevelPanelManager* panel = PanelManager(Panel::PurchaseStatus);
    if (panel) panel->CloseDialogCallback = std::move(callback);
    if (popUp)
        if (auto* dialog = popUp->GetComponent<PurchaseResultDialog>()) dialog->SetStatus(result);
    SetPanelActive(Panel::PurchaseStatus, true);
    if (panel) panel->OpenPanel();
}

bool MenuLogic2d::DuplicateCoinReward() {
    GameHudController* coins = GameHudController::Instance.Get();
    if (!coins) {
        engine::Log::Info("MenuLogic2d: no coin counter on this board; nothing to double");
        return false;
    }
    const long long doubled = 2LL * GameHudController::CoinsThisRound;
    const int shown = static_cast<int>(std::clamp(doubled, 0LL, static_cast<long long>(INT32_MAX)));
    if (LevelPanelManager* panel = PanelManager(Panel::Win)) panel->DuplicateCoinReward(std::to_string(shown));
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
    const double whole = std::trunc(std::clamp(hundredths, -1.0e9, 1.0e9));
    _energyText = std::to_string(static_cast<long long>(whole));
    SetLabel(EnergyFillPercentage.Get(), _energyText);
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
        const int index = Ball2d::GlobalScoreMultiplier;
        if (index >= 0 && index < static_cast<int>(board->MultiplierColors.size()))
            colour = board->MultiplierColors[static_cast<std::size_t>(index)];
        else
            engine::Log::Info("MenuLogic2d: no multiplier colour for " + std::to_string(index));
    }
    for (const auto& display : Multipliers)
        if (MultiplierDisplay* d = display.Get()) d->SetMultiplier(multiplierText, multiplierDuration, colour);
}

void MenuLogic2d::SetKillCamEnabled(bool enabled) {
    _killCamEnabled = enabled;
    if (KillCam) KillCam->SetActive(enabled);
}

void MenuLogic2d::PressInvadersTiltButton(engine::Vector3 tiltDirection) {
    TiltBar* bar = TiltBar::Instance.Get();
    if (!bar || !bar->IsTiltReady()) return;
    const engine::Vector3 force = GlobalDeclarations::TiltForce * tiltDirection;
    AnimationsManager::CameraShake(GlobalDeclarations::UpShake);
    engine::GameObject* ball = GameLogic2d::Instance ? GameLogic2d::Instance->GetMainBall() : nullptr;
    if (ball)
        if (auto* body = ball->GetComponent<engine::Rigidbody2D>())
            body->AddForce(engine::Vector2{force.x, force.y}, engine::ForceMode2D::Impulse);
    bar->UseTilt();
}

void MenuLogic2d::ChangeCameraShakeState() {
    HelperMethods::SetInt(GlobalDeclarations::CameraShakeState, CamShakeEnabled ? 0 : 1);
    CamShakeEnabled = !CamShakeEnabled;
    AnimationsManager::CameraShake(GlobalDeclarations::StoryScareCamShake);
}

void MenuLogic2d::PressLeftFinger() { engine::Log::Info("Left Finger Invoked"); }
void MenuLogic2d::PressRightFinger() { engine::Log::Info("Right Finger Invoked"); }

void MenuLogic2d::ResetStatics() {
    Instance = nullptr;
    VideoReward::ResetStatics();
    CamShakeEnabled = false;
}

}  // namespace orvane
