/*
 * Steers a table game from start to end: it counts the balls, picks the closing panel, plays the
 * two ending sequences and keeps the energy, the kill cam and the captured errors. Start sets the
 * ball count, GameStart takes one ball from it, and GameOver chooses between the win panel and the
 * game over panel. A won level runs through StartMissionCompleteProcess and a destroyed base
 * through InitDestructionProcess, whose flag then shuts GameOver out. Other managers are looked up
 * through their Instance when needed, and a step whose manager is absent is passed over.
 */
#include "game/table/GameLogic2d.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/AnimationsManager.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/CollateralDamageManager.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/CameraZoom.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseMenuEnabled.h"

#include "game/table/PowerPanelController.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// Adds in 64 bits and clamps, because overflow of a signed int is undefined: the largest int plus
// 1 stays the largest int.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Logged as Info, which HandleLog passes over, so a missing menu does not replace the last
// captured error. Callers test the result and carry on without it.
MenuLogic2d* Menus(const char* step) {
    MenuLogic2d* menus = MenuLogic2d::Instance.Get();
    if (!menus) engine::Log::Info(std::string("GameLogic2d: no MenuLogic2d for ") + step);
    return menus;
}

BallGenerator2d* Generator(const char* step) {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    if (!generator) engine::Log::Info(std::string("GameLogic2d: no BallGenerator2d for ") + step);
    return generator;
}

// 0 stands for no SceneLevelManager. Start compares the result with FirstShootingLevel, and
// VerifyTutorialsComplete compares it with 1.
int CurrentLevel() {
    SceneLevelManager* level = SceneLevelManager::Instance.Get();
    return level ? level->GetCurrentLevel() : 0;
}

}  // namespace

// These statics outlive any one controller, so their values carry over until ResetStatics or some
// assignment changes them.
engine::Ref<GameLogic2d> GameLogic2d::Instance;
bool GameLogic2d::InvincibilityActivated = false;
bool GameLogic2d::AreFlippersDisabled = false;
bool GameLogic2d::CanSleepThread = false;
bool GameLogic2d::IsShootingEnabled = false;

GameLogic2d::GameLogic2d() { callbackFlags_ = 0; }

// The log must never call into a controller that is gone, even one torn down
// without being disabled first.
GameLogic2d::~GameLogic2d() {
    // OnDisable sets the id to 0, so a listener it has already removed is not removed a second
    // time.
    if (_logListener != 0) engine::Log::RemoveListener(_logListener);
}

void GameLogic2d::ResetStatics() {
    Instance.Reset();
    InvincibilityActivated = false;
    AreFlippersDisabled = false;
    CanSleepThread = false;
    IsShootingEnabled = false;
}

