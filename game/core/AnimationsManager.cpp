#include "game/core/AnimationsManager.h"

#include <cstdint>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CameraController2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
// The launcher header reads image handles inline.
#include "engine/ui/Image.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/GameLogic2d.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"

#include "game/table/PowerPanelController.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// A burst of coins scores once, this long after its last coin (game time).
constexpr float kCoinBatchWindow = 0.2f;
// The coin animation re-arms a little after the coin's flight.
constexpr float kCoinAnimationTail = 0.1f;

// Who, besides the claw, may own the clock: a pause, each open panel, the kill
// cam. One bit each, so the holders at the start of a freeze can be told from
// those that began during it.
std::uint32_t ClockHolders() {
    std::uint32_t holders = 0;
    if (const GameLogic2d* logic = GameLogic2d::Instance.Get())
        if (logic->IsKillCamEnabled()) holders |= 1u << 0;
    const MenuLogic2d* menus = MenuLogic2d::Instance.Get();
    if (!menus) return holders;
    if (menus->IsGamePaused()) holders |= 1u << 1;
    if (menus->KillCamShown()) holders |= 1u << 2;
    for (int p = 0; p < static_cast<int>(MenuLogic2d::Panel::Count); ++p) {
        const auto panel = static_cast<MenuLogic2d::Panel>(p);
        if (panel == MenuLogic2d::Panel::Game) continue;
        if (menus->IsPanelActive(panel)) holders |= 1u << (3 + p);
    }
    return holders;
}

// The claw freeze's book-keeping. Class-wide, because a claw may be called
// again while one is still frozen: the last one out decides.
struct FreezeState {
    int depth = 0;                 // claws currently holding the game still
    float scaleFound = 1.0f;       // the time scale the first of them found
    std::uint32_t holdersFound = 0;  // who held the clock then
};
FreezeState& Freeze() {
    static FreezeState state;
    return state;
}

// Ends one claw's hold on the clock. The last claw out gives back the scale
// the first one found, but only when the clock still reads the claw's own 0
// and no pause, panel or kill cam began meanwhile: those set the scale they
// need and restore it themselves when they close.
void ReleaseFreeze() {
    FreezeState& freeze = Freeze();
    if (freeze.depth <= 0) return;
    if (--freeze.depth > 0) return;
    if (engine::Time::timeScale() != 0.0f) return;
    if ((ClockHolders() & ~freeze.holdersFound) != 0) return;
    engine::Time::SetTimeScale(freeze.scaleFound);
}

// Lives in the freeze routine's frame, so the hold ends however the routine
// ends: run out, stopped, or its object deactivated or destroyed.
struct FreezeHold {
    FreezeHold() {
        FreezeState& freeze = Freeze();
        if (freeze.depth == 0) {
            freeze.scaleFound = engine::Time::timeScale();
            freeze.holdersFound = ClockHolders();
        }
        ++freeze.depth;
        engine::Time::SetTimeScale(0.0f);
    }
    ~FreezeHold() { ReleaseFreeze(); }
    FreezeHold(const FreezeHold&) = delete;
    FreezeHold& operator=(const FreezeHold&) = delete;
};

void SetActiveIfPresent(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

engine::Ref<AnimationsManager> AnimationsManager::Instance;
bool AnimationsManager::IsWaitingForSaverBall = false;
AnimationsManager::PowerUpCallback AnimationsManager::PowerUpUsageCallBack;

void AnimationsManager::ResetStatics() {
    Instance.Reset();
    IsWaitingForSaverBall = false;
    PowerUpUsageCallBack = nullptr;
    Freeze() = FreezeState{};
}

void AnimationsManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // Nothing here needs a frame callback.
    callbackFlags_ = 0;
}

// ---- Camera shake ----------------------------------------------------------------

void AnimationsManager::CameraShake(std::string_view cameraShakePreset) {
    if (!MenuLogic2d::CamShakeEnabled) return;
    engine::CameraController2D* controller = engine::CameraController2D::OfMainCamera();
    if (!controller) return;
    controller->Shake(cameraShakePreset);
}

// ---- Board animations ------------------------------------------------------------

void AnimationsManager::PlayBallEntrance() {
    GameLogic2d::AreFlippersDisabled = true;
    if (RobotArmAnimation* arm = RobotArmAnimation::Instance.Get()) {
        arm->StartRobotPlunger();
    } else {
        engine::Log::Info("AnimationsManager: no RobotArmAnimation to bring the next ball in");
    }
}

