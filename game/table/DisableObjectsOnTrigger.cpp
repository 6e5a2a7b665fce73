/*
 * Switches the listed objects off when a ball enters the trigger and on when one leaves; colliders
 * with another tag change nothing.
 */
#include "game/table/DisableObjectsOnTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

void DisableObjectsOnTrigger::SetCollidersState(bool state) {
    for (const engine::Ref<engine::GameObject>& entry : CollidersToDisable)
        if (engine::GameObject* object = entry.Get()) object->SetActive(state);
}

void DisableObjectsOnTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    SetCollidersState(false);
}

void DisableObjectsOnTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // Leaving activates every listed object, even one that was inactive before the ball came.
    SetCollidersState(true);
}

}  // namespace orvane