const engine::MethodTable* GameLogic2d::Methods() const {
    // Ties names to methods for calls by string, such as the Invoke in ContinueWithExtraBalls.
    // When a method is renamed, its string here and the strings at the callers have to stay equal.
    // The base class's table is passed in as well.
    static const engine::MethodTable table = engine::MethodTable::Of<GameLogic2d>(
        {
            {"RestoreSoundsPostAd", &GameLogic2d::RestoreSoundsPostAd},
            {"GameRestart", &GameLogic2d::GameRestart},
            {"StartMissionCompleteProcess", &GameLogic2d::StartMissionCompleteProcess},
            {"InitDestructionProcess", &GameLogic2d::InitDestructionProcess},
            {"IncreaseKillCount", &GameLogic2d::IncreaseKillCount},
            {"RestoreCanSleepThread", &GameLogic2d::RestoreCanSleepThread},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Lifecycle ---------------------------------------------------------------

void GameLogic2d::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    GD::InitOffsetMatrix();
    // Game time stands still from here on; nothing in this class starts it again, so that is left
    // to other code.
    engine::Time::SetTimeScale(0.0f);
    CanSleepThread = true;
}

void GameLogic2d::OnEnable() {
    // The callback holds a bare this pointer, so it must not outlive the object. The id is kept
    // for OnDisable and the destructor to remove it.
    _logListener = engine::Log::AddListener(
        [this](const std::string& message, const std::string& stackText, engine::LogType type) {
            HandleLog(message, stackText, type);
        });
}

void GameLogic2d::OnDisable() {
    engine::Log::RemoveListener(_logListener);
    _logListener = 0;
}

void GameLogic2d::Start() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->SetPause(false);

    State = GD::STATE::Menu;
    _currentEnergy = 0;
    engine::Camera* camera = engine::Camera::main();
    // Looked up once and kept. Without a main camera or a CameraZoom on it, the kill cam methods
    // find nothing and skip their camera work.
    _cameraZoom = camera ? camera->GetComponent<CameraZoom>() : nullptr;

    // The fourth ball is the holy ball.
    _currentNumberOfBalls = SaturatingAdd(InitialNumberOfBalls, 1);
    InitialNumberOfBalls = _currentNumberOfBalls;

    if (AutoStart) {
        if (MenuLogic2d* menus = Menus("AutoStart")) menus->PressMenuButtonPlay();
    }

    LevelManager = SceneLevelManager::Instance;
    Ball2d::GlobalScoreMultiplier = 1;
    Ball2d::GlobalNumberOfEnemiesInChain = 0;
    VerifyTutorialsComplete(false);
    IsShootingEnabled = CurrentLevel() >= GD::FirstShootingLevel;
}

// ---- Game flow ---------------------------------------------------------------

void GameLogic2d::GameStart(bool showOpenScene) {
    if (MenuLogic2d* menus = Menus("GameStart")) menus->GameShow(showOpenScene);
    _currentNumberOfBalls = SaturatingAdd(_currentNumberOfBalls, -1);
    // A start with the opening scene has its own spawn delay. GameRestart passes true and so uses
    // that one too.
    if (BallGenerator2d* generator = Generator("GameStart"))
        generator->OnGameStart(showOpenScene ? GD::FirstBallSpawnDelay : GD::BallSpawnDelay);
    State = GD::STATE::Game;
}

void GameLogic2d::GameRestart() { GameStart(true); }

void GameLogic2d::GameOver(bool) {
    // A late ball loss must not open a second panel over the destruction ending.
    if (_destructionInitialized) return;

    // Runs for a win and a loss alike, before either panel opens.
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->DoScoreMaintenance();

    MenuLogic2d* menus = Menus("GameOver");
    if (MissionSystem::IsMissionAccomplished()) {
        if (menus) menus->WinShow();
        return;
    }
    // With InfiniteBalls the panel is told 1 each time, so a count that has run down to 0 or below
    // never reaches it.
    const int remaining = InfiniteBalls ? 1 : _currentNumberOfBalls;
    if (menus) menus->GameOverShow(remaining, GD::CameraBlinkDuration);
}

void GameLogic2d::ContinueWithExtraBalls(int extraBalls) {
    // Both counts rise together, so the ball number stays put: counts of 4 and 0 mean ball 4, and
    // one extra ball makes them 5 and 1, still ball 4. GameOver then runs again with the larger
    // count, and the sounds follow a second later.
    InitialNumberOfBalls = SaturatingAdd(InitialNumberOfBalls, extraBalls);
    _currentNumberOfBalls = SaturatingAdd(_currentNumberOfBalls, extraBalls);
    if (MenuLogic2d* menus = Menus("ContinueWithExtraBalls")) menus->CloseGameOverPanel();
    GameOver(false);
    Invoke("RestoreSoundsPostAd", 1.0f);
}

void GameLogic2d::RestoreSoundsPostAd() {
    if (MusicManager* music = MusicManager::Instance.Get()) {
        music->SetPause(false);
        music->PlayLevelMusic();
        music->RestoreLevelMusic();
    }
    // The continue has already served the next ball to the launcher, whose
    // entrance locked the flippers; the launch itself frees them. Only a ball
    // already in play gets its flippers back here.
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    if (generator && generator->GetNumActiveBalls() > 0) AreFlippersDisabled = false;
}

void GameLogic2d::StartMissionCompleteProcess() { StartCoroutine(StartEndGame()); }

// Plays the level-won ending. Each step looks its manager up anew, since it may have gone during
// the wait before. Counted from the end of the kill cam wait, the balls stand still from 0.25 s to
// 1.75 s, the flippers are locked until 1.75 s, and the win panel opens at 5.25 s.
engine::Routine GameLogic2d::StartEndGame() {
    // Let a running kill cam finish its zoom first.
    if (CameraZoom* zoom = _cameraZoom.Get(); zoom && zoom->enabled())
        co_await engine::WaitForSeconds(2.0f * GD::KillCameraDuration);

    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->BringFlippersDown();
    AreFlippersDisabled = true;
    PauseMenuEnabled::IsPauseMenuEnabled = false;
    const std::vector<engine::GameObject*> bombs = ExplodeAllBombs();
    if (CollateralDamageManager* damage = CollateralDamageManager::Instance.Get()) damage->ExplodeAllEnemies(bombs);
    co_await engine::WaitForSeconds(0.25f);

    if (BallGenerator2d* generator = Generator("the level-won sequence")) generator->PauseAllBalls();
    co_await engine::WaitForSeconds(0.5f);

    // Switched on while the balls are still paused, so it is in place a full second before they
    // move again.
    if (engine::GameObject* saver = PowerPanelController::SaverBallRoot.Get()) saver->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);

    if (BallGenerator2d* generator = Generator("the level-won sequence")) generator->ResumeAllBalls();
    AreFlippersDisabled = false;
    co_await engine::WaitForSeconds(0.5f);

    AnimationsManager::CameraShake(GD::UpShake);
    co_await engine::WaitForSeconds(3.0f);

    VerifyTutorialsComplete(true);
    if (MenuLogic2d* menus = Menus("the level-won sequence")) menus->WinShow();
}

