/*
 * Entries and exits of ball-tagged colliders move one shared counter, which decides when the two
 * layer pairs are switched back.
 */
#include "game/table/IgnoreBoxesArea.h"

#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

namespace {
using Layers = GlobalDeclarations::Layers;
}

int IgnoreBoxesArea::BallsInside = 0;

void IgnoreBoxesArea::ResetStatics() { BallsInside = 0; }

void IgnoreBoxesArea::SetBoxCollisions(bool ignore) {
    engine::Physics2D::IgnoreLayerCollision(Layers::SceneObjects, Layers::Ball, ignore);
    engine::Physics2D::IgnoreLayerCollision(Layers::SceneObjects, Layers::BallHit, ignore);
}

void IgnoreBoxesArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // The cap keeps the signed counter from overflowing.
    if (BallsInside < std::numeric_limits<int>::max()) ++BallsInside;
    SetBoxCollisions(true);
}

void IgnoreBoxesArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // An exit without an entry (a zone enabled around a ball) cannot go below 0.
    if (BallsInside > 0) --BallsInside;
    // With two balls inside, the first exit leaves 1 and the boxes stay passable; the second gives
    // 0 and restores both layer pairs.
    if (BallsInside == 0) SetBoxCollisions(false);
}

}  // namespace orvane
