#include "game/board/RampStarManager.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MusicManager.h"

namespace orvane {

namespace {
constexpr float kFlightTime = 1.0f;
constexpr float kSpinTime = 2.0f;
constexpr float kStartScale = 5.0f;
constexpr float kStartTurn = -270.0f;
}  // namespace

RampStarManager::RampStarManager() { callbackFlags_ = 0; }

void RampStarManager::Awake() {
    VantorBehaviour2D::Awake();
    if (engine::GameObject* star = RampStar.Get()) {
        _originalPosition = star->transform()->position();
        _originalScale = star->transform()->localScale();
        _originalAngles = star->transform()->localEulerAngles();
        star->SetActive(false);
        star->transform()->SetPosition(transform()->position());
    }
    // Waits to be switched on.
    gameObject()->SetActive(false);
}

void RampStarManager::OnEnable() {
    engine::GameObject* star = RampStar.Get();
    if (!star) return;
    engine::Transform* flying = star->transform();
    // A star called in again while still flying starts afresh: its resting
    // size and turn are the ones it had when the board was built, not the
    // half-way values of the last flight.
    engine::Tweens::KillTarget(flying);
    flying->SetPosition(transform()->position());
    star->SetActive(true);
    engine::Tweens::Move(flying, _originalPosition, kFlightTime);

    flying->SetLocalScale(_originalScale * kStartScale);
    engine::Tweens::Scale(flying, _originalScale, kSpinTime);

    flying->SetLocalEulerAngles({0.0f, 0.0f, kStartTurn});
    engine::Tweens::LocalRotate(flying, _originalAngles, kSpinTime, engine::RotateMode::FastBeyond360);

    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayStarRamp();
}

}  // namespace orvane
