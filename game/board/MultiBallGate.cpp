#include "game/board/MultiBallGate.h"

#include "engine/motion/Animator.h"
#include "engine/motion/CameraController2D.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Ramp.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/EnableForMultiball.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/table/PowerPanelController.h"
#include "game/table/SaverBall.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr std::size_t kCloseClip = 0;
constexpr std::size_t kOpenClip = 3;

void StopBall(engine::GameObject* ball) {
    if (!ball) return;
    if (engine::Rigidbody2D* body = ball->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
}

void SpawnFromGate(const engine::Ref<engine::GameObject>& gateCenter, engine::Vector3 fallback,
                   engine::Vector3 impulse) {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    if (!generator) return;
    const engine::GameObject* centre = gateCenter.Get();
    generator->SpawnBallAtPosition(centre ? centre->transform()->position() : fallback, impulse, false);
}

// The main ball's scale goes through the floors' own scale tween, so a floor
// trigger's tween still running on it cannot fight the gate's.
void ScaleMainBall(engine::GameObject& ball, float factor, float duration) {
    if (Ball2d* looks = ball.GetComponent<Ball2d>())
        Ramp::ScaleBall(*looks, factor, duration).SetEase(engine::Ease::Linear);
    else
        engine::Tweens::Scale(ball.transform(), GD::BallScale * factor, duration).SetEase(engine::Ease::Linear);
}

}  // namespace

MultiBallGate::MultiBallGate() {
    // Driven by its trigger and its routine; no frame callbacks.
    callbackFlags_ = 0;
}

void MultiBallGate::Awake() {
    VantorBehaviour2D::Awake();
    _openAnimationClipName.clear();
    _closeAnimationClipName.clear();
    if (const engine::Animator* clips = animator()) {
        const auto& list = clips->animationClips();
        if (list.size() > kCloseClip) _closeAnimationClipName = list[kCloseClip].name;
        if (list.size() > kOpenClip) _openAnimationClipName = list[kOpenClip].name;
    }
    _isOpen = false;
    if (engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(false);
}

void MultiBallGate::Start() {
    OrvaneMissionManager::MultiBallGate = this;
    _mainCamera = engine::CameraController2D::OfMainCamera();
}

void MultiBallGate::OpenGate() {
    _isOpen = true;
    PlayClip(_openAnimationClipName);
    if (engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(true);
}

void MultiBallGate::CloseGate() {
    _isOpen = false;
    PlayClip(_closeAnimationClipName);
    if (engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(false);
}

void MultiBallGate::PlayClip(const std::string& clipName) {
    engine::Animator* clips = animator();
    if (!clips || clipName.empty()) return;
    clips->Play(clipName, 0, 0.0f);
}

void MultiBallGate::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_isOpen) return;
    // Only a ball opens multiball: anything else crossing the gate leaves it open.
    const engine::GameObject* entering = other.gameObject();
    if (!entering || !entering->CompareTag(GD::Tags::Ball)) return;
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    engine::GameObject* mainBall = generator ? generator->GetMainBall() : nullptr;
    // Without a main ball there is nothing to swallow; the gate waits for the next ball.
    if (!mainBall) return;

    _isOpen = false;
    generator->PauseAllBalls();
    StopBall(mainBall);
    engine::Transform* ball = mainBall->transform();
    const engine::GameObject* centre = GateCenter.Get();
    const engine::Vector3 target = centre ? centre->transform()->position() : transform()->position();
    engine::Tweens::Move(ball, target, 0.3f).SetEase(engine::Ease::Linear);
    ScaleMainBall(*mainBall, 0.0f, 0.5f);
    StartHandledCoroutine(_ActivateMultiball(mainBall));
}

engine::Routine MultiBallGate::_ActivateMultiball(engine::Ref<engine::GameObject> mainBall) {
    // The saver guards the drain while the new balls find their way.
    SaverBall::Duration = GD::BaseSaverBallDuration;
    if (engine::GameObject* saver = PowerPanelController::SaverBallRoot.Get()) saver->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);

    // The gate shuts over the swallowed ball and the camera pulls back to show the whole board.
    PlayClip(_closeAnimationClipName);
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->IsMultiBall = true;
    // The board's multiball devices wake: flippers that otherwise move only
    // with a ball near them work for every ball until multiball is over.
    if (EnableForMultiball* devices = EnableForMultiball::Instance.Get()) devices->EnableObjects();
    if (GameLogic2d* logic = GameLogic2d::Instance.Get()) logic->SetMultiplier(0);
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tweens::OrthoSize(camera, GD::MultiBallOrthoSize, 1.5f).SetEase(engine::Ease::Linear);
    if (engine::CameraController2D* follow = _mainCamera.Get()) {
        follow->RemoveAllCameraTargets(0.0f);
        if (engine::GameObject* centre = MultiBallCameraCenter.Get())
            follow->AddCameraTarget(centre->transform(), 1.0f, 1.0f, 0.0f, engine::Vector2(0.0f));
    }
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();
    co_await engine::WaitForSeconds(1.0f);

    // The main ball comes back out.
    PlayClip(_openAnimationClipName);
    if (engine::GameObject* ball = mainBall.Get()) {
        ScaleMainBall(*ball, 1.0f, 0.2f);
        StopBall(ball);
    }
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->ResumeAllBalls();
    co_await engine::WaitForSeconds(0.4f);

    SpawnFromGate(GateCenter, transform()->position(), GD::VECTOR_RIGHT);
    co_await engine::WaitForSeconds(0.6f);

    SpawnFromGate(GateCenter, transform()->position(), GD::VECTOR_LEFT);
    co_await engine::WaitForSeconds(0.8f);

    if (MusicManager* music = MusicManager::Instance.Get()) music->AddToLevelMusicPitch(GD::RainbowBallPitchIncrease);
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->CompleteMultiBall();
    CloseGate();
}

}  // namespace orvane
