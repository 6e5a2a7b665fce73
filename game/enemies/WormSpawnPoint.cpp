/*
 * Passes a ball's entry into the zone on to the assigned group, which itself checks whether the
 * fight allows the worm to come or go.
 */
#include "game/enemies/WormSpawnPoint.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/ShootingTargetGroup.h"

namespace orvane {

void WormSpawnPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    ShootingTargetGroup* group = AssignedTo.Get();
    if (!group) return;
    if (IsSpawn) {
        group->SpawnWorm();
    } else {
        group->DespawnWorm();
    }
}

}  // namespace orvane
