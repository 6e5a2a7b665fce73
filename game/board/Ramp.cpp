/*
 * Lifts a ball onto the upper floor and supplies the static steps that other floor triggers use to
 * make or undo the same changes. An object from the trigger goes through BallOf first, then its
 * ball through the layer, trail, sort order and scale steps. What has to be remembered sits on the
 * ball: its accumulated sort shift, and one tween id shared by its scale animations.
 */
#include "game/board/Ramp.h"

#include <limits>
#include <string>

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr int kMinSortOrder = 150;

// Adds in 64 bits and clamps to the int range, as signed overflow is undefined: 2147483600 + 200
// gives 2147483647.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

Ramp::Ramp() { callbackFlags_ = 0; }

void Ramp::OnTriggerEnter2D(engine::Collider2D& other) { MoveBallToHigherFloor(other.gameObject()); }

void Ramp::MoveBallToHigherFloor(engine::GameObject* other) {
    try {
        Ball2d* ball = BallOf(other);
        if (!ball) return;
        if (ChangeLayer) PutOnLayer(*ball, GD::Layers::HigherFloor);
        ball->SetTrailRenderersEnabled(false);
        ShiftSortOrder(*ball, SortOrderVariation, SortingLayerOnRamp);
        ScaleBall(*ball, BallScaleOnRamp, 0.2f);
    } catch (...) {
        // A failing step leaves the steps before it done; nothing to report.
    }
}

// ---- Floor moves ------------------------------------------------------------------

Ball2d* Ramp::BallOf(engine::GameObject* other) {
    if (!other || !other->CompareTag(GD::Tags::Ball)) return nullptr;
    return other->GetComponent<Ball2d>();
}

void Ramp::PutOnLayer(Ball2d& ball, int layer) {
    ball.CancelInvoke("RestoreLayer");
    ball.gameObject()->SetLayer(layer);
}

void Ramp::ShiftSortOrder(Ball2d& ball, int shift, std::string_view sortingLayer) {
    ball.AccumulatedSortOrder = SaturatingAdd(ball.AccumulatedSortOrder, shift);
    ball.AdjustSpriteRenderersSortOrder(shift, sortingLayer, kMinSortOrder);
}

// The undo is the negated running total, so two shifts of 200 are taken back by one of -400.
// Clearing the total makes a repeated undo shift by 0.
void Ramp::UndoSortOrder(Ball2d& ball, std::string_view sortingLayer) {
    const int total = ball.AccumulatedSortOrder;
    // The smallest int has no opposite; its undo stops one short of it.
    const int undo = total == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -total;
    ball.AdjustSpriteRenderersSortOrder(undo, sortingLayer, kMinSortOrder);
    ball.AccumulatedSortOrder = 0;
}

// The factor applies to GD::BallScale, not to the ball's present size, so factors do not build up:
// 1.3 after 1.15 ends at 1.3, not at 1.495.
engine::Tween Ramp::ScaleBall(Ball2d& ball, float factor, float duration) {
    const std::string id = ball.ScaleTweenId();
    engine::Tweens::KillId(id);
    return engine::Tweens::Scale(ball.transform(), GD::BallScale * factor, duration).SetId(id);
}

engine::Sequence Ramp::ScaleBallThrough(Ball2d& ball, float peak, float up, float settle, float down) {
    const std::string id = ball.ScaleTweenId();
    engine::Tweens::KillId(id);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Scale(ball.transform(), GD::BallScale * peak, up));
    sequence.Append(engine::Tweens::Scale(ball.transform(), GD::BallScale * settle, down));
    sequence.SetEase(engine::Ease::Linear);
    // Carries the ball's own scale id, so a later ScaleBall kills the whole sequence instead of
    // running against it.
    sequence.SetId(id);
    sequence.SetTarget(ball.transform());
    return sequence;
}

}  // namespace orvane
