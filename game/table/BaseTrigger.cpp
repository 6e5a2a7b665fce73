/*
 * Both callbacks resolve the collider through BallOf, which needs the ball tag and a Ball2d
 * component; entering starts rolling with the sound-only flag passed along, and leaving stops it
 * in either mode.
 */
#include "game/table/BaseTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

namespace {
Ball2d* BallOf(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return nullptr;
    return other.gameObject()->GetComponent<Ball2d>();
}
}  // namespace

void BaseTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Ball2d* ball = BallOf(other)) ball->SetIsRolling(SoundOnlyRolling);
}

void BaseTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (Ball2d* ball = BallOf(other)) ball->StopRolling();
}

}  // namespace orvane
