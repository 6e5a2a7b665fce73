/*
 * Moves an arriving ball upstairs, whether the contact comes as a trigger or as a collision. Both
 * callbacks end in MoveBallToHigherFloor, which changes the ball first and then enters it in the
 * list that SecondFloorExit owns. SecondFloorExit takes back the layer, trail and sorting changes
 * when the ball comes down.
 */
#include "game/board/SecondFloorEntrance.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/Ramp.h"
#include "game/board/SecondFloorExit.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"

namespace orvane {

using GD = GlobalDeclarations;

SecondFloorEntrance::SecondFloorEntrance() { callbackFlags_ = 0; }

void SecondFloorEntrance::OnTriggerEnter2D(engine::Collider2D& other) { MoveBallToHigherFloor(other.gameObject()); }

void SecondFloorEntrance::OnCollisionEnter2D(engine::Collision2D& collision) {
    MoveBallToHigherFloor(collision.gameObject());
}

void SecondFloorEntrance::MoveBallToHigherFloor(engine::GameObject* other) {
    try {
        Ball2d* ball = Ramp::BallOf(other);
        if (!ball) return;
        if (ChangeLayer) Ramp::PutOnLayer(*ball, GD::Layers::SecondFloorBall);
        // A fifth of the speed is left and the direction is kept: 10 becomes 2. A second arrival
        // slows the ball again.
        if (engine::Rigidbody2D* body = ball->rigidbody2D()) body->SetVelocity(body->velocity() * 0.2f);
        ball->SetTrailRenderersEnabled(false);
        Ramp::ShiftSortOrder(*ball, SortOrderVariation, SortingLayerOnRamp);
        Ramp::ScaleBallThrough(*ball, 1.5f, 0.4f, 1.0f, 0.7f);

        // Without an exit on the board nobody would ever hide the floor
        // again, so it is neither counted nor shown.
        auto& balls = SecondFloorExit::BallsInSecondFloor;
        if (!balls) return;
        // A ball can touch the entrance more than once but gets a single entry. The floor is asked
        // to fade in either way.
        const bool counted = std::any_of(balls->begin(), balls->end(),
                                         [other](const engine::Ref<engine::GameObject>& b) { return b.Get() == other; });
        if (!counted) balls->emplace_back(other);
        if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->FadeInSecondFloor();
    } catch (...) {
        // A failing step leaves the steps before it done; nothing to report.
    }
}

}  // namespace orvane
