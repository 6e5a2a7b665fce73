#include "game/table/SetAttachedObjectsStateOnTrigger.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr float kBallScaleDuration = 0.3f;

void TweenBallScale(engine::Collider2D& ball, float factor) {
    engine::Tweens::Scale(ball.gameObject()->transform(), GD::BallScale * factor, kBallScaleDuration);
}

}  // namespace

void SetAttachedObjectsStateOnTrigger::SetAttachedObjectsState(bool state) {
    for (const engine::Ref<engine::GameObject>& entry : AttachedObjects)
        if (engine::GameObject* object = entry.Get()) object->SetActive(state);
}

void SetAttachedObjectsStateOnTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!OnEnter || !other.gameObject()->CompareTag(GD::Tags::Ball)) return;
    SetAttachedObjectsState(StateOnEnter);
    TweenBallScale(other, BallScaleOnEnter);
}

void SetAttachedObjectsStateOnTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!OnExit || !other.gameObject()->CompareTag(GD::Tags::Ball)) return;
    SetAttachedObjectsState(StateOnExit);
    TweenBallScale(other, BallScaleOnExit);
}

}  // namespace orvane