void GameLogic2d::InitDestructionProcess() {
    if (_destructionInitialized) return;
    // Set before the enemies fall, so a second call returns above and the ending starts once.
    // Nothing in this class clears it, so GameOver stays blocked for the rest of this controller's
    // life.
    _destructionInitialized = true;
    for (engine::GameObject* target : engine::GameObject::FindGameObjectsWithTag(GD::Tags::Target)) {
        if (BaseEnemy* enemy = target->GetComponent<BaseEnemy>()) enemy->Fall();
    }
    StartCoroutine(EndByDestruction());
}

// Opens the panel itself, because GameOver returns at once when the destruction has begun. The
// panel gets 0 balls whatever the real count is.
engine::Routine GameLogic2d::EndByDestruction() {
    co_await engine::WaitForSeconds(2.0f);
    if (MenuLogic2d* menus = Menus("the base-destruction ending")) menus->GameOverShow(0, 0.0f);
    State = GD::STATE::GameOver;
}

bool GameLogic2d::DestructionStarted() const { return _destructionInitialized; }

engine::GameObject* GameLogic2d::GetMainBall() const {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator ? generator->GetMainBall() : nullptr;
}

void GameLogic2d::SetNumberOfBalls(int numberOfBalls) { _currentNumberOfBalls = numberOfBalls; }

int GameLogic2d::GetRemainingBalls() const { return _currentNumberOfBalls; }

