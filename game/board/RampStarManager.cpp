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
    flying->SetPosition(transform()->position());
    star->SetActive(true);
    engine::Tweens::Move(flying, _originalPosition, kFlightTime);

    const engine::Vector3 scale = flying->localScale();
    flying->SetLocalScale(scale * kStartScale);
    engine::Tweens::Scale(flying, scale, kSpinTime);

    const engine::Vector3 angles = flying->localEulerAngles();
    flying->SetLocalEulerAngles({0.0f, 0.0f, kStartTurn});
    engine::Tweens::LocalRotate(flying, angles, kSpinTime, engine::RotateMode::FastBeyond360);

    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayStarRamp();
}

}  // namespace orvane
