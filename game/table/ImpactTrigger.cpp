/*
 * Passes ball contacts on to the assigned flipper: entry and stay hand over the ball, exit ends
 * the collision without naming one. With no flipper assigned, nothing happens.
 */
#include "game/table/ImpactTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Flipper2d.h"

namespace orvane {

namespace {
bool IsBall(const engine::Collider2D& other) { return other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball); }
}  // namespace

void ImpactTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsBall(other)) return;
    if (Flipper2d* flipper = AssignedToFlipper.Get()) flipper->SetCollision(true, other.gameObject());
}

// Repeats the entry report, so a ball resting in the zone stays reported.
void ImpactTrigger::OnTriggerStay2D(engine::Collider2D& other) { OnTriggerEnter2D(other); }

void ImpactTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsBall(other)) return;
    if (Flipper2d* flipper = AssignedToFlipper.Get()) flipper->ExitCollision();
}

}  // namespace orvane
