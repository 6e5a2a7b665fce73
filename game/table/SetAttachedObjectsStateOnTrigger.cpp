#include "game/table/SetAttachedObjectsStateOnTrigger.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr float kBallScaleDuration = 0.3f;

// Under the ball's own scale id, so a ramp exit crossed after this zone
// (or this zone after a ramp) leaves the ball at the size the last one set.
void TweenBallScale(engine::Collider2D& other, float factor) {
    engine::Transform* target = other.gameObject()->transform();
    const Ball2d* ball = other.gameObject()->GetComponent<Ball2d>();
    if (!ball) {
        engine::Tweens::Scale(target, GD::BallScale * factor, kBallScaleDuration);
        return;
    }
    const std::string id = ball->ScaleTweenId();
    engine::Tweens::KillId(id);
    engine::Tweens::Scale(target, GD::BallScale * factor, kBallScaleDuration).SetId(id);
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
