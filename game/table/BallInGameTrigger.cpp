/*
 * Filters colliders by the ball tag, then by the Ball2d component, and asks the ball to restore
 * its collider; a tagged object without that component is left alone.
 */
#include "game/table/BallInGameTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

void BallInGameTrigger::RestoreBallCollider(engine::Collider2D& collider) {
    if (!collider.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    if (Ball2d* ball = collider.gameObject()->GetComponent<Ball2d>()) ball->RestoreCollider();
}

void BallInGameTrigger::OnTriggerEnter2D(engine::Collider2D& other) { RestoreBallCollider(other); }

}  // namespace orvane