void AnimationsManager::PlayRadarAnimation() { SetActiveIfPresent(RadarAnimation, true); }

void AnimationsManager::PlayTimeAddedAnimation() { SetActiveIfPresent(TimeAddedAnimation, true); }

void AnimationsManager::PlayRainbowAnimation() {
    SetActiveIfPresent(RainbowAnimation, true);
    CameraShake(GD::SmallImpactShake);
}

void AnimationsManager::StopRainbowAnimation() { SetActiveIfPresent(RainbowAnimation, false); }

void AnimationsManager::PlayRobotEntranceAnimation(engine::GameObject* robotAnimationRoot) {
    if (!robotAnimationRoot) return;
    engine::Animator* animator = robotAnimationRoot->GetComponent<engine::Animator>();
    if (!animator) return;
    const std::vector<engine::AnimationClip>& clips = animator->animationClips();
    if (clips.empty()) return;
    animator->Play(clips.front().name, 0, 0.0f);
}

// ---- Coin batch ------------------------------------------------------------------

void AnimationsManager::AnimateCoinsIcon(float delay, engine::Vector3 coinPosition) {
    if (_coinsGrabbed < INT32_MAX) ++_coinsGrabbed;
    _lastCoinPosition = coinPosition;
    // Every coin of a burst pushes the batch's score back.
    CancelInvoke("ResetCoinsGrabbed");
    Invoke("ResetCoinsGrabbed", kCoinBatchWindow);
    if (_coinsAnimationPlaying) return;
    _coinsAnimationPlaying = true;
    Invoke("ReenableCoinsAnimation", delay + kCoinAnimationTail);
}

void AnimationsManager::ResetCoinsGrabbed() {
    if (_coinsGrabbed > 0) {
        if (ScoreManager* score = ScoreManager::Instance.Get()) {
            const int coinValue = ScoreManager::ApplyMultipliers(GD::CoinScore, GD::BadgeType::CollectEnergy);
            const long long total = static_cast<long long>(coinValue) * _coinsGrabbed;
            const int points = total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : static_cast<int>(total));
            score->AddScore(points);
            score->ShowScore(points, _lastCoinPosition);
        }
    }
    _coinsGrabbed = 0;
}

void AnimationsManager::ReenableCoinsAnimation() { _coinsAnimationPlaying = false; }

// ---- Saver-ball claw -------------------------------------------------------------

void AnimationsManager::PlaySaverBallAnimation(float delay) { StartCoroutine(EnableSaverBallDelayed(delay)); }

engine::Routine AnimationsManager::EnableSaverBallDelayed(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    engine::Ref<engine::GameObject> root = PowerPanelController::SaverBallRoot;
    SetActiveIfPresent(root, false);
    PlaySaverBallAnimationInternal();
    SetActiveIfPresent(root, true);
}

void AnimationsManager::PlaySaverBallAnimationInternal() {
    IsWaitingForSaverBall = false;
    SetActiveIfPresent(SaverBallAnimation, true);
    PlayRobotEntranceAnimation(SaverBallAnimation.Get());
    StartCoroutine(RestoreTimeIn(1.0f, SaverBallAnimation));
}

engine::Routine AnimationsManager::RestoreTimeIn(float duration, engine::Ref<engine::GameObject> objectToDisable) {
    {
        FreezeHold hold;
        if (PowerUpUsageCallBack) {
            // Cleared before the call, so a callback that sets a new one keeps it.
            PowerUpCallback callback = std::move(PowerUpUsageCallBack);
            PowerUpUsageCallBack = nullptr;
            callback("");
        }
        co_await engine::WaitForSecondsRealtime(duration);
    }
    SetActiveIfPresent(objectToDisable, false);
}

const engine::MethodTable* AnimationsManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AnimationsManager>(
        {
            {"ResetCoinsGrabbed", &AnimationsManager::ResetCoinsGrabbed},
            {"ReenableCoinsAnimation", &AnimationsManager::ReenableCoinsAnimation},
            {"PlayRadarAnimation", &AnimationsManager::PlayRadarAnimation},
            {"PlayTimeAddedAnimation", &AnimationsManager::PlayTimeAddedAnimation},
            {"PlayRainbowAnimation", &AnimationsManager::PlayRainbowAnimation},
            {"StopRainbowAnimation", &AnimationsManager::StopRainbowAnimation},
            {"PlayBallEntrance", &AnimationsManager::PlayBallEntrance},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
