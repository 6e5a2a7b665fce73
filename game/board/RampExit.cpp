/*
 * Takes back a ramp's layer, trail, sort order and scale changes when a ball enters or leaves the
 * trigger, as OnEnter and OnExit select.
 */
#include "game/board/RampExit.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/Ramp.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

using GD = GlobalDeclarations;

RampExit::RampExit() { callbackFlags_ = 0; }

void RampExit::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OnEnter) ChangeOrderAndLayer(other.gameObject());
}

void RampExit::OnTriggerExit2D(engine::Collider2D& other) {
    if (OnExit) ChangeOrderAndLayer(other.gameObject());
}

void RampExit::ChangeOrderAndLayer(engine::GameObject* other) {
    Ball2d* ball = Ramp::BallOf(other);
    if (!ball) return;
    // With both OnEnter and OnExit set, the entry has already put the ball on this layer, so the
    // exit that follows stops here unless IgnoreLayer is set.
    if (!IgnoreLayer && other->layer() == GD::Layers::Ball) return;
    Ramp::PutOnLayer(*ball, GD::Layers::Ball);
    ball->SetTrailRenderersEnabled(true);
    Ramp::UndoSortOrder(*ball, SortOrderLayerAfterRamp);
    Ramp::ScaleBall(*ball, 1.0f, 0.2f);
}

}  // namespace orvane
