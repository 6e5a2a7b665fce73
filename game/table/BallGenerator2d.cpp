/*
 * Creates the balls, puts them into play, takes them back when they are lost and switches them all
 * between normal, rainbow and paused. SpawnBall moves a ball from the free list to the in-game
 * list and raises the active count; OnBallLost reverses the count and destroys the ball. When the
 * count reaches zero, FinishLastBallLost advances the ball numbers and hands over to the game
 * logic, at once or, during a pause, from ResumeAllBalls. The rainbow mode is a coroutine that
 * pauses the balls, resumes them and schedules its own end by method name. The pause flag is
 * shared by spawning, losing and resuming, so it has to stay in step with the state of the balls.
 */
#include "game/table/BallGenerator2d.h"

#include <algorithm>
#include <limits>

#include "engine/motion/CameraController2D.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/AnimationsManager.h"
#include "game/core/MusicManager.h"
#include "game/missions/LevelController.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BaseAreaEffector.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/CameraSmoothness.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"

#include "game/table/PowerPanelController.h"
#include "game/table/SaverBall.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// The sum is formed in 64 bits and then clamped, so a count at the int maximum plus 1 stays at the
// maximum instead of overflowing.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Where pooled balls wait: far off the board.
const engine::Vector3 kPoolPosition{-2000.0f, -2000.0f, 0.0f};

void SetLevelMusicVolume(float volume) {
    if (MusicManager* music = MusicManager::Instance.Get()) music->SetLevelMusicVolume(volume);
}

void RefreshHudMultiplier() {
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) logic->SetMultiplier(0);
}

}  // namespace

engine::Ref<BallGenerator2d> BallGenerator2d::Instance;
int BallGenerator2d::_ballNumber = 1;

BallGenerator2d::BallGenerator2d() { callbackFlags_ = 0; }

void BallGenerator2d::ResetStatics() {
    Instance.Reset();
    _ballNumber = 1;
}