int GameLogic2d::GetBallNumber() const {
    // Subtracted in 64 bits and clamped, since SetNumberOfBalls takes any int and the difference
    // of two ints can leave the int range.
    const long long number = static_cast<long long>(InitialNumberOfBalls) - _currentNumberOfBalls;
    if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

void GameLogic2d::SetMultiplier(int) {
    BallGenerator2d* generator = Generator("SetMultiplier");
    // The argument is ignored; the generator's multiplier is shown, or the global one if there is
    // no generator, so 3 gives "3X". The duration depends on the global multiplier alone and is 0
    // when that is 1 or less.
    const int multiplier = generator ? generator->GetCurrentMultiplier() : Ball2d::GlobalScoreMultiplier;
    const std::string text = HelperMethods::Format("{0}X", {std::to_string(multiplier)});
    const float duration = Ball2d::GlobalScoreMultiplier > 1 ? GD::ScoreMultiplierDuration : 0.0f;
    if (MenuLogic2d* menus = Menus("SetMultiplier")) menus->SetMultiplier(text, duration);
}

// ---- Kill cam ----------------------------------------------------------------

bool GameLogic2d::IsKillCamEnabled() const {
    // An enabled zoom is not enough, as SetPredictCollision can enable it before any kill cam has
    // played; IsActivated is asked instead.
    CameraZoom* zoom = _cameraZoom.Get();
    return zoom && zoom->IsActivated();
}

void GameLogic2d::ShowKillCam(engine::GameObject* target, CoreEnemy* FollowAfterImpact) {
    if (MissionSystem::KillCamShown) return;
    // Later calls return above for as long as this stays set. It is raised before the zoom is
    // looked up, so a call that finds no zoom uses up the turn as well.
    MissionSystem::KillCamShown = true;
    CameraZoom* zoom = _cameraZoom.Get();
    if (!zoom) {
        engine::Log::Info("GameLogic2d: no CameraZoom on the main camera for the kill cam");
        return;
    }
    zoom->SetEnabled(true);
    zoom->SetZooming(true, target, GD::KillCameraDuration + GD::KillCameraTimeScale, FollowAfterImpact);
}

void GameLogic2d::IncreaseKillCount() {
    MissionSystem::KillCount = SaturatingAdd(MissionSystem::KillCount, 1);
    // Worked out afresh after each counted kill, so the prediction can also go back to false when
    // new enemies raise the numbers.
    SetPredictCollision(ShouldPredictCollision());
}

bool GameLogic2d::ShouldPredictCollision() const {
    // True for the last enemy of the level total, or, once that total is used up, for the last
    // invader of the current group. With 2 left of the total the answer is false, whatever the
    // group holds.
    const int remaining = MissionSystem::RemaningEnemiesFromLevelTotal();
    if (remaining == 1) return true;
    if (remaining == 0) return MissionSystem::RemainingInvadersFromCurrentGroup() == 1;
    return false;
}

void GameLogic2d::SetPredictCollision(bool value) {
    // Only a true value touches the camera. False clears the flag but leaves the zoom enabled, and
    // StartEndGame looks at that enabled state.
    if (CameraZoom* zoom = _cameraZoom.Get(); zoom && value) zoom->SetEnabled(true);
    _predictCollision = value;
}

bool GameLogic2d::PredictCollision() const { return _predictCollision; }

// ---- Tutorials ---------------------------------------------------------------

void GameLogic2d::VerifyTutorialsComplete(bool isLevelFinished) {
    // Level 1 is marked only when finished, so the call from Start changes nothing there. On other
    // levels either call marks the second tutorial.
    if (CurrentLevel() == 1) {
        if (isLevelFinished) HelperMethods::SetInt(GD::Tutorial1_ControlsComplete, 1);
        return;
    }
    HelperMethods::SetInt(GD::Tutorial2_MissionSelectionComplete, 1);
}

// ---- Bombs, energy and special balls -----------------------------------------

std::vector<engine::GameObject*> GameLogic2d::ExplodeAllBombs() const {
    // Only gathers the bombs and sets nothing off itself; both callers hand the list to
    // CollateralDamageManager. Shots without an EnemyProjectile, or of another type, are left out.
    std::vector<engine::GameObject*> bombs;
    for (engine::GameObject* shot : engine::GameObject::FindGameObjectsWithTag(GD::Tags::EnemyProjectile)) {
        EnemyProjectile* projectile = shot->GetComponent<EnemyProjectile>();
        if (projectile && projectile->ProjectileType == GD::EnemyProjectileType::Bomb) bombs.push_back(shot);
    }
    return bombs;
}

void GameLogic2d::GrantEnergy(int ammount) {
    // Capped at the maximum: with MaxEnergy 100, 90 plus 20 is stored as 100 and shown as 1. A
    // MaxEnergy of 0 is shown as 0 instead of being divided by.
    _currentEnergy = std::min(MaxEnergy, SaturatingAdd(_currentEnergy, ammount));
    const float fraction = MaxEnergy != 0 ? static_cast<float>(_currentEnergy) / static_cast<float>(MaxEnergy) : 0.0f;
    if (MenuLogic2d* menus = Menus("GrantEnergy")) menus->SetEnergy(fraction);
}

// Integer division makes this a test for a full store: 99 / 100 is 0 and 100 / 100 is 1.
// GrantEnergy's cap keeps the energy from passing the maximum.
bool GameLogic2d::CanGrabMissile() const { return MaxEnergy != 0 && _currentEnergy / MaxEnergy == 1; }

void GameLogic2d::GrabMissile(int quantity, bool, engine::Vector3 explosionPosition) {
    const std::vector<engine::GameObject*> bombs = ExplodeAllBombs();
    CollateralDamageManager* damage = CollateralDamageManager::Instance.Get();
    if (!damage) {
        engine::Log::Info("GameLogic2d: no CollateralDamageManager for the missile volley");
        return;
    }
    // Each bomb takes one place in the volley: a quantity of 5 with 2 bombs on the table asks for
    // 3 random enemies.
    damage->ExplodeRandomEnemies(SaturatingAdd(quantity, -static_cast<int>(bombs.size())),
                                 GD::DeathType::StarParticle, explosionPosition, bombs);
}

void GameLogic2d::ConvertToSpecialBall(GD::PowerUps ballType, bool InfiniteTime) {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(GD::Tags::Ball)) {
        engine::Rigidbody2D* body = object->GetComponent<engine::Rigidbody2D>();
        Ball2d* ball = object->GetComponent<Ball2d>();
        // Balls with a kinematic body, which forces do not move, keep their type, as do tagged
        // objects without a body or a Ball2d.
        if (!body || body->isKinematic() || !ball) continue;
        ball->SetBallType(ballType, 0.0f, InfiniteTime);
    }
}

engine::Routine GameLogic2d::DecrementMultiplierIn(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Read after the wait, so a change during the delay counts. From 3 it drops to 2 with the
    // enemy count for 2; from 2 it drops to 1 with an enemy count of 0.
    const int multiplier = SaturatingAdd(Ball2d::GlobalScoreMultiplier, -1);
    const int enemies = multiplier >= 2 ? HelperMethods::GetEnemiesForMultiplier(multiplier) : 0;
    Ball2d::ForceScoreMultiplier(multiplier, enemies, GD::VECTOR_ZERO);
}

void GameLogic2d::SleepThread(int) {}

void GameLogic2d::RestoreCanSleepThread() { CanSleepThread = true; }

// ---- Log capture -------------------------------------------------------------

void GameLogic2d::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    // Only errors and exceptions are kept, and each one overwrites the last in output and stack.
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    output = logString;
    stack = stackTrace;
    // An ordinary line, so it is not captured again.
    engine::Log::Info(output + " " + stack);
}

}  // namespace orvane
