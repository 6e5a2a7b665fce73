#pragma once
// A zone a ball passes often: during the worm fight it brings the worm back
// (IsSpawn) or sends it away.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
}

namespace orvane {

class ShootingTargetGroup;

class WormSpawnPoint : public VantorBehaviour2D {
public:
    WormSpawnPoint() { callbackFlags_ = 0; }

    engine::Ref<ShootingTargetGroup> AssignedTo;
    bool IsSpawn = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace orvane
