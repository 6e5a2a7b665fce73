/*
 * Calls Disable on the referenced manager when a ball leaves the trigger; other colliders and an
 * empty reference are ignored.
 */
#include "game/board/RainbowRoadEnd.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/RampManager.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

RainbowRoadEnd::RainbowRoadEnd() { callbackFlags_ = 0; }

void RainbowRoadEnd::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // The member has the same name as the class, so the type needs its namespace here.
    if (orvane::RampManager* manager = RampManager.Get()) manager->Disable();
}

}  // namespace orvane