const engine::MethodTable* BallGenerator2d::Methods() const {
    // Built once, on the first call, and chained to the base class table. RestoreNormalBalls is
    // also scheduled and cancelled by this string further down, so a renamed entry needs the same
    // change there.
    static const engine::MethodTable table = engine::MethodTable::Of<BallGenerator2d>(
        {
            {"RestoreNormalBalls", &BallGenerator2d::RestoreNormalBalls},
            {"TransformRainbowBalls", &BallGenerator2d::TransformRainbowBalls},
            {"PauseAllBalls", &BallGenerator2d::PauseAllBalls},
            {"ResumeAllBalls", &BallGenerator2d::ResumeAllBalls},
            {"ActivateIntroUI", &BallGenerator2d::ActivateIntroUI},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Lifecycle ---------------------------------------------------------------

void BallGenerator2d::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // The lambda looks up Instance on every call instead of capturing this object, so it answers
    // false once the generator is gone.
    MusicManager::RainbowBallsSource = [] {
        BallGenerator2d* generator = Instance.Get();
        return generator && generator->IsRainbowBalls();
    };
    _activeBalls = 0;
    _ballNumber = 1;
    _isFirstBall = true;
    // One more than the configured number, and FinishLastBallLost takes one off for each last
    // ball. With 3 configured, the count starts at 4 and is 3 after the first ball has been played
    // out.
    _currentNumberOfBalls = SaturatingAdd(GD::InitialNumberOfBalls, 1);
    _initialNumberOfBalls = _currentNumberOfBalls;
    ballFreeList.clear();
    ballInGameList.clear();
    for (int i = 0; i < BallPoolSize; ++i) InstantiateBall();
    _mainCamera = engine::CameraController2D::OfMainCamera();
    IsMultiBall = false;
}

// ---- Pool --------------------------------------------------------------------

engine::GameObject* BallGenerator2d::InstantiateBall() {
    // The result is reported through ballFreeList as well as the return value: on failure nothing
    // is added, which is what SpawnBall checks after calling this.
    if (!ballPrefab) {
        engine::Log::Info("BallGenerator2d: no ballPrefab to create a ball from");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*ballPrefab, kPoolPosition, engine::QuaternionIdentity(), transform());
    if (!object) return nullptr;
    Ball2d* ball = object->GetComponent<Ball2d>();
    if (!ball) {
        engine::Log::Info("BallGenerator2d: the ball template " + ballPrefab->name + " carries no Ball2d");
        engine::Destroy(object);
        return nullptr;
    }
    ballFreeList.emplace_back(ball);
    object->SetActive(false);
    return object;
}

// The ball does not return to ballFreeList. Once the balls made in Awake are used up, SpawnBall
// has to create each further one on demand.
void BallGenerator2d::RecycleBall(Ball2d* ball) {
    if (!ball) return;
    auto found = std::find(ballInGameList.begin(), ballInGameList.end(), ball);
    if (found != ballInGameList.end()) {
        ballInGameList.erase(found);
        ball->gameObject()->SetActive(false);
    }
    engine::Destroy(ball->gameObject());
}

// ---- Serving -----------------------------------------------------------------

void BallGenerator2d::OnGameStart(float delay) {
    // The entrance is only scheduled here; the ball itself enters play later, through
    // SpawnBallAtPosition or SpawnBall.
    PauseMenuEnabled::IsPauseMenuEnabled = true;
    StartCoroutine(BallEntrance(delay));
}

engine::Routine BallGenerator2d::BallEntrance(float delay) {
    co_await engine::WaitForSeconds(delay);
    Ball2d::RollingSurfacesCount = 0;
    if (_isFirstBall) {
        // The intro panel, or the tutorial it leads to, plays the first entrance.
        ActivateIntroUI();
        // Cleared on this path and also in SpawnBallAtPosition, so a direct launch counts as the
        // first ball too and the intro is not shown after it.
        _isFirstBall = false;
        co_return;
    }
    if (AnimationsManager* animations = AnimationsManager::Instance.Get()) {
        animations->PlayBallEntrance();
    } else {
        engine::Log::Info("BallGenerator2d: no AnimationsManager to play the ball entrance");
    }
}

void BallGenerator2d::ActivateIntroUI() {
    if (LevelController* level = LevelController::Instance.Get()) {
        level->ActivateIntroUI();
    } else {
        engine::Log::Info("BallGenerator2d: no LevelController to show the intro panel");
    }
}

// ---- Launching ---------------------------------------------------------------

void BallGenerator2d::SpawnBallAtPosition(engine::Vector3 position, engine::Vector3 force, bool activateSaverBall) {
    GameLogic2d::AreFlippersDisabled = false;
    PauseMenuEnabled::IsPauseMenuEnabled = true;
    CameraSmoothness::FreezeCameraMovement = false;
    _isFirstBall = false;

    // The depth is flattened to 0. A position equal to VECTOR_ZERO is taken by SpawnBall as a
    // request for one of the spawn points.
    Ball2d* ball = SpawnBall({position.x, position.y, 0.0f}, GD::PowerUps::NormalBall);
    if (!ball) return;

    // The impulse has to follow SpawnBall, which sets the velocity of a ball placed at an explicit
    // position to zero and would wipe out an earlier push.
    if (engine::Rigidbody2D* body = ball->rigidbody2D())
        body->AddForce({force.x, force.y}, engine::ForceMode2D::Impulse);
    ball->FastDisableCollider();

    engine::Transform* ballTransform = ball->transform();
    const engine::Vector3 scale = ballTransform->lossyScale();
    // The punch is proportional to the ball's current world scale: at 0.5 it is 0.6 across and 0.8
    // up.
    engine::Tweens::PunchScale(ballTransform, {scale.x * 1.2f, scale.y * 1.6f, 0.0f}, 0.3f, 0, 1.0f);
    engine::Tweens::ShakePosition(ballTransform, 0.1f, engine::Vector3(1.0f, 1.0f, 1.0f), 50, 0.0f, false, true);

    if (SpawnBallType != GD::PowerUps::NormalBall) StartCoroutine(ConvertLaunchedBall());

    if (activateSaverBall) {
        // The duration is written before the object is switched on, so whatever runs on activation
        // already finds the new value.
        SaverBall::Duration = GD::BaseSaverBallDuration;
        if (engine::GameObject* saver = PowerPanelController::SaverBallRoot.Get()) saver->SetActive(true);
    }
}

engine::Routine BallGenerator2d::ConvertLaunchedBall() {
    // Real time is used, so the short wait passes even when game time is slowed or stopped.
    // SpawnBallType is read after the wait, not when the launch began.
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (PowerPanelController* panel = PowerPanelController::Instance.Get())
        panel->ConvertToSpecialBall(SpawnBallType, true);
}

Ball2d* BallGenerator2d::SpawnBall(engine::Vector3 spawnPosition, GD::PowerUps ballType) {
    // Destroyed pool entries are dropped on the way.
    while (!ballFreeList.empty() && !ballFreeList.front()) ballFreeList.erase(ballFreeList.begin());
    // The pool is refilled only when it is empty; if that fails too, the caller gets null and no
    // counter has changed.
    if (ballFreeList.empty()) InstantiateBall();
    if (ballFreeList.empty()) return nullptr;

    Ball2d* ball = ballFreeList.front().Get();
    ballFreeList.erase(ballFreeList.begin());
    ball->gameObject()->SetActive(true);
    ballInGameList.emplace_back(ball);
    // A new ball in play: a loss remembered during a pause was not the last.
    _pendingLastBallLost = false;

    // VECTOR_ZERO serves as a marker here, not as a place on the board.
    const bool atSpawnPoint = spawnPosition == GD::VECTOR_ZERO;
    if (atSpawnPoint) {
        if (!spawnPoints.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
            if (engine::Transform* point = spawnPoints[static_cast<std::size_t>(index)].Get())
                ball->transform()->SetPosition(point->position());
        }
    } else {
        ball->transform()->SetPosition(spawnPosition);
    }

    ball->SetBallType(ballType, 0.0f, false);

    if (engine::Rigidbody2D* body = ball->rigidbody2D()) {
        // A ball that appears during a pause starts frozen like the others.
        body->SetIsKinematic(_paused);
        if (!atSpawnPoint) {
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
    }

    // Counted for every spawn, whichever path asked for it, and lowered again only in OnBallLost.
    _activeBalls = SaturatingAdd(_activeBalls, 1);
    GameLogic2d* logic = GameLogic2d::Instance.Get();
    ball->IsHolyBall = logic && logic->GetBallNumber() == 4;
    // _ballNumber advances only when the last ball is lost, so extra balls of a multiball are
    // shown under the same number.
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->SetBallNumber(_ballNumber);
    return ball;
}

// ---- Losing ------------------------------------------------------------------

int BallGenerator2d::OnBallLost(Ball2d* ball) {
    // Returns the number of balls still in play. A refused ball leaves the count, the lists and
    // the effects untouched, so the same ball can be offered again later.
    if (!ball) return _activeBalls;
    // A ball held by an exit hole or frozen by a pause cannot end the game.
    if (engine::Rigidbody2D* body = ball->rigidbody2D(); body && body->isKinematic()) return _activeBalls;

    const int previous = _activeBalls;
    _activeBalls = std::max(0, previous - 1);
    // The lost ball must leave the in-game list before GetMainBall is asked below, or the camera
    // could be set to follow it.
    RecycleBall(ball);

    AnimationsManager::CameraShake(GD::UpShake);
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();

    IsMultiBall = _activeBalls > 1;
    // Only the step from two balls to one ends a multiball. Going from three to two keeps it
    // running and leaves the camera alone.
    if (_activeBalls == 1 && previous == 2) {
        if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->ResetMultiBall();
        RefreshHudMultiplier();
        if (engine::GameObject* main = GetMainBall()) FollowWithCamera(main->transform());
    }

    if (_activeBalls != 0) return _activeBalls;
    if (_paused) {
        // Finished by ResumeAllBalls, so the game cannot stall with no ball.
        _pendingLastBallLost = true;
        return _activeBalls;
    }
    FinishLastBallLost();
    return 0;
}

void BallGenerator2d::FinishLastBallLost() {
    // Cleared first, so a second resume cannot finish the same loss again.
    _pendingLastBallLost = false;
    _currentNumberOfBalls = SaturatingAdd(_currentNumberOfBalls, -1);
    CameraZoom* zoom = CameraZoom::Instance.Get();
    // Without a camera centre the target is null, which leaves the camera with no target at all.
    FollowWithCamera(zoom && zoom->CameraCenter ? zoom->CameraCenter->transform() : nullptr);
    _ballNumber = SaturatingAdd(_ballNumber, 1);
    if (engine::GameObject* saver = PowerPanelController::SaverBallRoot.Get()) saver->SetActive(false);
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->DoBallLost();
    // A rainbow end that is still scheduled is dropped because the same work is done right here;
    // otherwise it would run a second time during the next ball.
    CancelInvoke("RestoreNormalBalls");
    RestoreNormalBalls();
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) {
        // Comes last, so the ball counts are already updated and the rainbow mode has ended when
        // the game logic decides what follows.
        logic->GameOver(false);
    } else {
        engine::Log::Info("BallGenerator2d: no GameLogic2d to decide what follows the last ball");
    }
}

void BallGenerator2d::FollowWithCamera(engine::Transform* target) {
    engine::CameraController2D* camera = _mainCamera.Get();
    if (!camera) return;
    // Targets are replaced, not added to, so the camera follows at most the one given here.
    camera->RemoveAllCameraTargets();
    if (target) camera->AddCameraTarget(target, 1.0f, 1.0f, 0.0f, engine::Vector2(0.0f));
}

// ---- Queries -----------------------------------------------------------------

engine::GameObject* BallGenerator2d::GetMainBall() const {
    // Entries are in spawning order, so this is the oldest ball in play that has a body. Unlike
    // GetAllActiveBalls, it accepts a frozen one.
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        Ball2d* ball = entry.Get();
        if (ball && ball->rigidbody2D()) return ball->gameObject();
    }
    return nullptr;
}

std::vector<engine::GameObject*> BallGenerator2d::GetAllActiveBalls() const {
    std::vector<engine::GameObject*> balls;
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        Ball2d* ball = entry.Get();
        if (!ball) continue;
        engine::Rigidbody2D* body = ball->rigidbody2D();
        // Kinematic balls are left out, so during a pause this list can be shorter than the count
        // from GetNumActiveBalls.
        if (body && !body->isKinematic()) balls.push_back(ball->gameObject());
    }
    return balls;
}

