#pragma once
// Where a drop target stands: when the board starts it puts the target
// template of the enemy manager in its own place, under its own parent (the
// group object), and goes away.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class ShootingTargetSpawnPoint : public VantorBehaviour2D {
public:
    ShootingTargetSpawnPoint() { callbackFlags_ = 0; }
    void Start() override;
};

}  // namespace orvane