int BallGenerator2d::GetNumActiveBalls() const { return _activeBalls; }

int BallGenerator2d::GetRemainingBalls() const { return _currentNumberOfBalls; }

void BallGenerator2d::AddExtraBalls(int extraBallQty) {
    // Both totals rise together, so the difference between them, the balls already used, stays the
    // same.
    _initialNumberOfBalls = SaturatingAdd(_initialNumberOfBalls, extraBallQty);
    _currentNumberOfBalls = SaturatingAdd(_currentNumberOfBalls, extraBallQty);
}

int BallGenerator2d::GetCurrentMultiplier() const {
    // The two doublings stack: a ball multiplier of 3 becomes 12 in a rainbow multiball. The
    // product is kept in 64 bits until the clamp so that it cannot overflow.
    long long multiplier = Ball2d::GlobalScoreMultiplier;
    if (_isRainbow) multiplier *= 2;
    if (IsMultiBall) multiplier *= 2;
    return static_cast<int>(std::clamp<long long>(multiplier, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

bool BallGenerator2d::IsRainbowBalls() const { return _isRainbow; }

// ---- Rainbow mode --------------------------------------------------------------

void BallGenerator2d::TransformRainbowBalls() { _rainbowRoutine = StartHandledCoroutine(RainbowTransformation()); }

engine::Routine BallGenerator2d::RainbowTransformation() {
    _isRainbow = true;
    GameLogic2d::AreFlippersDisabled = true;
    // The balls stay frozen while the animation plays. A ball spawned in that time also starts
    // kinematic, because the pause flag is set.
    PauseAllBalls();
    SetLevelMusicVolume(GD::MainMusicBaseVolume * 0.5f);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayBallPowerUp();
    if (AnimationsManager* animations = AnimationsManager::Instance.Get()) animations->PlayRainbowAnimation();
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        if (Ball2d* ball = entry.Get()) ball->TransformToRainbow();
    }
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->SetNeonPath(-1);
    co_await engine::WaitForSeconds(1.5f);

    RefreshHudMultiplier();
    ResumeAllBalls();
    GameLogic2d::AreFlippersDisabled = false;
    // A rainbow taken again restarts the countdown instead of adding a second end.
    CancelInvoke("RestoreNormalBalls");
    // The countdown starts after the animation, so the 1.5 seconds of the transformation are not
    // taken from the rainbow's duration.
    Invoke("RestoreNormalBalls", static_cast<float>(GD::RainbowBallDuration));
    SetLevelMusicVolume(GD::MainMusicBaseVolume * 1.5f);
    if (MusicManager* music = MusicManager::Instance.Get()) music->AddToLevelMusicPitch(GD::RainbowBallPitchIncrease);
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->SetRainbowBallTimer();
}

void BallGenerator2d::RestoreNormalBalls() {
    // Also called after every last ball, whether or not a rainbow was running, so each step here
    // must work without one. The flag is cleared first, so GetCurrentMultiplier no longer doubles
    // when the display is refreshed.
    _isRainbow = false;
    RefreshHudMultiplier();
    if (MusicManager* music = MusicManager::Instance.Get()) music->RestoreLevelMusicPitch();
    SetLevelMusicVolume(GD::MainMusicBaseVolume);
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->SetNeonPath(-1);
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        if (Ball2d* ball = entry.Get()) ball->SetBallType(GD::PowerUps::NormalBall, 0.0f, false);
    }
    if (AnimationsManager* animations = AnimationsManager::Instance.Get()) animations->StopRainbowAnimation();
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->DoRainbowTimeOut();
}

// ---- Pause and looks -----------------------------------------------------------

void BallGenerator2d::PauseAllBalls() {
    // The loop walks the live list, so nothing called from PauseBall may add or remove balls. The
    // same holds for the other loops over ballInGameList.
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        if (Ball2d* ball = entry.Get()) ball->PauseBall();
    }
    if (BaseAreaEffector* effector = BaseAreaEffector::Instance.Get()) effector->PauseAreaEffector();
    _paused = true;
}

void BallGenerator2d::ResumeAllBalls() {
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        if (Ball2d* ball = entry.Get()) ball->ResumeBall();
    }
    if (BaseAreaEffector* effector = BaseAreaEffector::Instance.Get()) effector->ResumeAreaEffector();
    _paused = false;
    // Runs after the pause flag is cleared, so a ball spawned as a result starts moving. The count
    // is checked again because only a board with no balls left may end the turn.
    if (_pendingLastBallLost && _activeBalls == 0) FinishLastBallLost();
}

void BallGenerator2d::SetBallsNormalTexture() {
    for (const engine::Ref<Ball2d>& entry : ballInGameList) {
        if (Ball2d* ball = entry.Get()) ball->SetNormalTexture();
    }
}

void BallGenerator2d::SetSlowMotionBalls(bool enabled) {
    // Trails go off when slow motion comes on and return when it ends. Frozen or held balls are
    // not in this list, so their trails keep their state.
    for (engine::GameObject* object : GetAllActiveBalls()) {
        if (Ball2d* ball = object->GetComponent<Ball2d>()) ball->SetTrailRenderersEnabled(!enabled);
    }
}

}  // namespace orvane
